// Typed command lines (Do_Command_Line, which scripts call) on a real drawing window: the
// objects made, their attributes, the current position, the undo states, and the file.

#include "drawing/ToolsFixture.h"
#include "support/TypedNumbers.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_RRect.h"
#include "model/texts/Objet_String.h"
#include "model/undo/Undo_Data.h"

#include <cmath>

namespace {

class TypedCommand : public ToolsFixture {
protected:
    TypedCommand()
    {
        w->w_Data_Prefs->unite = -1; // pixels
        w->w_Data_Prefs->echelle = 1;
        // New objects take the layer's scale, which becomes the drawing's once shown.
        w->Tab_Layers(0)->Scale = 1;
        w->w_Data_Prefs->unite_Angle = 2;
        w->dx_origine = 0;
        w->dy_origine = 0;
        Module1::Palette_Attributs->LSize = 1;
        Module1::Palette_Attributs->LColor = 7;
    }
    void run(const char* line) { w->Do_Command_Line(QString::fromLatin1(line)); }
    // The first two defining points of the last object.
    std::array<double, 4> ends()
    {
        const Objet_Dessin& o = last();
        return { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
    }
    std::array<double, 4> box()
    {
        const Objet_Dessin& o = last();
        return { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
    }
};

using Quad = std::array<double, 4>;

TEST_F(TypedCommand, AChainOfLinesFollowsTheCurrentPositionAndIsSaved)
{
    const int64_t states = undoCount();
    run("Goto 10 20");
    EXPECT_EQ(w->Dim_Liste, 0);
    run("DLine 30 0");
    EXPECT_EQ(ends(), (Quad { 10, 20, 40, 20 }));
    EXPECT_EQ(undoCount(), states + 1);
    run("DLine 30 0");
    EXPECT_EQ(ends(), (Quad { 40, 20, 70, 20 }));
    EXPECT_EQ(undoCount(), states + 2);
    EXPECT_EQ(w->Firstx, 70);
    EXPECT_EQ(w->Firsty, 20);
    // Each line is in the active layer and the last one is the selection.
    EXPECT_EQ(w->ObjetsHierarchises(), 2);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 2);

    const vk::Ref<WDessin> reopened = saveAndReopen(QStringLiteral("chain.vrkd"));
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->Dim_Liste, 2);
    EXPECT_EQ(reopened->Liste_Objet(2)->LPointsX(1), 70);
    EXPECT_EQ(reopened->Liste_Objet(1)->LPointsX(0), 10);
    reopened->Fl_Fichiermodifie = false;
    reopened->close();
}

TEST_F(TypedCommand, FieldsAreReadByPositionWithTheirDefaults)
{
    const struct {
        const char* line;
        Quad expected; // the box of the object, or its two ends for a line
        bool isLine;
    } cases[] = {
        { "Line 0 0 30", { 0, 0, 30, 30 }, true }, // a missing dy copies dx
        { "Line -5 0 10 0", { -5, 0, 5, 0 }, true }, // the sign belongs to the position
        { "Line 10+5 (2+4) 4 4", { 15, 6, 19, 10 }, true }, // expressions
        { "Rect_by_center 0 0 10", { -5, -5, 5, 5 }, false },
        { "Circle_by_diameter 0 0 10", { 0, -5, 10, 5 }, false },
        { "Circle_by_center 0 0 5 2", { -5, -5, 5, 5 }, false },
        { "Line_by_center 0 0 10 0", { -5, 0, 5, 0 }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        run(c.line);
        EXPECT_EQ(c.isLine ? ends() : box(), c.expected);
    }
    // The current position is the second corner of the circle's box.
    EXPECT_EQ(w->Firstx, 5);
    run("Circle_by_center 0 0 5 2");
    EXPECT_EQ(last().Ep_Trait, 2);
    EXPECT_EQ(w->Firsty, 5);

    // Two spaces leave an empty dy: a 10 by 10 square of thickness 2.
    run("Rect 0 0 10  2");
    EXPECT_EQ(box(), (Quad { 0, 0, 10, 10 }));
    EXPECT_EQ(last().Ep_Trait, 2);
    // A typed colour is rounded; a fill colour fills.
    run("Rect 0 0 10 10 1 3.6 5");
    EXPECT_EQ(last().CLine, 4);
    EXPECT_TRUE(last().isRempli);
}

// A line by its centre runs from half its length behind the centre to half its length ahead, in
// the typed direction, which turns from the X axis towards the Y axis the user sees: down the
// screen (drawing Y grows downwards), or up it when the Y axis is shown growing upwards.
TEST_F(TypedCommand, ALineByItsCentreRunsInTheTypedDirection)
{
    const double h = 5 * std::sqrt(3.0);
    const struct {
        const char* line;
        bool inverted;
        Quad expected;
    } cases[] = {
        { "Line_by_center 10 20 10 90", false, { 10, 15, 10, 25 } },
        { "Line_by_center 10 20 20 30", false, { 10 - h, 15, 10 + h, 25 } },
        { "Line_by_center 10 20 20 -60", false, { 5, 20 + h, 15, 20 - h } },
        // The typed Y is the user's: the centre is at the drawing's Y -20.
        { "Line_by_center 10 20 20 30", true, { 10 - h, -15, 10 + h, -25 } },
        { "Line_by_center 10 20 10 90", true, { 10, -15, 10, -25 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << (c.inverted ? ", Y axis upward" : ""));
        w->w_Data_Prefs->fl_invert_Y_axis = c.inverted;
        run(c.line);
        const Quad e = ends();
        for (size_t k = 0; k < e.size(); ++k)
            EXPECT_NEAR(e[k], c.expected[k], 1e-9) << k;
    }
}

TEST_F(TypedCommand, RoundedCornersTextsAndArcs)
{
    run("RdRect 0 0 40 20");
    auto* r = dynamic_cast<Objet_RRect*>(&last());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Diam1, 20);
    EXPECT_EQ(r->Diam2, 20);
    run("RdRect 0 0 40 20 3 4");
    r = dynamic_cast<Objet_RRect*>(&last());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Diam1, 6);
    EXPECT_EQ(r->Diam2, 8);

    run("Text Hello 10 10 0");
    auto* t = dynamic_cast<Objet_String*>(&last());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Ep_Trait, 1);

    const struct {
        const char* line;
        bool inverted;
        double start, sweep;
    } arcs[] = {
        { "Arc 0 0 10 -90 450", false, 270, 90 }, { "Arc 0 0 10 30 60", true, 330, -60 },
        { "Arc 0 0 10 -100000000000000000000 720", false, std::fmod(-1e20, 360.0) + 360, 360 }, // ends
    };
    for (const auto& c : arcs) {
        SCOPED_TRACE(c.line);
        w->w_Data_Prefs->fl_invert_Y_axis = c.inverted;
        run(c.line);
        auto* a = dynamic_cast<Objet_Arc*>(&last());
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR(a->Angle_Depart(), c.start, 1e-6);
        EXPECT_NEAR(a->LPointsX(2), c.sweep, 1e-6);
    }
    // The arc fills no box: the position becomes the drawing's (0, 0).
    EXPECT_EQ(w->Firstx, 0);
    EXPECT_EQ(w->Firsty, 0);
}

// A shape of no size is selected but joins no layer and records no undo state; the next line
// throws it away. An unknown word makes nothing.
TEST_F(TypedCommand, AnObjectOfNoSizeWaitsOutsideTheLayersUntilTheNextLine)
{
    const int64_t states = undoCount();
    run("Rect 5 5 0 0");
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->ObjetsHierarchises(), 0);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_EQ(undoCount(), states);
    run("Line 0 0 10 0");
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->ObjetsHierarchises(), 1);
    EXPECT_EQ(ends(), (Quad { 0, 0, 10, 0 }));

    run("Polygon 1 2 3");
    run("");
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_FALSE(w->Liste_Objet(1)->isSelected);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// A command a script gives reads its values as the user's notation writes them, and the point
// as a decimal mark always, so that "1.250" is 1.25 under either; its width too. A value that is
// no number there is named, and nothing changes: the selection stays.
TEST_F(TypedCommand, ValuesReadTheSameUnderEitherNotationAndOneThatIsNoneIsRefused)
{
    const vktest::KeptNotation kept;
    const struct {
        QLocale locale;
        const char* line;
        Quad ends; // empty where the line is refused
        double width;
    } cases[] = {
        { vktest::EnglishNotation(), "Line 1 1 1.250 0", { 1, 1, 2.25, 1 }, 1 },
        { vktest::GermanNotation(), "Line 1 1 1.250 0", { 1, 1, 2.25, 1 }, 1 },
        { vktest::GermanNotation(), "Line 1 1 2,5 0 0,5", { 1, 1, 3.5, 1 }, 0.5 },
        { vktest::EnglishNotation(), "Line 1 1 2.5 0 0.5", { 1, 1, 3.5, 1 }, 0.5 },
        { vktest::EnglishNotation(), "Line 1 1 2,5 0", {}, 0 },
        { vktest::EnglishNotation(), "Line 1 1 2 0 0,5", {}, 0 },
        { vktest::GermanNotation(), "Line 1 1 1.234,5 0", {}, 0 },
        { vktest::GermanNotation(), "Goto 1 abc", {}, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.line);
        QLocale::setDefault(c.locale);
        const int64_t drawn = w->Dim_Liste;
        const qsizetype asked = ui->requests().size();
        const bool carried = w->Do_Command_Line(QString::fromLatin1(c.line));
        if (c.width == 0) {
            EXPECT_FALSE(carried);
            EXPECT_EQ(w->Dim_Liste, drawn);
            EXPECT_EQ(w->NbSelected, 1);
            ASSERT_EQ(ui->requests().size(), asked + 1);
            EXPECT_TRUE(ui->requests().back().message.Message.startsWith(
                QStringLiteral("\u201C%1\u201D was not carried out: its value").arg(QLatin1String(c.line))))
                << ui->requests().back().message.Message.toStdString();
            continue;
        }
        EXPECT_TRUE(carried);
        EXPECT_EQ(ui->requests().size(), asked);
        ASSERT_EQ(w->Dim_Liste, drawn + 1);
        EXPECT_EQ(ends(), c.ends);
        EXPECT_EQ(last().Ep_Trait, c.width);
    }
}

// An object a tool left under construction goes; the objects that were selected beside it are
// no longer flagged as selected.
TEST_F(TypedCommand, AShapeBegunWithTheMouseIsThrownAwayAndTheSelectionCleared)
{
    run("Line 0 0 10 0");
    w->Add_Rect(0, 0, 50, 50, 1, 7, true, false, 100, 100); // unfinished, past the layers
    w->NbSelected = 2;
    w->Liste_Selected.ResizeTo(2);
    w->Liste_Selected(1) = 1;
    w->Liste_Selected(2) = 2;
    w->MMouseDown = 1;
    w->Fl_Create = true;
    run("Goto 0 0");
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_FALSE(w->Liste_Objet(1)->isSelected);
    EXPECT_EQ(w->MMouseDown, 0);
    EXPECT_FALSE(w->Fl_Create);
}

} // namespace
