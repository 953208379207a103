// Drawings whose coordinates lie as far as the file's numbers go: a drawing with an object of every
// kind, each of its lines replaced in turn by such a coordinate, read as File > Open reads it and
// painted. The file holds any finite coordinate; the painting must then count soundly with points
// billions of billions of pixels away (the sanitized test build stops at an integer overflow).

#include "fileio/FileTestSupport.h"

#include "TestSupport.h"
#include "support/BlankDrawing.h"
#include "support/PaletteGlobals.h"

#include "model/object/Objet_Dessin.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include <QImage>
#include <QPainter>

#include <string>

namespace {

class FarCoordinates : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        // As the program paints by default: the thin dashed pens take their own road then.
        Module1::Fl_AntiAliasing = true;
        vktest::makeEveryPalette();
        w = nouveau(true);
        blank = std::make_unique<vktest::BlankDrawing>(*w);
        w->Canvas1->setGeometry(0, 0, 400, 300);
        w->DoResized(false);
    }
    void TearDown() override
    {
        w->close();
        w = nullptr;
        Module1::Fl_AntiAliasing = antiAliasing;
        FileTest::TearDown();
    }

    // Reads the bytes into the window, emptied first; whether the reading took them.
    bool read(const QByteArray& bytes)
    {
        blank->empty(*w);
        w->MyFile = vk::FileRef();
        tags.clear();
        messages.clear();
        return w->Open_File(bytes, vk::FileRef(path(QStringLiteral("far.vrkd"))), false);
    }

    // What a paint of the canvas shows, on white, at the zoom and scroll the reading left.
    QImage paint()
    {
        QImage image(w->Canvas1->width(), w->Canvas1->height(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        w->Dessine_NoSelected();
        {
            QPainter painter(&image);
            vk::Graphics g(&painter);
            w->Canvas1_Paint(w->Canvas1, g, {});
        }
        return image;
    }

    const vktest::KeptPalettes palettes;
    const bool antiAliasing = Module1::Fl_AntiAliasing;
    vk::Ref<WDessin> w;
    std::unique_ptr<vktest::BlankDrawing> blank;
};

QList<QByteArray> everyKind()
{
    QFile source(vktest::dataPath(QStringLiteral("../fuzz/seeds/every_kind_5.40.vrkd")));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    return source.readAll().split('\n');
}

} // namespace

// Each line of the drawing in turn a far coordinate: the drawing opens or is refused in words,
// and one that opens is painted, no fault reported. A far coordinate of the segment (its four
// lines) is held as written; a negative one moves the drawing onto the sheet as it opens.
TEST_F(FarCoordinates, EachNumberOfEveryKindFarAwayIsPainted)
{
    const QList<QByteArray> lines = everyKind();
    ASSERT_EQ(lines.value(87), "10\r");
    ASSERT_EQ(lines.value(90), "10\r");
    const QByteArray values[] = { "9223372036854775807", "-9223372036854775807", "1e300" };
    int opened = 0;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        for (const QByteArray& value : values) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + value.toStdString());
            QList<QByteArray> changed = lines;
            changed[i] = value + '\r';
            const qsizetype asked = ui->requests().size();
            if (!read(changed.join('\n'))) {
                EXPECT_GT(ui->requests().size(), asked) << "refused without a word";
                continue;
            }
            ++opened;
            paint();
            EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
            const double far = value.toDouble();
            if (i >= 87 && i <= 90 && far > 0) {
                bool held = false;
                for (int64_t k = 1; k <= w->Dim_Liste; ++k) {
                    const Objet_Dessin& o = *w->Liste_Objet(k);
                    held |= (i % 2 == 1 ? o.LPointsX : o.LPointsY).IndexOf(far) >= 0;
                }
                EXPECT_TRUE(held);
            }
        }
    }
    EXPECT_GT(opened, 0);
}
