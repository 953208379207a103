// Selection by criteria: the test of one object against the criteria window, and the pass over
// the searched layers or the rectangle drawn with the mouse.

#include "drawing/SelectionTestSupport.h"

#include "dialogs/selectfindpaste/DialogSelectSpecial.h"

#include <cmath>

using namespace seltest;

namespace {

// Drives the search by criteria through its real window: a test ticks boxes on the shared window,
// then either asks OKSelectSpecial about one object at a time or runs DoSelectSpecial, which reads
// the same window and changes the drawing's selection. The window is a single instance that
// outlives a test, so the fixture renews it at the start and closes it at the end. DoSelectSpecial
// closes it as well, so a second pass needs fresh() and its boxes ticked again.
class SelectSpecial : public SelectionTest {
protected:
    SelectSpecial() { fresh(); }
    ~SelectSpecial() override { DialogSelectSpecial::Instance().Close(); }

    static DialogSelectSpecial& criteria() { return DialogSelectSpecial::Instance(); }
    // A new window with no kind ticked ("None") and a pen size of 1.
    static void fresh()
    {
        // Closing first drops the boxes ticked by an earlier case; without it they would narrow or
        // widen the next search.
        if (DialogSelectSpecial::Existe())
            DialogSelectSpecial::Instance().Close();
        criteria().RadioButton3.setChecked(true);
        criteria().EditField1.setText(QStringLiteral("1"));
    }
    static void allKinds(bool on)
    {
        // Only the kinds of object are listed; the boxes for width, colour, font, size and group
        // are left to each case.
        for (QCheckBox* box : { &criteria().CheckBox1, &criteria().CheckBox2, &criteria().CheckBox3,
                 &criteria().CheckBox4, &criteria().CheckBox5, &criteria().CheckBox6, &criteria().CheckBox7,
                 &criteria().CheckBox8, &criteria().CheckBox14 })
            box->setChecked(on);
    }
    static std::shared_ptr<Objet_Picture> picture()
    {
        auto p = std::make_shared<Objet_Picture>();
        p->Constructor(nullptr);
        points(*p, { 0, 10 }, { 0, 10 });
        return p;
    }
};

} // namespace

TEST_F(SelectSpecial, KindsWidthsColoursAndFontsAsTheWindowShowsThem)
{
    // The expected lists use positions in order of adding, from 1: text12 is 1, line12 is 3,
    // groupedPict is 8 and nan is 10.
    auto text12 = add(text(0, 0, 50, 20, 12));
    text12->mFont = QStringLiteral("DejaVu Sans");
    auto text10 = add(text(0, 0, 50, 20, 10.5));
    auto line12 = add(line(0, 0, 10, 10));
    line12->Ep_Trait = 12;
    auto halfWidth = add(line(0, 0, 10, 10));
    halfWidth->Ep_Trait = 0.5;
    auto almostHalf = add(line(0, 0, 10, 10));
    // Just off 0.5, to show that the width is compared without a tolerance this wide.
    almostHalf->Ep_Trait = 0.5000001;
    auto unfilled = add(rect(0, 0, 10, 10));
    unfilled->CFond = 4;
    unfilled->isRempli = false;
    auto pict = add(picture());
    auto groupedPict = add(picture());
    group(*groupedPict, { 1 });
    auto point = add(line(3, 3, 3, 3));
    auto nan = add(line(0, 0, 10, 10));
    nan->LPointsX(1) = std::nan("");

    struct Case {
        const char* what;
        std::function<void()> tick;
        std::vector<int64_t> matching; // among 1 .. 10
    };
    const std::vector<Case> cases = {
        { "pen size 12, texts",
            [] {
                // Object 3 also has width 12 but is a line, and lines are not ticked.
                criteria().CheckBox6.setChecked(true);
                criteria().CheckBox9.setChecked(true);
                criteria().EditField1.setText(QStringLiteral("12"));
            },
            { 1 } },
        { "pen size 0.50, lines",
            [] {
                // The field is compared as a number: "0.50" finds the width 0.5 of object 4 and
                // not the 0.5000001 of object 5.
                criteria().CheckBox1.setChecked(true);
                criteria().CheckBox9.setChecked(true);
                criteria().EditField1.setText(QStringLiteral("0.50"));
            },
            { 4 } },
        { "back colour, unfilled",
            [] {
                // Object 6 has colour 4, but an object that is not filled has no back colour to
                // match.
                allKinds(true);
                criteria().CheckBox11.setChecked(true);
                criteria().FColor = 4;
            },
            {} },
        { "group alone", [] { criteria().CheckBox15.setChecked(true); }, { 8 } },
        { "texts, lines and a font",
            [] {
                // The font restricts texts only, so all five lines pass; text 1 matches although
                // the case of the letters differs, and text 2 has another font.
                criteria().CheckBox1.setChecked(true);
                criteria().CheckBox6.setChecked(true);
                criteria().CheckBox12.setChecked(true);
                criteria().PopupMenu1.clear();
                criteria().PopupMenu1.addItems({ "Liberation Sans", "dejavu sans" });
                criteria().PopupMenu1.setCurrentIndex(1);
            },
            { 1, 3, 4, 5, 9, 10 } },
        { "text size 10",
            [] {
                // 10.5 is not cut down to 10, so object 2 stays out.
                criteria().CheckBox6.setChecked(true);
                criteria().CheckBox13.setChecked(true);
                criteria().LTextSize = 10;
            },
            {} },
        { "no size: texts without text too",
            [] {
                // Object 9 has both ends at (3, 3) and object 10 has an end that is no number;
                // both count as having no size.
                allKinds(true);
                criteria().CheckBox17.setChecked(true);
            },
            { 1, 2, 9, 10 } },
    };
    for (const Case& c : cases) {
        // Each case starts from an empty window, since ticks add up.
        fresh();
        c.tick();
        std::vector<int64_t> matching;
        // Position 0 is the selection frame, not an object of the drawing.
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            if (w->OKSelectSpecial(i))
                matching.push_back(i);
        EXPECT_EQ(matching, c.matching) << c.what;
    }
    EXPECT_TRUE(reported.isEmpty());
}

// The text palette's font is not among the offered ones and the user chose none: no text has
// the font asked for, and nothing is wrong.
TEST_F(SelectSpecial, WithNoFontChosenNoTextMatchesTheFont)
{
    add(text(0, 0, 50, 20, 12));
    criteria().CheckBox6.setChecked(true);
    criteria().CheckBox12.setChecked(true);
    criteria().PopupMenu1.setCurrentIndex(-1);
    EXPECT_FALSE(w->OKSelectSpecial(1));
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(SelectSpecial, ThePassAddsMatchesOnSearchedLayersAndKeepsGroupsWhole)
{
    layer(true, false);
    // Set to show that this flag does not widen the search: Fl_AttirWALayers alone decides whether
    // object 4 is reached.
    w->Fl_SelectWALayers = true;
    w->Fl_AttirWALayers = false;
    add(rect(0, 0, 10, 10), 0);
    auto g1 = add(line(0, 0, 10, 10), 0);
    auto locked = add(line(0, 0, 40, 40), 0);
    locked->isLocked = true;
    add(line(0, 0, 20, 20), 1); // a visible layer that is not searched
    auto g2 = add(line(0, 0, 30, 30), 1);
    group(*g1, { 6 });
    group(*g2, { 6 });
    select({ 1 }); // kept though it does not match
    criteria().CheckBox1.setChecked(true);
    criteria().CheckBox15.setChecked(true);
    w->Fl_SelectSpecial = true;
    w->DoSelectSpecial();
    // Object 3 joins although locked. Object 2 matches too, but its partner 5 lies on the layer
    // not searched, so the group is left out rather than split.
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 3 }));
    EXPECT_FALSE(w->Fl_SelectSpecial);
    EXPECT_FALSE(DialogSelectSpecial::Existe());
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "0/2");
    // Searching every visible layer completes the group.
    w->Fl_AttirWALayers = true;
    fresh();
    criteria().CheckBox1.setChecked(true);
    criteria().CheckBox15.setChecked(true);
    w->DoSelectSpecial();
    // New matches are appended in drawing order after the 1 and 3 already listed, which are not
    // listed twice.
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 3, 2, 4, 5 }));
    EXPECT_TRUE(flagsMatchList());
}

TEST_F(SelectSpecial, WithTheMouseOnlyObjectsInsideTheRectangleJoin)
{
    add(line(10, 10, 20, 20));
    add(line(10, 10, 200, 20)); // crosses the edge
    add(line(300, 300, 310, 310));
    // Object 0 holds the rectangle drawn with the mouse, here (0, 0) to (100, 100); object 2
    // reaches x = 200 and so is not inside.
    Objet_Dessin& frame = *w->Liste_Objet(0);
    points(frame, { 0, 100 }, { 0, 100 });
    criteria().RadioButton5.setChecked(true);
    criteria().CheckBox1.setChecked(true);
    app.Menus->WindowsEdit->setChecked(true);
    w->DoSelectSpecial();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "1/1");
}
