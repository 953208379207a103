// What the texts of a DXF import become, as saved and as shown: texts of several fonts, sizes,
// styles, colours, turns, line breaks and letters beyond ASCII are read from a file, and their
// drawing-file records and their picture are compared with those of the same texts styled the
// program's long way, through the window's scratch area (CreateST), as every text was made before
// the import wrote the styled form of a new text straight from its one style.

#include "DxfImportFixture.h"

#include "common/Module1_DessinAffiche.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/texts/Objet_String.h"
#include "platform/files/LineStreams.h"
#include "platform/graphics/Graphics.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

using DxfTextOutput = vktest::DxfImportTest;

// TEXT entities: the style names a font; heights, turns, a fitted text, colours, the "%%" codes
// and a Unicode escape. MTEXT entities: fonts, bold and italic from the formatting codes, an
// underline, paragraphs, a wrap width.
QByteArray textsFile()
{
    QByteArray file = vktest::dxf({ "0", "SECTION", "2", "ENTITIES" });
    struct Text {
        const char* font;
        const char* height;
        const char* angle;
        const char* colour;
        const char* text;
    };
    const Text texts[] = {
        { "DejaVu Sans", "2.5", "0", "7", "Room 101" },
        { "DejaVu Sans", "2.5", "0", "7", "WC" },
        { "DejaVu Serif", "5", "30", "1", "Hall %%c 12" },
        { "DejaVu Sans Mono", "10", "90", "3", "+2.80 \\U+00E9t\\U+00E9" },
        { "DejaVu Sans", "7.25", "-45", "256", "AV To Wa %%d%%p" },
        { "STANDARD", "3", "0", "5", "KITCHEN" },
    };
    int row = 0;
    for (const Text& t : texts) {
        const QByteArray y = QByteArray::number(20 * ++row);
        file += vktest::dxf({ "0", "TEXT", "8", "0", "10", "10", "20", y.constData(), "40", t.height, "50",
            t.angle, "62", t.colour, "1", t.text, "7", t.font });
    }
    file += vktest::dxf({ "0", "TEXT", "8", "0", "10", "10", "20", "150", "11", "90", "21", "170", "40", "4",
        "72", "5", "1", "Fitted between two points", "7", "DejaVu Serif" });
    const char* const mtexts[] = {
        "{\\fDejaVu Sans|b1|i0;Bold} and plain",
        "\\fDejaVu Serif|b0|i1;Italic\\PSecond line",
        "\\fDejaVu Sans Mono|b1|i1;Both\\P\\Lunder\\l",
        "A paragraph long enough to break at the wrap width of the entity, twice over",
    };
    for (const char* m : mtexts) {
        const QByteArray y = QByteArray::number(20 * ++row);
        file += vktest::dxf({ "0", "MTEXT", "8", "0", "10", "10", "20", y.constData(), "40", "3.5", "41",
            "60", "71", "1", "62", "2", "1", m });
    }
    file += vktest::dxf({ "0", "ENDSEC", "0", "EOF" });
    return file;
}

// The drawing-file records of the objects, as a save writes them.
QByteArray records(const std::vector<vk::Ref<Objet_Dessin>>& objects)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    vk::LineWriter writer(&buffer);
    for (const vk::Ref<Objet_Dessin>& object : objects)
        object->Fichier_Texte2(writer);
    writer.Commit();
    return buffer.data();
}

// The objects drawn on white at one pixel a point, as the drawing window draws them; the file's
// y grows upwards, the drawing's downwards.
QImage picture(WDessin& w, const std::vector<vk::Ref<Objet_Dessin>>& objects)
{
    const Module1::Dessin_En_Cours drawn(w);
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(0, 280);
        vk::Graphics g(&painter);
        for (const vk::Ref<Objet_Dessin>& object : objects)
            object->Dessine(g, 0, 0, 1.0, false);
    }
    return image;
}

} // namespace

TEST_F(DxfTextOutput, ImportedTextsAreSavedAndShownAsTextsStyledTheLongWay)
{
    readFile(textsFile());
    ASSERT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    WDessin& w = target();
    std::vector<vk::Ref<Objet_Dessin>> imported, reference;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const vk::Ref<Objet_Dessin>& object = w.Liste_Objet(i);
        ASSERT_EQ(object->Return_type(), Code_Objet::String);
        EXPECT_FALSE(static_cast<Objet_String&>(*object).mRTFData.isEmpty()) << i;
        imported.push_back(object);
        // The same text, its styled form made again through the scratch area.
        const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(object);
        {
            const Module1::Dessin_En_Cours drawn(w);
            static_cast<Objet_String&>(*copy).CreateST();
        }
        reference.push_back(copy);
    }
    // Every TEXT, the fitted one, and the MTEXTs (one text each, whatever their lines).
    ASSERT_EQ(imported.size(), 11u);

    const QByteArray saved = records(imported);
    EXPECT_EQ(saved, records(reference));
    const QImage shown = picture(w, imported);
    EXPECT_TRUE(shown == picture(w, reference));
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            inked += shown.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 500) << "the texts are drawn";
    // Drawing lays the texts out, which fits their boxes to their lines: alike for both.
    EXPECT_EQ(records(imported), records(reference));
}
