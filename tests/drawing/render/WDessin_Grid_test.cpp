// The grid and the page breaks in the cached picture, and the snap lattice.

#include "drawing/SceneTestSupport.h"

#include <cmath>

using scenetest::SceneTest;

namespace {

class Grid : public SceneTest {
protected:
    Grid()
    {
        w->w_Data_Prefs->fl_Grid_visible = true;
        w->w_Data_Prefs->fl_Grid_dotted = false;
        w->w_Data_Prefs->grid_X = 50;
        w->w_Data_Prefs->grid_Y = 50;
        w->w_Data_Prefs->grid_Divisions = 2;
    }

    // Whether the picture holds anything at column x (or the column before it) on row y.
    // Settings are no part of the picture's key: each look rebuilds it.
    bool inkAt(int x, int y)
    {
        w->WP_Coef_Zoom = -1;
        paint();
        const QImage picture = w->WPict->image();
        return picture.pixelColor(x, y).alpha() > 0 || picture.pixelColor(x - 1, y).alpha() > 0;
    }

    // The columns of row y that hold something, left to right.
    std::vector<int> inkedColumns(int y, int until)
    {
        w->WP_Coef_Zoom = -1;
        paint();
        const QImage picture = w->WPict->image();
        std::vector<int> columns;
        for (int x = 0; x <= until; ++x) {
            if (picture.pixelColor(x, y).alpha() > 0 && (columns.empty() || columns.back() < x - 1))
                columns.push_back(x);
        }
        return columns;
    }
};

} // namespace

TEST_F(Grid, MajorLinesPassThroughTheUserOriginAtEveryScroll)
{
    // Solid major lines every 50 pixels; the dashed division lines are drawn at row 0.
    EXPECT_EQ(inkedColumns(7, 160), (std::vector<int> { 0, 50, 100, 150 }));
    w->dx_origine = 10;
    w->deltax = -5;
    EXPECT_EQ(inkedColumns(7, 160), (std::vector<int> { 5, 55, 105, 155 }));
}

TEST_F(Grid, DivisionLinesAreDashedAndDroppedWhenTooDense)
{
    // Division line at 25: dashes of 2 with gaps of 10, from the top.
    EXPECT_TRUE(inkAt(25, 73));
    EXPECT_FALSE(inkAt(25, 78));
    EXPECT_TRUE(inkAt(25, 85));
    const struct {
        const char* name;
        int64_t divisions;
        double gridY;
        bool divisionShown;
    } cases[] = {
        { "a division of exactly 10", 5, 50, true },
        { "one axis below 10", 4, 30, false },
        { "no divisions", 0, 50, false },
        { "one division", 1, 50, false },
        { "negative", -3, 50, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->w_Data_Prefs->grid_Divisions = c.divisions;
        w->w_Data_Prefs->grid_Y = c.gridY;
        const int division = c.divisions >= 2 ? static_cast<int>(50 / c.divisions) : 25;
        EXPECT_EQ(inkAt(division, 73), c.divisionShown);
        EXPECT_TRUE(inkAt(50, 7)); // major lines still drawn
    }
}

TEST_F(Grid, ASpacingBelowThirtyPixelsDrawsNoGridAtAll)
{
    w->w_Data_Prefs->grid_X = 29.9;
    w->w_Data_Prefs->grid_Y = 100;
    EXPECT_TRUE(inkedColumns(7, 300).empty());
    EXPECT_FALSE(inkAt(5, 100)); // not even the horizontal lines
    w->w_Data_Prefs->grid_X = 30;
    EXPECT_TRUE(inkAt(30, 7));
}

TEST_F(Grid, DottedMajorLinesAndTheIsometricGrid)
{
    w->w_Data_Prefs->fl_Grid_dotted = true;
    w->w_Data_Prefs->grid_Divisions = 0;
    EXPECT_TRUE(inkAt(50, 2));
    EXPECT_FALSE(inkAt(50, 10)); // 5 drawn, 20 blank

    w->w_Data_Prefs->fl_Grid_dotted = false;
    w->w_Data_Prefs->fl_Grid_Isometric = true;
    w->w_Data_Prefs->grid_X = 10;
    w->w_Data_Prefs->grid_Y = 10;
    w->Coef_Zoom = 5;
    // Vertical lines 43.30 pixels apart; slanted lines instead of horizontal ones.
    const std::vector<int> columns = inkedColumns(300, 140);
    ASSERT_GE(columns.size(), 2u);
    EXPECT_TRUE(inkAt(0, 300));
    EXPECT_TRUE(inkAt(43, 300) || inkAt(44, 300));
    EXPECT_TRUE(inkAt(86, 300) || inkAt(87, 300));
}

TEST_F(Grid, PageBreaksFollowThePagesAndTheDrawingArea)
{
    w->w_Data_Prefs->fl_Grid_visible = false;
    w->w_Data_Prefs->fl_DessinePage = true;
    w->PageH = 1000;
    w->Hauteur_Dessin_initiale = 400;
    const struct {
        double pageW;
        int64_t width;
        std::vector<int> columns;
    } cases[] = {
        { 100, 200, { 0, 99, 199 } },
        { 100, 250, { 0, 99, 199, 249 } },
        { 100.25, 201, { 0, 99, 200 } }, // the boundary at 200.5 lies within a unit of the edge
        { 300, 250, { 0, 249 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        w->PageW = c.pageW;
        w->Largeur_Dessin_initiale = c.width;
        w->UpDate_Dim_Dessin();
        EXPECT_EQ(inkedColumns(200, 400), c.columns);
    }
}

TEST_F(Grid, WithoutAPageSizeTheAreaIsOneRectangleAtThePicturesCorner)
{
    w->w_Data_Prefs->fl_Grid_visible = false;
    w->w_Data_Prefs->fl_DessinePage = true;
    w->PageW = 0;
    w->PageH = 0;
    w->Largeur_Dessin_initiale = 100;
    w->Hauteur_Dessin_initiale = 50;
    w->Coef_Zoom = 3;
    w->deltax = -500;
    EXPECT_EQ(inkedColumns(20, 300), (std::vector<int> { 0, 98 }));
    w->Largeur_Dessin_initiale = 0;
    EXPECT_TRUE(inkedColumns(20, 300).empty());
}

TEST_F(Grid, TheLibraryDrawingShowsNeitherGridNorPages)
{
    w->w_Data_Prefs->fl_DessinePage = true;
    w->Largeur_Dessin_initiale = 100;
    w->Hauteur_Dessin_initiale = 50;
    Module1::Fl_Library_Drawing = true;
    const vk::Ref<WDessin> library = Module1::New_Dessin(false, true);
    Module1::Fl_Library_Drawing = false;
    library->Canvas1->setGeometry(0, 0, 200, 200);
    library->DoResized(false);
    library->w_Data_Prefs->fl_Grid_visible = true;
    library->w_Data_Prefs->grid_X = 50;
    library->w_Data_Prefs->grid_Y = 50;
    library->Dessine_NoSelected();
    EXPECT_EQ(library->WPict->image().pixelColor(50, 7).alpha(), 0);
    library->close();
}

// ---- Snap lattice

// The lattice runs through the user origin, in drawing units, wherever the view is scrolled:
// an origin and a scroll that are no multiple of the step tell each axis's terms apart.
TEST_F(Grid, TheCursorSnapsToTheLatticeThroughTheUserOrigin)
{
    const struct {
        const char* name;
        double step;
        bool isometric;
        int64_t tool;
        bool toggle;
        double originX, originY; // the user origin
        double deltaX, deltaY; // view units = drawing units + delta
        double x, y;
        double expectedX, expectedY;
    } cases[] = {
        { "origin x 10, step 5", 5, false, 0, true, 10, 0, -100, 0, 17.4, 3, 15, 5 },
        { "isometric step 10", 10, true, 0, true, 10, 0, -100, 0, 9, 4, 10, 5 },
        { "isometric, next column", 10, true, 0, true, 10, 0, -100, 0, 15, 1, 18.660254037844386, 0 },
        { "step 0", 0, false, 0, true, 10, 0, -100, 0, 1.23456, 0.0004, 1.235, 0 },
        { "scissors", 5, false, 38, true, 10, 0, -100, 0, 17.4, 3, 17.4, 3 },
        { "text with line", 5, false, 16, true, 10, 0, -100, 0, 17.4, 3, 15, 5 },
        { "cut lines", 5, false, 8, true, 10, 0, -100, 0, 17.4, 3, 17.4, 3 },
        { "grid snap off", 5, false, 0, false, 10, 0, -100, 0, 17.4, 3, 17.4, 3 },
        { "origin y 3, scrolled down", 5, false, 0, true, 0, 3, 0, -42, 17.4, 17.4, 15, 18 },
        { "origin and scroll on both axes", 5, false, 0, true, 3, 1, -42, -31, 17.4, 17.4, 18, 16 },
        { "isometric, origin y 2, scrolled down", 10, true, 0, true, 0, 2, 0, -31, 0, 9, 0, 7 },
        { "scrolled up and left", 5, false, 0, true, -1, -2, 23, 37, -8.4, 4.4, -6, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->w_Data_Prefs->pas_Grille = c.step;
        w->w_Data_Prefs->fl_Grid_Isometric = c.isometric;
        Module1::Palette_Outils->Tool_Selected = c.tool;
        Module1::Fl_Attir_Grille = c.toggle;
        w->dx_origine = c.originX;
        w->dy_origine = c.originY;
        w->deltax = c.deltaX;
        w->deltay = c.deltaY;
        Geometrie::X_Curseur = c.x + w->deltax;
        Geometrie::Y_Curseur = c.y + w->deltay;
        w->Attirance_Grille();
        EXPECT_NEAR(Geometrie::X_Curseur - w->deltax, c.expectedX, 1e-9);
        EXPECT_NEAR(Geometrie::Y_Curseur - w->deltay, c.expectedY, 1e-9);
    }
}
