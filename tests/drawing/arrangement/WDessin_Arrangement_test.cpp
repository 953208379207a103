// Align, distribute and the stacking order of the selection: which objects move, by how much,
// how groups and locked objects take part, and the one undo state each command leaves.

#include "drawing/DrawingFixture.h"

#include "palettes/edit/Edit_Palette.h"

#include <cmath>
#include <limits>

namespace {

struct Span {
    double lo, hi;
    bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Span& s)
{
    return out << '[' << s.lo << ", " << s.hi << ']';
}

class Arrangement : public vktest::DrawingFixture {
protected:
    // A horizontal strip of the given x extent (y 0 to 4) or a vertical one of the given y extent
    // (x 0 to 4), appended to the active layer and selected.
    int64_t strip(Span s, bool alongY = false)
    {
        if (alongY)
            d->Add_Line(0, s.lo, 4, s.hi, 1, 7, false, false, false, 100);
        else
            d->Add_Line(s.lo, 0, s.hi, 4, 1, 7, false, false, false, 100);
        d->Ordonne_Liste();
        select({ d->Dim_Liste });
        return d->Dim_Liste;
    }
    void group(std::initializer_list<int64_t> members, std::initializer_list<int64_t> numbers)
    {
        for (int64_t i : members) {
            Objet_Dessin& o = *d->Liste_Objet(i);
            for (int64_t n : numbers)
                o.Num_Group.Append(n);
            o.isGrouped = true;
        }
    }
    Span x(int64_t i) const { return { d->Liste_Objet(i)->Min_x, d->Liste_Objet(i)->Max_x }; }
    Span y(int64_t i) const { return { d->Liste_Objet(i)->Min_y, d->Liste_Objet(i)->Max_y }; }
    std::vector<Span> spans(bool alongY = false) const
    {
        std::vector<Span> result;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            result.push_back(alongY ? y(i) : x(i));
        return result;
    }
};

TEST_F(Arrangement, AlignBringsEachUnitOntoTheFramesLine)
{
    const struct {
        const char* name;
        std::vector<Span> strips;
        std::vector<int64_t> grouped; // list indices of one group's members
        int64_t locked;               // list index of a locked object, or 0
        int64_t mode;
        std::vector<Span> after;
        int beeps;
    } cases[] = {
        { "left", { { 0, 10 }, { 30, 50 } }, {}, 0, 1, { { 0, 10 }, { 0, 20 } }, 0 },
        { "right", { { 0, 10 }, { 30, 50 } }, {}, 0, 3, { { 40, 50 }, { 30, 50 } }, 0 },
        { "h-centre", { { 0, 10 }, { 30, 50 } }, {}, 0, 2, { { 20, 30 }, { 15, 35 } }, 0 },
        { "group moves as one", { { 0, 10 }, { 20, 30 }, { 50, 60 } }, { 1, 2 }, 0, 3,
            { { 30, 40 }, { 50, 60 }, { 50, 60 } }, 0 },
        { "a single unit stays", { { 0, 10 }, { 20, 30 } }, { 1, 2 }, 0, 1, { { 0, 10 }, { 20, 30 } }, 0 },
        { "locked anchor", { { 30, 50 }, { 0, 10 }, { 60, 65 } }, {}, 1, 1,
            { { 30, 50 }, { 30, 40 }, { 30, 35 } }, 1 },
        // The locked member is the anchor too: the group moves by its right edge's distance to
        // the anchor's, all but the locked member.
        { "locked group member", { { 0, 10 }, { 20, 30 }, { 50, 60 } }, { 1, 2 }, 1, 3,
            { { 0, 10 }, { 0, 10 }, { 0, 10 } }, 1 },
        { "unknown mode", { { 0, 10 }, { 30, 50 } }, {}, 0, 9, { { 0, 10 }, { 30, 50 } }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d = vktest::newDrawing();
        for (Span s : c.strips)
            strip(s);
        if (!c.grouped.empty()) {
            for (int64_t i : c.grouped) {
                d->Liste_Objet(i)->Num_Group.Append(4); // an inner group plays no part
                d->Liste_Objet(i)->Num_Group.Append(9);
                d->Liste_Objet(i)->isGrouped = true;
            }
        }
        if (c.locked > 0)
            d->Liste_Objet(c.locked)->isLocked = true;
        const int64_t states = d->Array_UndoData.Count();
        const int beeps = ui->beepCount();
        d->DoAlign(c.mode);
        EXPECT_EQ(spans(), c.after);
        EXPECT_EQ(ui->beepCount() - beeps, c.beeps);
        EXPECT_EQ(d->Array_UndoData.Count(), states + 1);
        EXPECT_EQ(d->NbSelected, static_cast<int64_t>(c.strips.size())) << "the selection stays";
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// Only the selected members of a group move, by the displacement of their own extent.
TEST_F(Arrangement, AlignMovesOnlyTheSelectedMembersOfAGroup)
{
    strip({ 0, 10 });
    strip({ 20, 30 });
    d->Add_Line(100, 0, 110, 4, 1, 7, false, false, false, 100); // the unselected member
    d->Ordonne_Liste();
    strip({ 50, 60 });
    group({ 1, 2, 3 }, { 5 });
    d->DoAlign(3);
    EXPECT_EQ(spans(), (std::vector<Span> { { 30, 40 }, { 50, 60 }, { 100, 110 }, { 50, 60 } }));
}

// Both centres: the vertical pass takes the frame anew after the horizontal one, and the whole
// command is one undo state.
TEST_F(Arrangement, BothCentresAreOnePassEachAndOneUndoState)
{
    d->Add_Line(0, 0, 10, 10, 1, 7, false, false, false, 100);
    d->Add_Line(40, 30, 60, 50, 1, 7, false, false, false, 100);
    d->Ordonne_Liste();
    select({ 1, 2 });
    const int64_t states = d->Array_UndoData.Count();
    d->DoAlign(7);
    EXPECT_EQ(spans(), (std::vector<Span> { { 25, 35 }, { 20, 40 } }));
    EXPECT_EQ(spans(true), (std::vector<Span> { { 20, 30 }, { 15, 35 } }));
    EXPECT_EQ(d->Array_UndoData.Count(), states + 1);
}

TEST_F(Arrangement, DistributeSpreadsTheUnitsAtEqualSteps)
{
    const struct {
        const char* name;
        std::vector<Span> strips;
        std::vector<int64_t> grouped;
        int64_t mode;
        std::vector<Span> after;
    } cases[] = {
        { "left edges", { { 0, 10 }, { 30, 40 }, { 50, 80 } }, {}, 1, { { 0, 10 }, { 25, 35 }, { 50, 80 } } },
        { "centres already even", { { 0, 10 }, { 30, 40 }, { 50, 80 } }, {}, 2,
            { { 0, 10 }, { 30, 40 }, { 50, 80 } } },
        { "right edges", { { 0, 10 }, { 30, 40 }, { 50, 80 } }, {}, 3, { { 0, 10 }, { 35, 45 }, { 50, 80 } } },
        { "middle at 50", { { 0, 10 }, { 20, 30 }, { 100, 110 } }, {}, 2,
            { { 0, 10 }, { 50, 60 }, { 100, 110 } } },
        // The far side comes from the unit reaching it, not from the greatest left edge; the lone
        // object left over keeps its place.
        { "far side reached by a wide one", { { 0, 10 }, { 20, 100 }, { 60, 70 } }, {}, 1,
            { { 0, 10 }, { 10, 90 }, { 60, 70 } } },
        { "far side, right edges", { { 0, 10 }, { 20, 100 }, { 60, 70 } }, {}, 3,
            { { 0, 10 }, { -25, 55 }, { 60, 70 } } },
        { "low side not the least right edge", { { 0, 90 }, { 20, 30 }, { 60, 100 } }, {}, 3,
            { { 0, 90 }, { 85, 95 }, { 60, 100 } } },
        { "group first", { { 0, 10 }, { 12, 20 }, { 40, 50 }, { 70, 100 } }, { 1, 2 }, 1,
            { { 0, 10 }, { 12, 20 }, { 35, 45 }, { 70, 100 } } },
        { "group last", { { 0, 10 }, { 30, 40 }, { 50, 60 }, { 70, 80 } }, { 3, 4 }, 1,
            { { 0, 10 }, { 25, 35 }, { 50, 60 }, { 70, 80 } } },
        { "two units only", { { 0, 10 }, { 30, 40 } }, {}, 1, { { 0, 10 }, { 30, 40 } } },
        { "unknown mode", { { 0, 10 }, { 30, 40 }, { 50, 80 } }, {}, 8, { { 0, 10 }, { 30, 40 }, { 50, 80 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d = vktest::newDrawing();
        for (Span s : c.strips)
            strip(s);
        if (!c.grouped.empty())
            group({ c.grouped[0], c.grouped[1] }, { 6 });
        const int64_t states = d->Array_UndoData.Count();
        d->DoDistribute(c.mode);
        EXPECT_EQ(spans(), c.after);
        EXPECT_EQ(d->Array_UndoData.Count(), states + 1);
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// Top, centre and bottom on y, with a group in the middle that keeps its shape.
TEST_F(Arrangement, DistributeMovesAGroupAsOnePieceAlongY)
{
    const struct {
        int64_t mode;
        std::vector<Span> after;
    } cases[] = {
        { 4, { { 0, 10 }, { 25, 29 }, { 31, 35 }, { 50, 80 } } },
        { 5, { { 0, 10 }, { 30, 34 }, { 36, 40 }, { 50, 80 } } },
        { 6, { { 0, 10 }, { 35, 39 }, { 41, 45 }, { 50, 80 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        d = vktest::newDrawing();
        strip({ 0, 10 }, true);
        strip({ 30, 34 }, true);
        strip({ 36, 40 }, true);
        strip({ 50, 80 }, true);
        group({ 2, 3 }, { 2 });
        d->DoDistribute(c.mode);
        EXPECT_EQ(spans(true), c.after);
        EXPECT_EQ(spans(), std::vector<Span>(4, Span { 0, 4 })) << "x never changes";
    }
}

// Far from the origin (a drawing read from another program) every unit is still placed.
TEST_F(Arrangement, DistributePlacesUnitsFarFromTheOrigin)
{
    const double far = 5.0e7;
    strip({ far, far + 10 });
    strip({ far + 20, far + 30 });
    strip({ far + 100, far + 110 });
    d->DoDistribute(1);
    EXPECT_EQ(x(2), (Span { far + 50, far + 60 }));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// A locked unit stays, with a beep, and the units after it are still one step further each.
TEST_F(Arrangement, DistributeLeavesALockedUnitAndGoesOn)
{
    strip({ 0, 10 });
    strip({ 12, 22 });
    strip({ 40, 50 });
    strip({ 90, 100 });
    d->Liste_Objet(2)->isLocked = true;
    d->DoDistribute(1);
    EXPECT_EQ(spans(), (std::vector<Span> { { 0, 10 }, { 12, 22 }, { 60, 70 }, { 90, 100 } }));
    EXPECT_EQ(ui->beepCount(), 1);
}

class StackingOrder : public vktest::DrawingFixture {
protected:
    // Lines named by letters on the active layer; an upper-case letter is selected.
    void letters(const char* names)
    {
        for (const char* c = names; *c; ++c)
            d->Add_Line(0, 0, 10, 10, std::tolower(*c) - 'a' + 1, 7, false, false, false, 100);
        d->Ordonne_Liste();
        for (int64_t i = 1; i <= d->Dim_Liste; ++i) {
            if (std::isupper(names[i - 1]))
                select({ i });
        }
    }
    std::string order() const
    {
        std::string result;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            result += static_cast<char>('a' + static_cast<int>(d->Liste_Objet(i)->Ep_Trait) - 1);
        return result;
    }
};

TEST_F(StackingOrder, EachCommandReordersTheSelectedObjectsInTheirLayer)
{
    using Command = void (WDessin::*)();
    const struct {
        const char* before;
        Command command;
        const char* after;
    } cases[] = {
        { "aBC", &WDessin::DoSendBackward, "bca" },
        { "AbC", &WDessin::DoSendBackward, "acb" },
        { "ABc", &WDessin::DoSendForward, "cab" },
        { "AbC", &WDessin::DoSendForward, "bac" },
        { "aBcD", &WDessin::DoSendToBack, "bdac" },
        { "ABc", &WDessin::DoSendToFront, "cab" },
        { "AxBy", &WDessin::DoSendToFront, "xyab" },
        // A selected run that already reaches the end of its layer keeps its order.
        { "ABc", &WDessin::DoSendBackward, "abc" },
        { "aBC", &WDessin::DoSendForward, "abc" },
        { "aBCd", &WDessin::DoSendBackward, "bcad" },
        { "Abc", &WDessin::DoSendToBack, "abc" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        d = vktest::newDrawing();
        letters(c.before);
        const int64_t states = d->Array_UndoData.Count();
        (d.get()->*c.command)();
        EXPECT_EQ(order(), c.after);
        EXPECT_EQ(d->NbSelected, 0);
        EXPECT_EQ(d->Liste_Selected.LastIndex(), 0);
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            EXPECT_FALSE(d->Liste_Objet(i)->isSelected) << i;
        EXPECT_EQ(d->Array_UndoData.Count(), states + 1);
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// Each layer is reordered inside its own range; a hidden layer is left alone; the drawing's
// scale becomes the active layer's and the edit palette shows it; one undo brings the order back.
TEST_F(StackingOrder, LayersKeepTheirRangesAndUndoBringsTheOrderBack)
{
    layers(2);
    auto onLayer = [&](int64_t layer, double id) {
        const int64_t active = d->Actif_Layer;
        d->Actif_Layer = layer;
        d->Add_Line(0, 0, 10, 10, id, 7, false, false, false, 100);
        d->Actif_Layer = active;
    };
    onLayer(0, 1);
    onLayer(0, 2);
    onLayer(1, 3);
    onLayer(1, 4);
    onLayer(2, 5);
    onLayer(2, 6);
    d->Ordonne_Liste();
    select({ 1, 3 });
    d->Liste_Objet(5)->isSelected = true; // on the layer about to be hidden
    d->Tab_Layers(2)->Fl_Visible = false;
    d->Tab_Layers(d->Actif_Layer)->Scale = 2.5;
    std::vector<std::pair<int64_t, int64_t>> ranges;
    for (int64_t l = 0; l <= 2; ++l)
        ranges.emplace_back(d->Tab_Layers(l)->first_object, d->Tab_Layers(l)->nombre_object);
    d->Empile_Undo();
    const std::vector<double> before = ids();

    d->DoSendToFront();
    EXPECT_EQ(ids(), (std::vector<double> { 2, 1, 4, 3, 5, 6 }));
    for (int64_t l = 0; l <= 2; ++l)
        EXPECT_EQ(std::make_pair(d->Tab_Layers(l)->first_object, d->Tab_Layers(l)->nombre_object), ranges[l]);
    EXPECT_EQ(d->w_Data_Prefs->echelle, 2.5);
    EXPECT_EQ(Module1::Palette_Edit->EditField8.Text, QStringLiteral("2.5"));

    d->_EditUndo_Action();
    EXPECT_EQ(ids(), before);
}
} // namespace
