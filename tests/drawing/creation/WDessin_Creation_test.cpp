// The creation methods: each kind enters the drawing whole with the attributes it is given, on
// the active layer (whose colour mode imposes the line colour), appended past the layers' runs.

#include "drawing/DrawingFixture.h"
#include "drawing/LayerListCheck.h"

#include "model/layers/Layer.h"
#include "model/arcs/Objet_Arc.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <cmath>
#include <functional>

namespace {

using vktest::DrawingFixture;

// Calls the drawing's Add_ methods and reads the resulting objects back from Liste_Objet, checking
// attributes, points, bounds and selection. Objects are numbered from 1 in the order of the calls,
// so a test that reads a fixed index depends on that order. Creation also reads state from outside
// its arguments: the active layer, w_Data_Prefs, and the palette, tool, arrow and composed-line
// tables of Module1, which must be set before the call that uses them. A creation that fails
// throws nothing to the test; its name lands in the fixture's reported list. Textes adds helpers
// that measure text independently.
class Creation : public DrawingFixture {
protected:
    // Dim_Liste doubles as the index of the newest object, so this follows each append. On a
    // drawing without objects it gives the selection frame, not null.
    vk::Ref<Objet_Dessin> last() { return d->Liste_Objet(d->Dim_Liste); }

    // Only Type is set, since that is what the tests compare; type 0 stands for no head.
    static vk::Ref<TArrow> head(int64_t type)
    {
        auto arrow = vk::Ref<TArrow>::make();
        arrow->Type = type;
        return arrow;
    }
};

TEST_F(Creation, TheNewDrawingHoldsTheSelectionFrameAtIndexZero)
{
    // A count of 0 with a last index of 0 is the normal state: the frame takes slot 0 and is not
    // counted, so the count and the last index stay equal as objects are added.
    ASSERT_EQ(d->Dim_Liste, 0);
    ASSERT_EQ(d->Liste_Objet.LastIndex(), 0);
    Objet_Dessin& frame = *d->Liste_Objet(0);
    EXPECT_TRUE(dynamic_cast<Objet_Rect*>(&frame));
    EXPECT_EQ(frame.CLine, 250);
    EXPECT_TRUE(frame.Taille_Nulle());
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

// Every kind that has a line colour, on a layer in colour mode and on one without.
TEST_F(Creation, ALayerInColourModeImposesTheLineColourOnly)
{
    // Each call that takes these values passes line colour 12 with &c00ff00, fill 30 with
    // &c0000ff, and transparencies 40 and 60, so one set of expectations serves the whole table. A
    // line takes no fill arguments.
    const std::function<void(WDessin&)> kinds[] = {
        [](WDessin& w) { w.Add_Line(0, 0, 5, 5, 2, 12, "&c00ff00", false, false, false, 40); },
        [](WDessin& w) { w.Add_Rect(0, 0, 5, 5, 2, 12, "&c00ff00", 30, "&c0000ff", true, 40, 60); },
        [](WDessin& w) { w.Add_Oval(0, 0, 5, 5, 2, 12, "&c00ff00", 30, "&c0000ff", true, 40, 60); },
        [](WDessin& w) { w.Add_RRect(0, 0, 5, 5, 1, 1, 2, 12, "&c00ff00", 30, "&c0000ff", true, 40, 60); },
        [](WDessin& w) {
            w.Add_Arc(
                0, 0, 5, 5, 0, 90, 2, 12, "&c00ff00", 30, "&c0000ff", true, false, false, false, 40, 60);
        },
        [](WDessin& w) {
            w.Add_Polygon(0, 0, 2, 12, "&c00ff00", 30, "&c0000ff", true, false, false, false, 40, 60);
        },
        [](WDessin& w) {
            w.Add_String("t", 0, 0, 12, 0, false, false, false, 12, "&c00ff00", 30, "&c0000ff", "DejaVu Sans",
                false, true, 0, 40, 60);
        },
        [](WDessin& w) { w.Add_ComposedLine(-1, 0, 0, 5, 5, 12, "&c00ff00", 30, "&c0000ff", true, 40, 60); },
    };
    Layer& layer = *d->Tab_Layers(0);
    // The layer's colours differ from both the line and the fill arguments, so a value in the
    // object shows where it came from: 3 from the layer, 12 from the call.
    layer.Couleur = 3;
    layer.hexCouleur = "&cff0000";
    d->w_Data_Prefs->echelle = 50;
    // The objects pile up over both passes: 1 to 8 are made with the mode off, 9 to 16 with it on.
    // The number in the trace thus tells both the pass and the kind.
    for (bool colourMode : { false, true }) {
        layer.Fl_Color = colourMode;
        for (const auto& make : kinds) {
            make(*d);
            const Objet_Dessin& o = *last();
            SCOPED_TRACE(testing::Message() << "colour mode " << colourMode << ", object " << d->Dim_Liste);
            EXPECT_EQ(o.CLine, colourMode ? 3 : 12);
            EXPECT_EQ(o.Rares().hexColorLine, colourMode ? "&cff0000" : "&c00ff00");
            EXPECT_EQ(o.TrLine, 40);
            // The fill must stay 30 in both passes, as the colour mode touches the line colour
            // alone. A plain line is passed over because it was given no fill.
            if (!dynamic_cast<const Objet_Line*>(&o)) {
                EXPECT_EQ(o.CFond, 30);
                EXPECT_EQ(o.Rares().hexColorBack, "&c0000ff");
                EXPECT_EQ(o.TrFond, 60);
                EXPECT_TRUE(o.isRempli);
            }
            // The scale is no argument of the calls: it is taken from the preferences, set to 50
            // before the loop.
            EXPECT_EQ(o.Ech_Obj, 50);
            EXPECT_EQ(o.Num_Layer, 0);
        }
    }
    // A creation that failed would only be noted here, and last() would then still give the object
    // before it.
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
    EXPECT_TRUE(vktest::ListeEnOrdre(*d, true));
}

// These overloads take palette numbers without colour strings. All eight calls share line colour
// 5, so a single loop can check them.
TEST_F(Creation, PaletteColourFormsLeaveTheCustomColoursEmpty)
{
    d->Add_Line(0, 0, 1, 1, 1, 5, false, false, false, 100);
    d->Add_Rect(0, 0, 1, 1, 1, 5, 6, false, 100, 100);
    d->Add_Oval(0, 0, 1, 1, 1, 5, 6, false, 100, 100);
    d->Add_RRect(0, 0, 1, 1, 1, 1, 1, 5, 6, false, 100, 100);
    d->Add_Arc(0, 0, 1, 1, 0, 90, 1, 5, 6, false, false, false, false, 100, 100);
    d->Add_Polygon(0, 0, 1, 5, 6, false, false, 100, 100);
    d->Add_Spline(0, 0, 1, 1, 1, 5, 6, false, false, 100, 100);
    d->Add_String("a", 0, 0, 10, 0, false, false, false, 5, 6, "DejaVu Sans", false, false, 0, 100, 100);
    ASSERT_EQ(d->Dim_Liste, 8);
    for (int64_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(d->Liste_Objet(i)->CLine, 5) << i;
        EXPECT_TRUE(d->Liste_Objet(i)->Rares().hexColorLine.isEmpty()) << i;
        EXPECT_TRUE(d->Liste_Objet(i)->Rares().hexColorBack.isEmpty()) << i;
    }
}

TEST_F(Creation, GeometryLandsInTheDefiningPoints)
{
    d->Add_Line(1, 2, 3, 4, 1, 7, QString(), false, false, false, 100);
    d->Add_RRect(5, 6, 7, 8, 1.5, 2.5, 1, 7, QString(), 7, QString(), false, 100, 100);
    // The six numbers do not fill the points pair by pair. 10, 20 become point 0; 30 and the start
    // angle 45 become point 1; the sweep -90 and 40 become point 2. Code that reads an arc must
    // follow this layout.
    d->Add_Arc(10, 20, 30, 40, 45, -90, 1, 7, QString(), 7, QString(), false, false, false, false, 100, 100);
    auto picture = std::make_shared<vk::Picture>(4, 4);
    // The mode is turned on only now, so the three objects above keep the colours of their calls
    // and the picture alone meets a layer that imposes one.
    d->Tab_Layers(0)->Fl_Color = true;
    d->Add_Pict(picture, 0, 0, 8, 6, "/pictures/p.png");

    const Objet_Dessin& line = *d->Liste_Objet(1);
    EXPECT_EQ(line.LPointsX.LastIndex(), 1);
    EXPECT_EQ(line.LPointsX(1), 3);
    EXPECT_EQ(line.LPointsY(1), 4);
    const auto& rrect = dynamic_cast<const Objet_RRect&>(*d->Liste_Objet(2));
    EXPECT_EQ(rrect.Diam1, 1.5);
    EXPECT_EQ(rrect.Diam2, 2.5);
    const Objet_Dessin& arc = *d->Liste_Objet(3);
    ASSERT_EQ(arc.LPointsX.LastIndex(), 2);
    EXPECT_EQ((std::vector<double> { arc.LPointsX(0), arc.LPointsX(1), arc.LPointsX(2) }),
        (std::vector<double> { 10, 30, -90 }));
    EXPECT_EQ((std::vector<double> { arc.LPointsY(0), arc.LPointsY(1), arc.LPointsY(2) }),
        (std::vector<double> { 20, 45, 40 }));
    // A picture takes no colour, not even a layer's.
    const auto& pict = dynamic_cast<const Objet_Picture&>(*d->Liste_Objet(4));
    // The pointers are compared: the object shares the picture it was given and makes no copy of
    // it.
    EXPECT_EQ(pict.MPict, picture);
    EXPECT_EQ(pict.Texte, "/pictures/p.png");
    EXPECT_EQ(pict.CLine, 7);
    EXPECT_EQ(pict.Ep_Trait, 1.0);
    EXPECT_EQ(pict.TrLine, 100);
    // The bounds follow the 8 by 6 asked for, not the 4 by 4 of the picture itself.
    EXPECT_EQ(pict.Max_x, 8);
    EXPECT_EQ(pict.Max_y, 6);
}

TEST_F(Creation, ASelectedCreationJoinsTheSelection)
{
    d->Add_Rect(0, 0, 1, 1, 1, 7, 7, false, 100, 100);
    // A selection lives in three places that must agree: the object's flag, the count, and the
    // list of indexes. The list starts with a filler at slot 0, so { 0, 1 } means that object 1
    // alone is selected.
    d->Liste_Objet(1)->isSelected = true;
    d->NbSelected = 1;
    d->Liste_Selected = { 0, 1 };
    d->Add_Line(0, 0, 1, 1, 1, 7, QString(), true, false, false, 100);
    d->Add_Arc(0, 0, 1, 1, 0, 90, 1, 7, 7, false, false, false, false, 100, 100);
    // The line asked to be selected and is added after object 1, which stays selected; the arc did
    // not ask and is left out.
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2 }));
    EXPECT_TRUE(d->Liste_Objet(2)->isSelected);
    EXPECT_FALSE(d->Liste_Objet(3)->isSelected);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d, true));
}

TEST_F(Creation, ArrowHeadsAreCopiesOfThePalettesForTheEndsAsked)
{
    // The two ends get different types so that a mix-up shows: a start head of type 0 must give
    // nothing, an end head of type 3 must arrive.
    Module1::Palette_Attributs->ArrowBegin = head(0);
    Module1::Palette_Attributs->ArrowEnd = head(3);
    d->Add_Line(0, 0, 1, 1, 1, 7, QString(), false, true, true, 100);
    // The arc asks for its end only, so its start is bare because of the flag; the line and the
    // polygon ask for both, and theirs is bare because of type 0.
    d->Add_Arc(0, 0, 1, 1, 0, 90, 1, 7, QString(), 7, QString(), false, false, false, true, 100, 100);
    d->Add_Polygon(0, 0, 1, 7, QString(), 7, QString(), false, false, true, true, 100, 100);
    for (int64_t i = 1; i <= 3; ++i) {
        vk::Ref<Objet_Dessin> o = d->Liste_Objet(i);
        vk::Ref<TArrow> start, end;
        // The heads are fields on lines and polygons but methods on arcs, hence a cast per kind.
        // If no cast matched, end would stay null and the assertion below would stop the test.
        if (auto line = std::dynamic_pointer_cast<Objet_Line>(o.shared()))
            start = line->FlecheD, end = line->FlecheF;
        else if (auto arc = std::dynamic_pointer_cast<Objet_Arc>(o.shared()))
            start = arc->FlecheD(), end = arc->FlecheF();
        else if (auto poly = std::dynamic_pointer_cast<Objet_BasePolygon>(o.shared()))
            start = poly->FlecheD, end = poly->FlecheF;
        SCOPED_TRACE(i);
        EXPECT_FALSE(start) << "a head of type 0 is none";
        ASSERT_TRUE(end);
        EXPECT_EQ(end->Type, 3);
        // The object must hold its own head: a shared one would change with the palette after the
        // object was drawn.
        EXPECT_NE(end.get(), Module1::Palette_Attributs->ArrowEnd.get());
    }
    // Without flags nothing is read from the palette, which may not exist.
    Module1::Palette_Attributs = nullptr;
    d->Add_Line(0, 0, 1, 1, 1, 7, false, false, false, 100);
    EXPECT_FALSE(std::dynamic_pointer_cast<Objet_Line>(last().shared())->FlecheD);
    EXPECT_TRUE(reported.isEmpty());
}

// A creation that fails part-way leaves the counter on the list's last index.
TEST_F(Creation, AFailedCreationIsReportedAndLeavesTheListWhole)
{
    // Without a palette a requested head cannot be read. The line asks for a start head and the
    // spline for an end head, so both calls fail.
    Module1::Palette_Attributs = nullptr;
    d->Add_Line(0, 0, 1, 1, 1, 7, QString(), true, true, false, 100);
    d->Add_Spline(0, 0, 1, 1, 1, 7, QString(), 7, QString(), false, true, false, true, 100, 100);
    EXPECT_EQ(reported, (QStringList { "WDessin:Add_Line", "WDessin:Add_Spline" }));
    EXPECT_EQ(d->Dim_Liste, 0);
    // Both calls also asked to be selected, so a count of 0 shows that no selection is left
    // pointing at an object that was never kept.
    EXPECT_EQ(d->NbSelected, 0);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

TEST_F(Creation, AnArrowForTheLastObjectComesFromTheArrowTable)
{
    // Slot 4 holds a head of type 5; the numbers differ so that the index cannot be mistaken for
    // the type.
    Module1::Tab_Arrows(4) = head(5);
    d->AddArrowAtLastObject(4, false, true); // reaches the selection frame: a box has no heads
    d->Add_Line(0, 0, 1, 1, 1, 7, QString(), false, false, false, 100);
    auto line = std::dynamic_pointer_cast<Objet_Line>(last().shared());
    // Neither index yields a head, even with both ends asked for, and the line stays as it was.
    for (int64_t index : { -1, 16 })
        d->AddArrowAtLastObject(index, true, true);
    EXPECT_FALSE(line->FlecheD || line->FlecheF);
    d->AddArrowAtLastObject(4, false, true);
    EXPECT_FALSE(line->FlecheD);
    ASSERT_TRUE(line->FlecheF);
    EXPECT_EQ(line->FlecheF->Type, 5);
    // The table belongs to Module1 and outlives the drawing, so the slot is emptied again for the
    // tests that follow.
    Module1::Tab_Arrows(4) = nullptr;
}

// ---- Polygons and splines

TEST_F(Creation, APolygonGrowsPointByPoint)
{
    d->Add_Polygon(3, 4, 1, 7, 7, false, false, 100, 100);
    // The reference stays valid after the temporary from last() is gone, because the list still
    // holds the object.
    Objet_Dessin& polygon = *last();
    EXPECT_EQ(polygon.LPointsX.LastIndex(), 0);
    EXPECT_EQ((std::vector<double> { polygon.Min_x, polygon.Min_y, polygon.Max_x, polygon.Max_y }),
        (std::vector<double> { 3, 4, 3, 4 }));
    // The bounds grow with each point: (10, -2) takes them from 3, 4, 3, 4 to 3, -2, 10, 4, then
    // (-5, 8) to -5, -2, 10, 8. The final (0, 0) lies inside and adds a point without moving them.
    d->Add_PointToPolygon(10, -2);
    d->Add_PointToPolygon(-5, 8);
    d->Add_PointToPolygon(0, 0);
    EXPECT_EQ((std::vector<double>(polygon.LPointsX.begin(), polygon.LPointsX.end())),
        (std::vector<double> { 3, 10, -5, 0 }));
    EXPECT_EQ((std::vector<double> { polygon.Min_x, polygon.Min_y, polygon.Max_x, polygon.Max_y }),
        (std::vector<double> { -5, -2, 10, 8 }));
}

TEST_F(Creation, APointGoesToTheLastObjectOfTheScriptWhenTheLastIsNoPointList)
{
    d->Add_PointToPolygon(1, 1); // only the selection frame: nothing
    // The frame still has its two points, 0 and 1.
    EXPECT_EQ(d->Liste_Objet(0)->LPointsX.LastIndex(), 1);

    d->Add_Spline(0, 0, 10, 0, 1, 7, 7, false, false, 100, 100);
    d->Add_Line(0, 0, 1, 1, 1, 7, false, false, false, 100);
    auto spline = std::dynamic_pointer_cast<Objet_Spline>(d->Liste_Objet(1));
    // The number of points is read, not written out, because a new spline has two or three
    // depending on the selected tool.
    const int64_t points = spline->LPointsX.LastIndex();
    // A reference to the drawing's own index, so each assignment below changes where the next
    // point goes.
    int64_t& script = WDessinLayersProbe::lastObjectScript(*d);
    for (int64_t index : { -1, 3, 2 }) {
        script = index; // outside the list, then the line: nothing
        d->Add_PointToPolygon(5, 5);
    }
    EXPECT_EQ(spline->LPointsX.LastIndex(), points);
    // The last object is the line, which takes no points, so the index decides and the point
    // reaches the spline behind it.
    script = 1;
    d->Add_PointToPolygon(20, 30);
    EXPECT_EQ(spline->LPointsX.LastIndex(), points + 1);
    EXPECT_EQ(spline->Max_y, 30) << "the curve is computed again";
    EXPECT_EQ(d->Liste_Objet(2)->LPointsX.LastIndex(), 1);
}

TEST_F(Creation, TheToolDecidesWhetherASplineStartsWithAThirdPoint)
{
    const struct {
        // The cases sit on both sides of two limits: -1001 and 0 give three points, while -1000
        // and -1 give two. Whatever the count, the end point (3, 4) comes last.
        int64_t tool, last;
    } cases[] = { { 29, 2 }, { 0, 2 }, { -1001, 2 }, { -1000, 1 }, { -1, 1 } };
    for (const auto& c : cases) {
        Module1::Palette_Outils->Tool_Selected = c.tool;
        d->Add_Spline(1, 2, 3, 4, 1, 7, QString(), 7, QString(), false, true, false, false, 100, 100);
        const Objet_Dessin& spline = *last();
        SCOPED_TRACE(c.tool);
        ASSERT_EQ(spline.LPointsX.LastIndex(), c.last);
        EXPECT_EQ(spline.LPointsX(c.last), 3);
        EXPECT_EQ(spline.LPointsY(c.last), 4);
        // The selection list counts from 1, so its entry at NbSelected is the latest one, here the
        // spline just made.
        EXPECT_EQ(d->Liste_Selected(d->NbSelected), d->Dim_Liste);
    }
}

// ---- Texts

class Textes : public Creation {
protected:
    // The measures of the scratch surface for a font, as the creation takes them.
    static void measures(const QString& text, double size, bool bold, double& w, double& h, double& a)
    {
        // A new surface for each call, so no font setting carries over from an earlier measure.
        vk::Picture scratch(100, 100);
        vk::Graphics& g = scratch.Graphics();
        g.SetFontName("DejaVu Sans");
        g.SetFontSize(size);
        g.SetBold(bold);
        // The width is raw; the tests add the ten percent margin and the rounding up themselves.
        w = g.TextWidth(text);
        h = g.TextHeight();
        a = g.TextAscent();
    }

    // Creates a text in the same font that measures() uses, without which the boxes could not be
    // compared. The cast to a reference throws if the newest object is not a text.
    Objet_String& text(const QString& t, double x, double y, double size, int64_t alignment,
        bool bold = false, bool italic = false, bool underline = false, double angle = 0)
    {
        d->Add_String(t, x, y, size, alignment, bold, italic, underline, 7, 7, "DejaVu Sans", false, false,
            angle, 100, 100);
        return dynamic_cast<Objet_String&>(*last());
    }
};

TEST_F(Textes, StyleCodesAddUp)
{
    // Bold counts 2, italic 3 and underline 4, and the code is their sum: bold with italic gives
    // 5, all three give 9. No two combinations share a code, so the style can be read back from
    // it.
    const struct {
        bool bold, italic, underline;
        int64_t code;
    } cases[] = { { false, false, false, 0 }, { true, false, false, 2 }, { false, true, false, 3 },
        { false, false, true, 4 }, { true, true, false, 5 }, { true, false, true, 6 },
        { false, true, true, 7 }, { true, true, true, 9 } };
    for (const auto& c : cases)
        EXPECT_EQ(text("a", 0, 0, 10, 0, c.bold, c.italic, c.underline).Option1, c.code);
}

TEST_F(Textes, TheBoxIsTheMeasuredTextAboveTheAnchor)
{
    double w, h, a;
    measures("a wider line", 14, true, w, h, a);
    // Lines broken by CR LF, a lone CR and LF; the widest decides.
    Objet_String& s = text("short\r\na wider line\rx\nend", 100, 200, 14, 0, true);
    EXPECT_EQ(s.Texte, "short\r\na wider line\rx\nend");
    EXPECT_EQ(s.LPointsX(0), 100);
    EXPECT_EQ(s.LPointsX(1), 100 + std::ceil(w * 1.1));
    EXPECT_EQ(s.LPointsY(1), 200);
    // The anchor is the bottom of the box and y grows downwards. Four lines take three line
    // heights plus one ascent, not four heights.
    EXPECT_EQ(s.LPointsY(0), 200 - h * 3 - a);
    EXPECT_FALSE(s.mRTFData.isEmpty()) << "the styled text is made";

    // CR LF must count as one break. Counted as two, it would add an empty line and put the top
    // one line height higher.
    Objet_String& two = text("a\r\nb", 0, 50, 14, 0, true);
    double wa, h2, a2;
    measures("a", 14, true, wa, h2, a2);
    EXPECT_EQ(two.LPointsY(0), 50 - h2 - a2);
    Objet_String& trailing = text("a\r\n", 0, 50, 14, 0, true);
    EXPECT_EQ(trailing.LPointsY(0), 50 - h2 - a2) << "a trailing break adds an empty line";

    double w0, h0, a0;
    // Measured at size 1, the size that a text created with size 0 ends up with.
    measures("", 1, false, w0, h0, a0);
    Objet_String& empty = text("", 10, 20, 0, 0);
    EXPECT_EQ(empty.Ep_Trait, 1) << "size 0 is stored as 1";
    EXPECT_EQ(empty.LPointsX(1) - empty.LPointsX(0), 0);
    EXPECT_EQ(empty.LPointsY(0), 20 - a0);
}

TEST_F(Textes, TheAlignmentPlacesTheBoxAroundTheAnchor)
{
    double w, h, a;
    measures("Aligned", 20, false, w, h, a);
    const double width = std::ceil(w * 1.1);
    const struct {
        int64_t alignment;
        double left;
    } cases[] = { { 0, 300 }, { 1, 300 - width / 2 }, { 2, 300 - width }, { 3, 300 }, { -1, 300 } };
    // The anchor is the left edge for 0, the middle for 1 and the right edge for 2. With a width
    // of 100 the box would start at 300, 250 and 200. Other values are placed like 0, yet Option2
    // keeps the number as given.
    for (const auto& c : cases) {
        Objet_String& s = text("Aligned", 300, 0, 20, c.alignment);
        EXPECT_EQ(s.LPointsX(0), c.left) << c.alignment;
        EXPECT_EQ(s.LPointsX(1), c.left + width) << c.alignment;
        EXPECT_EQ(s.Option2, c.alignment);
    }
}

TEST_F(Textes, AnAngleTurnsTheBoundsNotTheCorners)
{
    Objet_String& flat = text("turn", 0, 0, 20, 0);
    Objet_String& turned = text("turn", 0, 0, 20, 0, false, false, false, 90);
    EXPECT_EQ(turned.LPointsX(1), flat.LPointsX(1));
    EXPECT_EQ(turned.LPointsY(0), flat.LPointsY(0));
    // A quarter turn swaps the sides: a flat box of 50 by 20 gets bounds of 20 by 50. The
    // tolerance absorbs the rounding of the rotation.
    EXPECT_NEAR(turned.Max_x - turned.Min_x, flat.Max_y - flat.Min_y, 1e-9);
    EXPECT_EQ(turned.angle, 90);
}

// ---- Composed lines

TEST_F(Creation, AComposedLineOwnsCopiesOfItsStylesModel)
{
    auto style = vk::Ref<Objet_ComposedLine>::make();
    style->Constructor(nullptr);
    style->Ep_Trait = 3;
    style->baseLength = 12;
    style->isPointille = true;
    style->SPointille = vk::Ref<TPointille>::make();
    auto model = vk::Ref<Objet_Rect>::make();
    model->Constructor(nullptr);
    model->LPointsX(1) = 4;
    style->listObjects.Append(model);
    // Entry 0 here goes with entry 0 of listObjects; the two lists run in parallel.
    style->optionObjects.Append(2);
    // The styles are shared by the whole program, so the table is set aside, replaced by one with
    // this style alone at index 0, and put back once both lines are made.
    auto saved = Module1::Tab_ComposedLines;
    Module1::Tab_ComposedLines = vk::Array<vk::Ref<Objet_ComposedLine>>();
    Module1::Tab_ComposedLines.Append(style);

    d->w_Data_Prefs->echelle = 20;
    d->Add_ComposedLine(0, 1, 2, 3, 4, 9, QString(), 10, QString(), false, 50, 60);
    // Index 1 is just past the only style.
    d->Add_ComposedLine(1, 1, 2, 3, 4, 9, QString(), 10, QString(), false, 50, 60);
    Module1::Tab_ComposedLines = saved;

    auto line = std::dynamic_pointer_cast<Objet_ComposedLine>(d->Liste_Objet(1));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Ep_Trait, 3);
    EXPECT_TRUE(line->isPointille);
    EXPECT_EQ(line->baseLength, 12);
    // Colour, transparency and end point come from the call and the scale from the preferences,
    // whereas thickness, dashes and base length above come from the style.
    EXPECT_EQ(
        (std::vector<double> { double(line->CLine), double(line->TrLine), line->Ech_Obj, line->LPointsX(1) }),
        (std::vector<double> { 9, 50, 20, 3 }));
    ASSERT_EQ(line->listObjects.LastIndex(), 0);
    EXPECT_EQ(line->optionObjects(0), 2);
    EXPECT_NE(line->listObjects(0).get(), model.get());
    // Writing 99 into the line's own copy must leave the style's rectangle at 4; otherwise editing
    // one line would alter the later ones made from the same style.
    line->listObjects(0)->LPointsX(1) = 99;
    EXPECT_EQ(model->LPointsX(1), 4) << "the style is never changed";
    EXPECT_FALSE(line->isSelected);

    auto bare = std::dynamic_pointer_cast<Objet_ComposedLine>(d->Liste_Objet(2));
    ASSERT_TRUE(bare) << "an index past the styles gives a line without a model";
    EXPECT_EQ(bare->listObjects.Count(), 0);
    EXPECT_EQ(bare->Ep_Trait, 1);
    EXPECT_EQ(d->NbSelected, 0);
}

} // namespace
