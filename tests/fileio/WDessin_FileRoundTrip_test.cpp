// The round trip of a drawing file over every object kind and every style its records carry:
// saved, opened and saved again, the second file is the first byte for byte, and every object
// read back has the record and the undo values of the object that was saved. This guards the
// file writer and reader against any change that loses, rounds or reorders a value.

#include "fileio/FileTestSupport.h"

#include "fileio/Module1_FileOpen.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "model/undo/Undo_Data.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Numbers.h"

#include <QImage>

#include <functional>

namespace {

template <class Kind> std::shared_ptr<Kind> fait()
{
    auto object = std::make_shared<Kind>();
    object->Constructor(nullptr);
    return object;
}

void points(Objet_Dessin& o, std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    o.LPointsX = vk::Array<double>(xs);
    o.LPointsY = vk::Array<double>(ys);
}

// ---- The styles a record carries, each with values that no default holds.

// A fill in a custom colour, half transparent.
void rempli(Objet_Dessin& o)
{
    o.isRempli = true;
    o.CFond = -1;
    o.Rares_Ecrits().hexColorBack = QStringLiteral("&h00C08040");
    o.TrFond = 55;
}

void hachure(Objet_Dessin& o)
{
    o.Affecte_Hatch(30, 2.5, 0, 120, 1.25, 0.5, 0.35);
}

// A texture of two pattern lines, one reaching out of its tile.
void texture(Objet_Dessin& o)
{
    auto t = vk::Ref<TTexture>::make();
    t->PasdeduplicationX = 4;
    t->PasdeduplicationY = 3.5;
    t->TabLines.Append(TLine(0, 0, 4, 3.5));
    t->TabLines.Append(TLine(0.5, 3.5, 5.25, -1));
    o.Affecte_Texture(t, 2.5, 0.18);
}

vk::Ref<TArrow> tete(int64_t type, int64_t length1, int64_t length2, double angle, bool filled,
    int64_t number, int64_t spacing)
{
    auto arrow = vk::Ref<TArrow>::make();
    arrow->Affecte(type, length1, length2, angle, filled, number, spacing);
    return arrow;
}

// Heads at the start, the end or both, each of its own shape.
void fleches(Objet_Dessin& o, bool atStart, bool atEnd)
{
    if (atStart)
        o.AArrow(tete(5, 4, 6, 30, true, 3, 2), true, false);
    if (atEnd)
        o.AArrow(tete(2, 8, 8, 22.5, false, 1, 0), false, true);
}

void pointille(Objet_Dessin& o)
{
    o.APointille(true, vk::Array<double> { 6, 3, 1, 3, 2 });
}

// Group numbers innermost first, numbered as a reading renumbers them (by first appearance).
void groupes(Objet_Dessin& o, std::initializer_list<int64_t> numbers, bool locked = false)
{
    o.Num_Group = vk::Array<int64_t>(numbers);
    o.isGrouped = true;
    o.isLocked = locked;
}

// A line colour of its own, another opacity and width.
void trait(Objet_Dessin& o, double width)
{
    o.Ep_Trait = width;
    o.CLine = -1;
    o.Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    o.TrLine = 70;
    o.Ech_Obj = 20;
}

struct Sorte {
    const char* nom;
    std::function<vk::Ref<Objet_Dessin>(WDessin&)> fait;
};

// One object of each kind, with every style the kind's record holds. Groups: the segment and
// the rectangle form group 1, inside group 2 with the oval; the polygon and the arc form group
// 3; the text sits three groups deep (4 in 5 in 6) with the picture (5 in 6) and the texture
// area (6).
const Sorte sortes[] = {
    { "segment",
        [](WDessin&) {
            auto o = fait<Objet_Line>();
            points(*o, { 10, 30.125 }, { 20, 0.1 + 0.2 });
            trait(*o, 0.25);
            pointille(*o);
            fleches(*o, true, true);
            groupes(*o, { 1, 2 }, true);
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "rectangle",
        [](WDessin&) {
            auto o = fait<Objet_Rect>();
            points(*o, { 40, 90 }, { 60, 95 });
            o->angle = 30;
            trait(*o, 1.5);
            rempli(*o);
            hachure(*o);
            groupes(*o, { 1, 2 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "oval",
        [](WDessin&) {
            auto o = fait<Objet_Oval>();
            points(*o, { 100, 160 }, { 10, 40 });
            rempli(*o);
            texture(*o);
            groupes(*o, { 2 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "rounded rectangle",
        [](WDessin&) {
            auto o = fait<Objet_RRect>();
            points(*o, { 170, 230 }, { 60, 100 });
            o->Diam1 = 8;
            o->Diam2 = 5.5;
            o->angle = -15;
            pointille(*o);
            rempli(*o);
            texture(*o);
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "polygon",
        [](WDessin&) {
            auto o = fait<Objet_Polygon>();
            points(*o, { 10, 50, 60, 15 }, { 70, 65, 110, 100 });
            trait(*o, 0.75);
            rempli(*o);
            hachure(*o);
            fleches(*o, true, false);
            groupes(*o, { 3 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    // Read a few dozen points at a time: two whole runs of them and part of a third.
    { "polygon of many points",
        [](WDessin&) {
            auto o = fait<Objet_Polygon>();
            vk::Array<double> xs;
            vk::Array<double> ys;
            for (int i = 0; i < 75; ++i) {
                xs.Append(300 + i * 1.25);
                ys.Append(i % 2 == 0 ? 20 + i / 7.0 : 45 - i / 3.0);
            }
            o->LPointsX = xs;
            o->LPointsY = ys;
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "arc",
        [](WDessin&) {
            auto o = fait<Objet_Arc>();
            points(*o, { 100, 25, 250 }, { 90, -30, 12.5 });
            rempli(*o);
            hachure(*o);
            pointille(*o);
            fleches(*o, false, true);
            groupes(*o, { 3 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "spline",
        [](WDessin&) {
            auto o = fait<Objet_Spline>();
            points(*o, { 150, 180, 210, 240 }, { 70, 110, 60, 100 });
            trait(*o, 2);
            rempli(*o);
            texture(*o);
            pointille(*o);
            fleches(*o, true, true);
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "Bezier path",
        [](WDessin&) {
            auto o = fait<Objet_Bezier>();
            o->mPtsX = vk::Array<double> { 250, 260, 290, 300, 320, 340, 330, 350, 360 };
            o->mPtsY = vk::Array<double> { 70, 70, 60, 90, 120, 90, 140, 150, 140 };
            o->CalculCubicBezier();
            rempli(*o);
            hachure(*o);
            fleches(*o, true, true);
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "text",
        [](WDessin& w) {
            w.Add_String(QStringLiteral("Façade\nnord"), 120, 260, 14, 1, true, false, true, -1,
                QStringLiteral("&h00336699"), -1, QStringLiteral("&h00FFEECC"), QStringLiteral("DejaVu Sans"),
                false, true, 12.5, 80, 40);
            vk::Ref<Objet_Dessin> o = w.Liste_Objet(w.Dim_Liste);
            w.Liste_Objet.Remove(w.Dim_Liste);
            w.Dim_Liste -= 1;
            groupes(*o, { 4, 5, 6 });
            return o;
        } },
    { "picture",
        [](WDessin&) {
            QImage image(3, 2, QImage::Format_ARGB32);
            image.fill(QColor(10, 200, 30));
            image.setPixelColor(1, 0, QColor(250, 0, 0, 128));
            auto o = fait<Objet_Picture>();
            points(*o, { 100, 160 }, { 150, 190 });
            o->MPict = std::make_shared<vk::Picture>(image);
            o->angle = 45;
            o->TrLine = 65;
            groupes(*o, { 5, 6 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "texture area",
        [](WDessin&) {
            auto o = fait<Objet_Texture>();
            o->Tabx = vk::Array<double> { 200, 220, 205, 230.5 };
            o->Taby = vk::Array<double> { 150, 170, 175, 150 };
            trait(*o, 0.5);
            pointille(*o);
            groupes(*o, { 6 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "composed line",
        [](WDessin&) {
            auto o = fait<Objet_ComposedLine>();
            points(*o, { 20, 220 }, { 220, 230 });
            trait(*o, 1);
            fleches(*o, false, true);
            auto box = fait<Objet_Rect>();
            points(*box, { 0, 10 }, { -2, 2 });
            rempli(*box);
            auto tick = fait<Objet_Line>();
            points(*tick, { 5, 5 }, { -3, 3 });
            pointille(*tick);
            o->listObjects = vk::Array<vk::Ref<Objet_Dessin>> { box, tick };
            o->optionObjects = vk::Array<int64_t> { 2, 0 };
            o->baseLength = 12.5;
            o->largDrawnCL = 2.5;
            return vk::Ref<Objet_Dessin>(o);
        } },
    // A composed line whose model holds a composed line, whose model holds a text of two lines
    // and a composed line again: every level keeps its model, options and widths.
    { "composed lines inside models",
        [](WDessin& w) {
            const auto composed = [](std::initializer_list<vk::Ref<Objet_Dessin>> model,
                                      std::initializer_list<int64_t> options, double base) {
                auto o = fait<Objet_ComposedLine>();
                points(*o, { 0, base }, { 0, 0 });
                o->listObjects = vk::Array<vk::Ref<Objet_Dessin>>(model);
                o->optionObjects = vk::Array<int64_t>(options);
                o->baseLength = base;
                o->largDrawnCL = base / 4;
                return o;
            };
            auto box = fait<Objet_Rect>();
            points(*box, { 0, 3 }, { -1, 1 });
            rempli(*box);
            w.Add_String(QStringLiteral("Nord\nSüd"), 1, -2, 6, 0, false, true, false, -1,
                QStringLiteral("&h00336699"), -1, QStringLiteral("&h00FFFFFF"), QStringLiteral("DejaVu Sans"),
                false, false, 0, 100, 100);
            vk::Ref<Objet_Dessin> text = w.Liste_Objet(w.Dim_Liste);
            w.Liste_Objet.Remove(w.Dim_Liste);
            w.Dim_Liste -= 1;
            auto innermost = composed({ box }, { 2 }, 4);
            auto inner = composed({ text, innermost }, { 0, 3 }, 8);
            auto tick = fait<Objet_Line>();
            points(*tick, { 5, 5 }, { -3, 3 });
            auto o = composed({ tick, inner }, { 2, 1 }, 16);
            points(*o, { 30, 250 }, { 300, 290 });
            trait(*o, 0.5);
            groupes(*o, { 7 });
            return vk::Ref<Objet_Dessin>(o);
        } },
};

// The undo values of an object, one column after the other, for comparison.
QStringList valeursUndo(Objet_Dessin& o)
{
    auto data = std::make_shared<Undo_Data>();
    o.WriteUndo(data);
    QStringList values;
    for (int64_t v : data->UD_TabInteger)
        values << QStringLiteral("I%1").arg(v);
    for (double v : data->UD_TabDouble)
        values << QStringLiteral("D") + vk::Str(v);
    for (bool v : data->UD_TabBoolean)
        values << QStringLiteral("B%1").arg(v);
    for (const QString& v : data->UD_TabString)
        values << QStringLiteral("S") + v;
    for (const auto& picture : data->UD_TabPicture) {
        const QImage pixels = picture ? picture->image().convertToFormat(QImage::Format_ARGB32) : QImage();
        values << QStringLiteral("P%1x%2 %3")
                      .arg(pixels.width())
                      .arg(pixels.height())
                      .arg(qChecksum(QByteArrayView(pixels.constBits(), pixels.sizeInBytes())));
    }
    return values;
}

// The reader makes some kinds as the tools do, which read the tools palette.
class RoundTrip : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    }
    void TearDown() override
    {
        FileTest::TearDown();
        Module1::Palette_Outils = nullptr;
    }

    vk::Ref<WDessin> ouvre(const QString& name)
    {
        Module1::Dernier_Dessin = nullptr;
        Module1::Do_OpenVRKDFile(vk::FileRef(path(name)));
        return Module1::Dernier_Dessin;
    }
};

} // namespace

TEST_F(RoundTrip, EveryKindAndStyleReopensToTheSameFileAndObjects)
{
    auto w = nouveau(false);
    std::vector<QString> records;
    std::vector<QStringList> undo;
    for (const Sorte& s : sortes) {
        vk::Ref<Objet_Dessin> o = s.fait(*w);
        o->Num_Layer = 0;
        o->Min_Max();
        w->Liste_Objet.Append(o);
        w->Dim_Liste += 1;
        w->Tab_Layers(0)->nombre_object += 1;
        records.push_back(o->Return_As_String());
        undo.push_back(valeursUndo(*o));
        ASSERT_FALSE(records.back().isEmpty()) << s.nom;
    }
    ASSERT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
    sauveSous(*w, "every");
    const QByteArray first = octets("every.vrkd");
    ASSERT_FALSE(first.isEmpty());

    auto back = ouvre("every.vrkd");
    ASSERT_TRUE(back) << tags.join(", ").toStdString() << " " << messages.join(", ").toStdString();
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString() << " " << messages.join(", ").toStdString();
    ASSERT_EQ(back->Dim_Liste, static_cast<int64_t>(std::size(sortes)));
    for (size_t i = 0; i < std::size(sortes); ++i) {
        SCOPED_TRACE(sortes[i].nom);
        Objet_Dessin& read = *back->Liste_Objet(static_cast<int64_t>(i) + 1);
        EXPECT_EQ(read.Return_type(), w->Liste_Objet(static_cast<int64_t>(i) + 1)->Return_type());
        EXPECT_EQ(read.Return_As_String(), records[i]);
        EXPECT_EQ(valeursUndo(read), undo[i]);
    }

    ui->answerFile(path("again.vrkd"));
    back->Enregistre_Fichier(true, false, false);
    EXPECT_EQ(octets("again.vrkd"), first);
}

// Objects below the origin move onto the sheet when the file is opened, once: a bound a rounding
// below it (as that move leaves a turned shape) moves nothing, so that a drawing opened and
// saved again and again keeps its figures.
TEST_F(RoundTrip, ADrawingARoundingBelowTheOriginOpensUnmoved)
{
    auto w = nouveau(false);
    segment(*w, 0, -1e-15, 10, 5, 0);
    segment(*w, -1e-14, 3, 7, 9, 0);
    sauveSous(*w, "rounding");
    auto back = ouvre("rounding.vrkd");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Liste_Objet(1)->LPointsY(0), -1e-15);
    EXPECT_EQ(back->Liste_Objet(1)->LPointsY(1), 5.0);
    EXPECT_EQ(back->Liste_Objet(2)->LPointsX(0), -1e-14);
    sauveSous(*back, "again");
    EXPECT_EQ(octets("again.vrkd"), octets("rounding.vrkd"));
    // Really below the sheet, the drawing still moves onto it.
    auto far = nouveau(false);
    segment(*far, 0, -2, 10, 5, 0);
    sauveSous(*far, "below");
    auto moved = ouvre("below.vrkd");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Liste_Objet(1)->LPointsY(0), 0.0);
    EXPECT_EQ(moved->Liste_Objet(1)->LPointsY(1), 7.0);
}

// Damaged files whose scale is no number (found by fuzzing): what the program saves from them
// opens again whole, without a report or a beep, and then keeps saving to the same file.
TEST_F(RoundTrip, ADrawingWhoseScaleIsNoNumberSavesWhatOpensAgainWhole)
{
    for (const char* seed : { "records_of_a_drawing_whose_scale_is_no_number.vrkd",
             "turned_text_with_a_scale_that_is_no_number.vrkd" }) {
        SCOPED_TRACE(seed);
        QFile file(QStringLiteral(VK_TEST_DATA_DIR "/../fuzz/seeds/") + QLatin1String(seed));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ecrit("damaged.vrkd", file.readAll());
        auto first = ouvre("damaged.vrkd");
        ASSERT_TRUE(first);
        // The layers the objects call for take a scale a layer can hold, not the objects' NaN or 0.
        for (const auto& layer : first->Tab_Layers)
            EXPECT_TRUE(std::isfinite(layer->Scale) && layer->Scale > 0) << layer->NameLayer.toStdString();
        sauveSous(*first, "saved");
        tags.clear();
        const int64_t beeps = ui->beepCount();
        auto again = ouvre("saved.vrkd");
        ASSERT_TRUE(again);
        EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
        EXPECT_EQ(ui->beepCount(), beeps) << "opening beeped: a value shown on opening was no number";
        EXPECT_EQ(again->Dim_Liste, first->Dim_Liste);
        sauveSous(*again, "again");
        EXPECT_EQ(octets("again.vrkd"), octets("saved.vrkd"));
    }
}

// A text of blanks or line breaks only (a filled one shows its box) comes back from the file as
// it was; a text of no character, which no reader keeps, is left out: the file announces the
// records it holds and the layers' runs count them, everything else reads back whole, and the
// drawing itself keeps the empty text.
TEST_F(RoundTrip, BlankTextsComeBackAndAnEmptyOneIsLeftOutOfTheFile)
{
    auto w = nouveau(false);
    auto second = std::make_shared<Layer>();
    second->Init(1, QStringLiteral("Second"));
    w->Tab_Layers.Append(second);
    const auto text = [&w](const QString& content, int64_t layer) {
        w->Add_String(QStringLiteral("x"), 10, 20, 12, 0, false, false, false, 0, 0,
            QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
        std::shared_ptr<Objet_String> o
            = std::dynamic_pointer_cast<Objet_String>(w->Liste_Objet(w->Dim_Liste));
        w->Liste_Objet.Remove(w->Dim_Liste);
        w->Dim_Liste -= 1;
        o->Texte = content;
        o->Num_Layer = layer;
        w->Liste_Objet.Insert(w->Tab_Layers(layer)->first_object + w->Tab_Layers(layer)->nombre_object, o);
        w->Dim_Liste += 1;
        w->Tab_Layers(layer)->nombre_object += 1;
        for (int64_t i = layer + 1; i <= w->Tab_Layers.LastIndex(); ++i)
            w->Tab_Layers(i)->first_object += 1;
        return o;
    };
    segment(*w, 0, 0, 10, 0, 0);
    text(QString(), 0);
    const auto blanks = text(QStringLiteral("   "), 0);
    blanks->isRempli = true;
    blanks->CFond = 5;
    const auto kept = text(QStringLiteral("a \r\n"), 0);
    segment(*w, 0, 5, 10, 5, 1);
    const auto breaks = text(QStringLiteral("\n\r\n"), 1);
    segment(*w, 0, 9, 10, 9, 1);
    ASSERT_EQ(w->Dim_Liste, 7);
    const QStringList records { blanks->Return_As_String(), kept->Return_As_String(),
        breaks->Return_As_String() };

    sauveSous(*w, "blank");
    EXPECT_EQ(w->Dim_Liste, 7) << "the drawing keeps its texts";
    const QStringList lines = lignes("blank.vrkd");
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("6"));

    auto back = ouvre("blank.vrkd");
    ASSERT_TRUE(back);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
    ASSERT_EQ(back->Dim_Liste, 6);
    EXPECT_EQ(back->Liste_Objet(2)->Return_As_String(), records[0]);
    EXPECT_EQ(back->Liste_Objet(3)->Return_As_String(), records[1]);
    EXPECT_EQ(back->Liste_Objet(5)->Return_As_String(), records[2]);
    EXPECT_EQ(back->Liste_Objet(4)->LPointsY(0), 5);
    EXPECT_EQ(back->Liste_Objet(6)->LPointsY(0), 9);
    EXPECT_EQ(back->Tab_Layers(0)->first_object, 1);
    EXPECT_EQ(back->Tab_Layers(0)->nombre_object, 3);
    EXPECT_EQ(back->Tab_Layers(1)->first_object, 4);
    EXPECT_EQ(back->Tab_Layers(1)->nombre_object, 3);

    // Written as read: nothing more is left out the next time.
    const QByteArray first = octets("blank.vrkd");
    ui->answerFile(path("again.vrkd"));
    back->Enregistre_Fichier(true, false, false);
    EXPECT_EQ(octets("again.vrkd"), first);
}

// Odd values come back as they were saved: layers without a name or named by blanks alone, names
// and texts beyond ASCII (a character outside the basic plane among them), a text of 20,000
// words on 200 lines, a tab inside a text, coordinates from the smallest double to 1e300.
TEST_F(RoundTrip, OddValuesComeBackWhole)
{
    auto w = nouveau(false);
    w->Tab_Layers(0)->NameLayer = QString();
    for (const QString& name : { QStringLiteral("Étage – 日本語 🙂"), QStringLiteral("   "), QString() }) {
        auto layer = std::make_shared<Layer>();
        layer->Init(1, name);
        w->Tab_Layers.Append(layer);
    }
    segment(*w, 0, 1e15, 1e-300, 123456789.123456789, 0);
    segment(*w, 5e-324, 3, 1e300, 4, 1);
    segment(*w, 1, 2, 3, 4, 2);
    segment(*w, 1, 2, 3, 4, 3);
    w->Actif_Layer = 3;
    QString longText;
    for (int i = 0; i < 20000; ++i)
        longText += QStringLiteral("Ω long text ") + QString::number(i) + (i % 100 == 0 ? QStringLiteral("\n") : QString());
    for (const auto& [text, y] : { std::pair { longText, 5000 }, { QStringLiteral("Zürich – 東京 – 🙂\ttab"), 5040 } })
        w->Add_String(text, 10, y, 12, 0, false, false, false, 0, 0, QStringLiteral("DejaVu Sans"), false, false,
            0, 100, 100);
    w->Ordonne_Liste();
    std::vector<QString> records;
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        records.push_back(w->Liste_Objet(i)->Return_As_String());

    sauveSous(*w, "odd");
    auto back = ouvre("odd.vrkd");
    ASSERT_TRUE(back);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
    ASSERT_EQ(back->Dim_Liste, w->Dim_Liste);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_TRUE(back->Liste_Objet(i)->Return_As_String() == records[i - 1]) << i;
    ASSERT_EQ(back->Tab_Layers.Count(), w->Tab_Layers.Count());
    for (int64_t i = 0; i < w->Tab_Layers.Count(); ++i)
        EXPECT_EQ(back->Tab_Layers(i)->NameLayer, w->Tab_Layers(i)->NameLayer) << i;
    sauveSous(*back, "again");
    EXPECT_TRUE(octets("again.vrkd") == octets("odd.vrkd"));
}
