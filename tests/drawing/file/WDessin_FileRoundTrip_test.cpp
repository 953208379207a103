// The round trip of a drawing file over every object kind and every style its records carry:
// saved, opened and saved again, the second file is the first byte for byte, and every object
// read back has the record and the undo values of the object that was saved. This guards the
// file writer and reader against any change that loses, rounds or reorders a value.

#include "fileio/FileTestSupport.h"

#include "drawing/file/Module1_FileOpen.h"
#include "fileio/EveryKind.h"
#include "palettes/tools/Tools_Palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace {

using namespace everykind;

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
    // A rounding grows with the coordinates: in a drawing a billion points wide, a bound 6e-8
    // below the origin is one. Before, each opening moved such a drawing by it, and a coordinate
    // of the far end changed in its last bits at every save.
    auto wide = nouveau(false);
    segment(*wide, 0, -6e-8, 1e9, 5, 0);
    segment(*wide, 3, 60742741.07723207, 7, 9, 0);
    sauveSous(*wide, "wide");
    auto wideBack = ouvre("wide.vrkd");
    ASSERT_TRUE(wideBack);
    EXPECT_EQ(wideBack->Liste_Objet(1)->LPointsY(0), -6e-8);
    EXPECT_EQ(wideBack->Liste_Objet(2)->LPointsY(0), 60742741.07723207);
    sauveSous(*wideBack, "wideAgain");
    EXPECT_EQ(octets("wideAgain.vrkd"), octets("wide.vrkd"));
    // So in a drawing far out on any side, alone there, the bound a rounding below the origin
    // across it: where the far side is below the origin, the drawing moves onto the sheet along
    // it alone.
    const struct {
        const char* far;
        std::array<double, 4> drawn, opened; // x0, y0, x1, y1
    } sides[] = { { "in +x", { 0, -6e-8, 1e9, 5 }, { 0, -6e-8, 1e9, 5 } },
        { "in -x", { -1e9, -6e-8, 0, 5 }, { 0, -6e-8, 1e9, 5 } },
        { "in +y", { -6e-8, 0, 5, 1e9 }, { -6e-8, 0, 5, 1e9 } },
        { "in -y", { -6e-8, 0, 5, -1e9 }, { -6e-8, 1e9, 5, 0 } } };
    for (const auto& c : sides) {
        SCOPED_TRACE(c.far);
        auto drawing = nouveau(false);
        segment(*drawing, c.drawn[0], c.drawn[1], c.drawn[2], c.drawn[3], 0);
        const QString name = QStringLiteral("far %1").arg(QString::fromLatin1(c.far));
        sauveSous(*drawing, name);
        auto read = ouvre(name + QStringLiteral(".vrkd"));
        ASSERT_TRUE(read);
        const Objet_Dessin& line = *read->Liste_Objet(1);
        EXPECT_EQ((std::array { line.LPointsX(0), line.LPointsY(0), line.LPointsX(1), line.LPointsY(1) }),
            c.opened);
    }
    // Really below the sheet, the drawing still moves onto it.
    auto far = nouveau(false);
    segment(*far, 0, -2, 10, 5, 0);
    sauveSous(*far, "below");
    auto moved = ouvre("below.vrkd");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Liste_Objet(1)->LPointsY(0), 0.0);
    EXPECT_EQ(moved->Liste_Objet(1)->LPointsY(1), 7.0);
}

// A drawing of many objects of every kind, left of and above the origin: each one, the first and
// the last among them, comes back moved by the same offset, which brings the lowest bound onto the
// sheet.
TEST_F(RoundTrip, EveryObjectOfALargeDrawingBelowTheOriginMovesOntoTheSheet)
{
    auto w = nouveau(false);
    constexpr int copies = 6;
    for (int copy = 0; copy < copies; ++copy) {
        for (const Sorte& s : sortes) {
            vk::Ref<Objet_Dessin> o = s.fait(*w);
            o->Num_Layer = 0;
            o->Min_Max();
            const bool locked = o->isLocked;
            o->isLocked = false;
            o->Deplace(-700.0 + 45.0 * copy, -500.0 + 30.0 * copy);
            o->isLocked = locked;
            w->Liste_Objet.Append(o);
            w->Dim_Liste += 1;
            w->Tab_Layers(0)->nombre_object += 1;
        }
    }
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
        minX = std::min(minX, w->Liste_Objet(i)->Min_x);
        minY = std::min(minY, w->Liste_Objet(i)->Min_y);
    }
    ASSERT_LT(minX, -500.0);
    ASSERT_LT(minY, -300.0);
    sauveSous(*w, "below");

    auto back = ouvre("below.vrkd");
    ASSERT_TRUE(back) << tags.join(", ").toStdString() << " " << messages.join(", ").toStdString();
    ASSERT_EQ(back->Dim_Liste, w->Dim_Liste);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
        const Objet_Dessin& saved = *w->Liste_Objet(i);
        const Objet_Dessin& read = *back->Liste_Objet(i);
        SCOPED_TRACE(std::string(sortes[(i - 1) % std::size(sortes)].nom) + ", object " + std::to_string(i));
        EXPECT_NEAR(read.Min_x, saved.Min_x - minX, 1e-9);
        EXPECT_NEAR(read.Min_y, saved.Min_y - minY, 1e-9);
        EXPECT_NEAR(read.Max_x, saved.Max_x - minX, 1e-9);
        EXPECT_NEAR(read.Max_y, saved.Max_y - minY, 1e-9);
    }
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
