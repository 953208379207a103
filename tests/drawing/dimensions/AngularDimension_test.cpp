// The angular dimension's set-up (the lines picked, their crossing, the rays clicked on, the
// dimension arc) and its preview, which reshapes that arc at the cursor and draws the extension
// lines from its ends.

#include "drawing/dimensions/DimensionToolsFixture.h"

#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/styles/TArrow.h"

namespace {

class AngularDimension : public DimensionTools {
protected:
    AngularDimension()
    {
        // The user's own heads in the palette, which the set-up borrows and gives back.
        Module1::Palette_Attributs->ArrowBegin->Affecte(3, 7, 20.0);
        Module1::Palette_Attributs->ArrowEnd->Affecte(0, 0, 0.0);
    }

    // The gesture: press on object `first` at p1, release on object `second` at p2.
    bool setUp(int64_t first, QPointF p1, int64_t second, QPointF p2)
    {
        w->First_Attirant = first;
        w->Last_Attirant = second;
        setClicks(p1.x(), p1.y(), p2.x(), p2.y());
        return w->DoToolCotation_Angulaire();
    }
    // The cross of the worked example: a horizontal and a vertical line through (50, 50).
    void cross()
    {
        fileLine(0, 50, 100, 50);
        fileLine(50, 0, 50, 100);
    }
    int64_t fileArc(double cx, double cy, double rx, double ry, double start, double sweep)
    {
        w->Add_Arc(cx, cy, rx, ry, start, sweep, 1, 7, QString(), 0, QString(), false, false, false, false,
            100, 100);
        return fileLast();
    }
    int64_t filePolygon(std::initializer_list<QPointF> points)
    {
        const QPointF first = *points.begin();
        w->Add_Polygon(first.x(), first.y(), 1, 7, 0, false, false, 100, 100);
        for (auto p = points.begin() + 1; p != points.end(); ++p)
            w->Add_PointToPolygon(p->x(), p->y());
        w->Liste_Objet(w->Dim_Liste)->Min_Max();
        return fileLast();
    }
    Objet_Arc& lastArc() { return dynamic_cast<Objet_Arc&>(last()); }
};

} // namespace

// The worked example: a press on the right half of the horizontal line and a release on the
// upper half of the vertical one measure from 0 to 270 degrees (y grows downwards).
TEST_F(AngularDimension, TheDimensionArcSpansTheRaysClickedOn)
{
    cross();
    const int64_t before = w->Dim_Liste;
    ASSERT_TRUE(setUp(1, { 80, 50 }, 2, { 50, 20 }));
    ASSERT_EQ(w->Dim_Liste, before + 1);
    Objet_Arc& arc = lastArc();
    EXPECT_EQ(arc.LPointsX(0), 50);
    EXPECT_EQ(arc.LPointsY(0), 50);
    EXPECT_DOUBLE_EQ(arc.LPointsX(1), 30);
    EXPECT_DOUBLE_EQ(arc.LPointsY(2), 30);
    EXPECT_NEAR(arc.LPointsY(1), 0, 1e-9);
    EXPECT_NEAR(arc.LPointsX(2), 270, 1e-9);
    EXPECT_EQ(arc.CLine, 7);
    EXPECT_EQ(arc.Ep_Trait, style().Cote_LineSize);
    EXPECT_FALSE(arc.isSelected);
    ASSERT_TRUE(arc.FlecheD());
    ASSERT_TRUE(arc.FlecheF());
    EXPECT_EQ(arc.FlecheD()->Type, style().Cote_Fleche->Type);
    EXPECT_EQ(arc.FlecheF()->Longueur1, style().Cote_Fleche->Longueur1);
    EXPECT_NEAR(Geometrie::Angle1_CoteAng, 0, 1e-9);
    EXPECT_NEAR(Geometrie::Angle2_CoteAng, 270, 1e-9);
    EXPECT_EQ(Geometrie::X_Sommet_CoteAng, 50);
    EXPECT_EQ(Geometrie::Y_Sommet_CoteAng, 50);
    // The palette has its own heads back.
    EXPECT_EQ(Module1::Palette_Attributs->ArrowBegin->Type, 3);
    EXPECT_EQ(Module1::Palette_Attributs->ArrowEnd->Type, 0);
    EXPECT_EQ(ui->beepCount(), 0);

    // Pressing on the other half of the first line measures the supplementary angle.
    ASSERT_TRUE(setUp(1, { 20, 50 }, 2, { 50, 20 }));
    EXPECT_NEAR(Geometrie::Angle1_CoteAng, 180, 1e-9);
    EXPECT_NEAR(lastArc().LPointsX(2), 90, 1e-9);
}

// Sides of rectangles and segments of polygons are picked within the handle size plus two
// pixels of the click, at the zoom of the view.
TEST_F(AngularDimension, SidesAndSegmentsArePickedNearTheClick)
{
    w->Add_Rect(100, 100, 200, 160, 1, 7, 0, false, 100, 100);
    const int64_t rect = fileLast();
    ASSERT_TRUE(setUp(rect, { 150, 102 }, rect, { 195, 130 }));
    EXPECT_NEAR(std::abs(Geometrie::Angle1_CoteAng - Geometrie::Angle2_CoteAng), 90, 1e-9);
    EXPECT_EQ(Geometrie::X_Sommet_CoteAng, 200);
    EXPECT_EQ(Geometrie::Y_Sommet_CoteAng, 100);

    // 9 units off the side: picked at zoom 1 (tolerance 10), not at zoom 2 (tolerance 5).
    const int64_t beeps = ui->beepCount();
    ASSERT_TRUE(setUp(rect, { 150, 109 }, rect, { 195, 130 }));
    w->Coef_Zoom = 2;
    EXPECT_FALSE(setUp(rect, { 150, 109 }, rect, { 195, 130 }));
    EXPECT_EQ(ui->beepCount(), beeps + 2);
    w->Coef_Zoom = 1;

    const int64_t poly = filePolygon({ { 300, 300 }, { 400, 300 }, { 400, 380 } });
    const int64_t line = fileLine(300, 250, 420, 250);
    ASSERT_TRUE(setUp(poly, { 400, 340 }, line, { 410, 250 }));
    EXPECT_EQ(Geometrie::X_Sommet_CoteAng, 400);
    EXPECT_EQ(Geometrie::Y_Sommet_CoteAng, 250);
}

// Every refusal beeps twice and adds nothing.
TEST_F(AngularDimension, RefusalsBeepTwiceAndAddNothing)
{
    w->Add_Rect(100, 100, 200, 160, 1, 7, 0, false, 100, 100);
    const int64_t rect = fileLast();
    const int64_t poly = filePolygon({ { 300, 300 }, { 400, 300 }, { 400, 380 } });
    const int64_t line = fileLine(500, 0, 500, 400);
    const int64_t parallel = fileLine(520, 0, 520, 400);
    w->Add_Oval(600, 0, 700, 100, 1, 7, 0, false, 100, 100);
    const int64_t oval = fileLast();
    const int64_t fullCircle = fileArc(800, 100, 50, 50, 0, 360);
    struct Refusal {
        const char* what;
        int64_t first;
        QPointF p1;
        int64_t second;
        QPointF p2;
    };
    const Refusal refusals[] = {
        { "press and release on the same side", rect, { 130, 100 }, rect, { 170, 100 } },
        { "near the closing segment of a polygon only", poly, { 350, 340 }, line, { 500, 200 } },
        { "an oval under the press", oval, { 600, 50 }, line, { 500, 200 } },
        { "nothing under the press", 0, { 10, 10 }, line, { 500, 200 } },
        { "parallel lines", line, { 500, 100 }, parallel, { 520, 300 } },
        { "an arc of a whole turn", 0, { 0, 0 }, fullCircle, { 850, 100 } },
    };
    const int64_t count = w->Dim_Liste;
    for (const Refusal& r : refusals) {
        const int64_t beeps = ui->beepCount();
        EXPECT_FALSE(setUp(r.first, r.p1, r.second, r.p2)) << r.what;
        EXPECT_EQ(ui->beepCount(), beeps + 2) << r.what;
        EXPECT_EQ(w->Dim_Liste, count) << r.what;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// An arc is measured between the radii to its ends, whatever lies under the press; on an
// ellipse the radii run to the true end points.
TEST_F(AngularDimension, AnArcIsMeasuredBetweenItsEnds)
{
    const int64_t arc = fileArc(100, 100, 40, 40, 0, 90);
    ASSERT_TRUE(setUp(0, { 0, 0 }, arc, { 160, 100 }));
    EXPECT_NEAR(Geometrie::Angle1_CoteAng, 0, 1e-9);
    EXPECT_NEAR(Geometrie::Angle2_CoteAng, 90, 1e-9);
    EXPECT_DOUBLE_EQ(lastArc().LPointsX(1), 60);
    // The extension lines run to the measured arc's end points.
    EXPECT_NEAR(Geometrie::X1_CoteAng, 140, 1e-9);
    EXPECT_NEAR(Geometrie::Y1_CoteAng, 100, 1e-9);
    EXPECT_EQ(Geometrie::X1_CoteAng, Geometrie::X2_CoteAng);
    EXPECT_NEAR(Geometrie::X3_CoteAng, 100, 1e-9);
    EXPECT_NEAR(Geometrie::Y3_CoteAng, 140, 1e-9);

    const int64_t ellipse = fileArc(300, 100, 40, 20, 0, 45);
    ASSERT_TRUE(setUp(0, { 0, 0 }, ellipse, { 360, 100 }));
    EXPECT_NEAR(Geometrie::Angle2_CoteAng, 45, 1e-6);
}

// An error while the palette holds the style's heads gives the user's heads back: the set-up
// fails, reported, and adds nothing.
TEST_F(AngularDimension, AnErrorGivesThePaletteItsHeadsBack)
{
    cross();
    const vk::Ref<TArrow> end = Module1::Palette_Attributs->ArrowEnd;
    Module1::Palette_Attributs->ArrowEnd = nullptr;
    const int64_t before = w->Dim_Liste;
    EXPECT_FALSE(setUp(1, { 80, 50 }, 2, { 50, 20 }));
    Module1::Palette_Attributs->ArrowEnd = end;
    EXPECT_EQ(w->Dim_Liste, before);
    EXPECT_EQ(errors, QStringList { QStringLiteral("WDessin:DoToolCotation_Angulaire") });
    EXPECT_EQ(Module1::Palette_Attributs->ArrowBegin->Type, 3);
    EXPECT_EQ(Module1::Palette_Attributs->ArrowBegin->Longueur1, 7);
}

// The preview gives the arc the cursor's distance as radius and the sweep, from the first ray
// to the second, that passes the cursor's side.
TEST_F(AngularDimension, ThePreviewReshapesTheArcAtTheCursor)
{
    cross();
    ASSERT_TRUE(setUp(1, { 80, 50 }, 2, { 50, 20 }));
    struct Shape {
        QPointF cursor;
        double sweep;
        double radius;
    };
    const Shape shapes[] = {
        { { 70, 30 }, -90, 28.2842712 },
        { { 30, 70 }, 270, 28.2842712 },
        // 0.005 radian past the first ray, outside the range: still inside.
        { { 50 + 40 * std::cos(-0.005), 50 + 40 * std::sin(-0.005) }, 270, 40 },
        { { 50 + 40 * std::cos(-0.02), 50 + 40 * std::sin(-0.02) }, -90, 40 },
    };
    for (const Shape& s : shapes) {
        RecordingGraphics r;
        w->Dessine_Cote_Angulaire_Temp(r.g(), s.cursor.x(), s.cursor.y());
        EXPECT_NEAR(lastArc().LPointsX(2), s.sweep, 1e-9) << s.cursor.x() << ", " << s.cursor.y();
        EXPECT_NEAR(lastArc().LPointsX(1), s.radius, 1e-6);
        EXPECT_NEAR(lastArc().LPointsY(2), s.radius, 1e-6);
        EXPECT_NEAR(lastArc().LPointsY(1), 0, 1e-9);
        EXPECT_GE(r.paths() + static_cast<int>(r.segments().size()), 1) << "the arc draws itself";
    }
    // For 100 and 30 degrees the sweeps are -70 inside and 290 outside.
    Geometrie::Angle1_CoteAng = 100;
    Geometrie::Angle2_CoteAng = 30;
    RecordingGraphics r;
    w->Dessine_Cote_Angulaire_Temp(r.g(), 50 + 10 * std::cos(1.0), 50 + 10 * std::sin(1.0));
    EXPECT_NEAR(lastArc().LPointsX(2), -70, 1e-9);
    w->Dessine_Cote_Angulaire_Temp(r.g(), 50 + 10 * std::cos(3.0), 50 + 10 * std::sin(3.0));
    EXPECT_NEAR(lastArc().LPointsX(2), 290, 1e-9);
}

// Arc ends on their lines get no extension line; ends beyond the lines get one that starts L1
// outside the arc and runs inwards, the fixed length or to L3 before the nearer end.
TEST_F(AngularDimension, ExtensionLinesRunFromTheArcEndsToTheLines)
{
    cross();
    ASSERT_TRUE(setUp(1, { 80, 50 }, 2, { 50, 20 }));
    auto extensions = [&](QPointF cursor) {
        RecordingGraphics r;
        w->Dessine_Cote_Angulaire_Temp(r.g(), cursor.x(), cursor.y());
        // The arc's own drawing comes first; the extension lines are the last segments.
        std::vector<QLineF> drawn = lines(r);
        return drawn;
    };
    auto lastOf = [](std::vector<QLineF> drawn, size_t n) {
        return std::vector<QLineF>(
            drawn.end() - static_cast<std::ptrdiff_t>(std::min(n, drawn.size())), drawn.end());
    };
    const size_t onTheLines = extensions({ 70, 30 }).size();

    const QPointF far(50 + 80 * std::cos(-M_PI / 4), 50 + 80 * std::sin(-M_PI / 4));
    style().Cote_L2Fixed = true; // L1 5, L2 15
    std::vector<QLineF> fixed = extensions(far);
    EXPECT_EQ(fixed.size(), onTheLines + 2);
    EXPECT_TRUE(sameLines(lastOf(fixed, 2), { { 135, 50, 115, 50 }, { 50, -35, 50, -15 } }, 1e-9));

    style().Cote_L2Fixed = false;
    style().Cote_L3 = 2;
    EXPECT_TRUE(sameLines(lastOf(extensions(far), 2), { { 135, 50, 102, 50 }, { 50, -35, 50, -2 } }, 1e-9));
}
