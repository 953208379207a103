// The edit palette on a real window: what a user types into its fields and applies with Return,
// the keys it hands to the drawing, the counter and stepping buttons, the centre switch and its
// picture, the point arrows and point buttons, the layer button, clearing, folding and closing.

#include "drawing/attributes/EditPaletteTestSupport.h"

#include "common/Module1_Entry.h"
#include "model/pointlists/Objet_Bezier.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/snap/Attir_Palette.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/ScriptedUi.h"
#include "support/ManualClock.h"

#include <QCloseEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

namespace {

using edittest::EditPaletteTest;

// Entries typed into the x2 field of a line from (0, 0) to (20, 0), each applied with Return
// from x2 = 20: relative and absolute entries, expressions, an empty field, and a division by
// zero, which gives no value: it is named with the beep and nothing is applied, instead of an
// infinite coordinate stored, and the entry stays to be mended. The rows show the line's new
// values at once, as showing the line again would.
TEST_F(EditPaletteTest, ReturnAppliesEachEntryAgainstTheShownValue)
{
    const auto l = shown(line(0, 0, 20, 0));
    const struct {
        const char* entry;
        double x2;
        int64_t beeps;
    } cases[] = { { "+10", 30, 0 }, { "-10", 10, 0 }, { "*2", 40, 0 }, { "/4", 5, 0 }, { "*2+1", 41, 0 },
        { "=-5", -5, 0 }, { "-5", 15, 0 }, { "+(2+3)*4", 40, 0 }, { "*0.5", 10, 0 }, { "", 20, 0 },
        { "/0", 20, 1 }, { "1/0", 20, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        l->LPointsX(1) = 20;
        w->Update_Num_Displayed(0);
        pal().EditField8.Text = QStringLiteral("1");
        pal().EditField1.Text = QString();
        pal().EditField3.Text = QString();
        const int64_t snapshots = w->Array_UndoData.Count();
        const int64_t beeps = ui->beepCount();
        const qsizetype asked = ui->requests().size();
        type(pal().EditField3, QString::fromUtf8(c.entry));
        EXPECT_DOUBLE_EQ(l->LPointsX(1), c.x2);
        const QStringList atOnce = shownValues();
        w->Update_Num_Displayed(0);
        EXPECT_EQ(atOnce, shownValues());
        EXPECT_EQ(ui->beepCount() - beeps, c.beeps);
        const bool refused = c.beeps != 0;
        ASSERT_EQ(ui->requests().size(), asked + (refused ? 1 : 0));
        if (refused) {
            EXPECT_EQ(ui->requests().back().message.Message,
                QStringLiteral(
                    "The field \u201Cx2\u201D must hold one number, not \u201C%1\u201D: it keeps its value.")
                    .arg(QString::fromUtf8(c.entry)));
        }
        // An empty field, or one refused, applies nothing, so no snapshot is taken.
        EXPECT_EQ(w->Array_UndoData.Count() - snapshots, c.entry[0] && !refused ? 1 : 0);
        EXPECT_EQ(pal().EditField3.Text.value(), refused ? QString::fromUtf8(c.entry) : QString());
        for (const cTextField_w_Drop* f : { &pal().EditField1, &pal().EditField9 })
            EXPECT_TRUE(f->Text.isEmpty());
        EXPECT_EQ(pal().EditField8.Text.value(), QStringLiteral("1"));
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// Lengths and scales computed in floating point reach the palette as a person reads them: a
// 50 mm line (141.73228346456696 points, 50.00000000000001 mm once converted back) shows 50
// with the drawing's decimals, a length far from the origin shows no digit beyond the 15 a
// double holds, and a scale computed as 0.1 * 3 shows "0.3" in the scale field.
TEST_F(EditPaletteTest, ComputedLengthsAndScalesShowNoFloatNoise)
{
    Data_Prefs& prefs = *w->w_Data_Prefs;
    prefs.unite = 1000;
    prefs.nb_virgule = 6;
    const double pointsPerMillimetre = Module1::Points_Par_Metre / 1000;
    const auto l = shown(line(0, 0, 50 * pointsPerMillimetre, 0));
    EXPECT_EQ(pal().Label10.Text.value(), QStringLiteral("50.000000")); // x2
    EXPECT_EQ(pal().Label14.Text.value(), QStringLiteral("50.000000")); // L
    EXPECT_EQ(pal().EditField8.Text.value(), QStringLiteral("1"));

    l->LPointsX(1) = 1.5e10 * pointsPerMillimetre; // 15000000000.000002 mm
    l->Ech_Obj = 0.1 * 3;
    w->Update_Num_Displayed(0);
    EXPECT_EQ(pal().Label10.Text.value(), QStringLiteral("4500000000.000000")); // at 1 : 0.3
    EXPECT_EQ(pal().EditField8.Text.value(), QStringLiteral("0.3"));

    // Return with nothing typed leaves the object's scale as it was.
    pal().setFocus();
    QTest::keyClick(&pal(), Qt::Key_Return);
    EXPECT_EQ(l->Ech_Obj, 0.1 * 3);
}

TEST_F(EditPaletteTest, UndoTakesBackAnAppliedValue)
{
    shown(line(0, 0, 20, 0));
    w->Reset_UndoData();
    type(pal().EditField3, QStringLiteral("+10"));
    const int64_t index = w->Liste_Objet.LastIndex();
    EXPECT_EQ(w->Liste_Objet(index)->LPointsX(1), 30);
    w->_EditUndo_Action();
    EXPECT_EQ(w->Liste_Objet(index)->LPointsX(1), 20);
}

TEST_F(EditPaletteTest, ShowsALineAndSwitchesToItsCentre)
{
    shown(line(0, 0, 20, 0));
    EXPECT_EQ(pal().Label15.Text.value(), QStringLiteral("Line"));
    EXPECT_EQ(pal().Label16.Text.value(), QStringLiteral("1/1"));
    EXPECT_EQ(rowNames(), QStringList({ "x1 =", "y1 =", "x2 =", "y2 =", "dx =", "dy =", "L =", "A =" }));
    EXPECT_EQ(pal().Width, 152);
    EXPECT_FALSE(pal().BevelButton3.Visible);
    EXPECT_FALSE(pal().BevelButton4.Visible);
    EXPECT_FALSE(pal().Canvas2.isHidden());

    QTest::mouseClick(&pal().Canvas2, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(Module1::Fl_Edit_Centre);
    EXPECT_EQ(rowNames().mid(0, 4), QStringList({ "xc =", "yc =", "", "" }));
    EXPECT_TRUE(pal().Label10.Text.isEmpty());
    EXPECT_FALSE(pal().EditField3.Visible);
    EXPECT_FALSE(pal().EditField4.Visible);

    // The picture: a diagonal and one 4 x 4 square at the centre, no end squares.
    QImage image(29, 19, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        vk::Graphics g(&image);
        pal().Canvas2_Paint(g);
    }
    EXPECT_EQ(image.pixelColor(14, 9), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(12, 7), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(21, 13), QColor(Qt::white)); // on the diagonal
    EXPECT_EQ(image.pixelColor(0, 3), QColor(Qt::white)); // no end square at the top left

    QTest::mouseClick(&pal().Canvas2, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(Module1::Fl_Edit_Centre);
    EXPECT_EQ(rowNames().mid(0, 4), QStringList({ "x1 =", "y1 =", "x2 =", "y2 =" }));
    EXPECT_TRUE(pal().EditField3.Visible);
}

TEST_F(EditPaletteTest, CounterAndStepButtonsWalkTheSelection)
{
    const auto first = shown(line(0, 0, 20, 0));
    shown(rect(0, 0, 10, 5));
    EXPECT_EQ(pal().Label16.Text.value(), QStringLiteral("2/2"));
    EXPECT_TRUE(pal().BevelButton3.Visible);
    EXPECT_TRUE(pal().BevelButton4.Visible);

    QTest::mouseClick(&pal().BevelButton4, Qt::LeftButton);
    EXPECT_EQ(pal().Label16.Text.value(), QStringLiteral("1/2"));
    EXPECT_EQ(pal().Label15.Text.value(), QStringLiteral("Line"));
    QTest::mouseClick(&pal().BevelButton3, Qt::LeftButton);
    EXPECT_EQ(pal().Label16.Text.value(), QStringLiteral("2/2"));
    EXPECT_EQ(pal().Label15.Text.value(), QStringLiteral("Rectangle"));

    shown(polygon({ 0, 10, 10, 0 }, { 0, 0, 10, 10 }));
    EXPECT_EQ(pal().Width, 172);
    EXPECT_TRUE(pal().UpDownArrows1.Visible);
    EXPECT_TRUE(pal().BevelButton1.Visible);
    EXPECT_TRUE(pal().BevelButton2.Visible);
    (void)first;
}

// The arrows visit every point, from wherever they start, and wrap only past the last point
// (up) or the first (down).
TEST_F(EditPaletteTest, ArrowsStepThroughPointsAndWrap)
{
    const auto walk = [](int64_t start, QWidget* arrow, int clicks) {
        pal().SegmentEdit = start;
        std::vector<int64_t> visited { start };
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseClick(arrow, Qt::LeftButton);
            visited.push_back(pal().SegmentEdit);
        }
        return visited;
    };
    QWidget* up = pal().UpDownArrows1.Up();
    QWidget* down = pal().UpDownArrows1.Down();

    shown(polygon({ 0, 10, 10, 0 }, { 0, 0, 10, 10 })); // points 0 to 3
    EXPECT_EQ(walk(1, up, 3), (std::vector<int64_t> { 1, 2, 3, 1 }));
    EXPECT_EQ(walk(2, up, 2), (std::vector<int64_t> { 2, 3, 1 }));
    EXPECT_EQ(walk(2, down, 2), (std::vector<int64_t> { 2, 1, 3 }));
    walk(3, up, 1);
    EXPECT_EQ(rowNames().mid(0, 4), QStringList({ "x1 =", "y1 =", "x2 =", "y2 =" }));
    walk(1, down, 1);
    EXPECT_EQ(rowNames().mid(0, 4), QStringList({ "x3 =", "y3 =", "x4 =", "y4 =" }));

    // A Bezier curve of three anchors: control points 0 to 8, anchors at 1, 4 and 7.
    auto curve = std::make_shared<Objet_Bezier>();
    curve->Constructor(nullptr);
    for (int i = 0; i <= 8; ++i) {
        curve->mPtsX.Append(i * 10.0);
        curve->mPtsY.Append(i % 3 * 5.0);
    }
    curve->LPointsX = curve->mPtsX.Clone();
    curve->LPointsY = curve->mPtsY.Clone();
    shown(curve);
    EXPECT_EQ(pal().SegmentEdit, 1);
    EXPECT_EQ(walk(1, up, 3), (std::vector<int64_t> { 1, 4, 7, 1 }));
    EXPECT_EQ(walk(4, up, 2), (std::vector<int64_t> { 4, 7, 1 }));
    EXPECT_EQ(walk(4, down, 2), (std::vector<int64_t> { 4, 1, 7 }));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

TEST_F(EditPaletteTest, PointButtonsDeleteAPointButKeepTwo)
{
    const auto p = shown(polygon({ 0, 10, 20 }, { 0, 5, 0 }));
    int64_t snapshots = w->Array_UndoData.Count();
    QTest::mouseClick(&pal().BevelButton1, Qt::LeftButton);
    EXPECT_EQ(seltest::valeurs(p->LPointsX), (std::vector<double> { 10, 20 }));
    EXPECT_EQ(seltest::valeurs(p->LPointsY), (std::vector<double> { 5, 0 }));
    EXPECT_EQ(w->Array_UndoData.Count() - snapshots, 1);
    EXPECT_EQ(ui->beepCount(), 0);

    snapshots = w->Array_UndoData.Count();
    QTest::mouseClick(&pal().BevelButton2, Qt::LeftButton);
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(p->LPointsX.Count(), 2);
    EXPECT_EQ(w->Array_UndoData.Count(), snapshots);

    // The second button after the last point went: the shown segment's second point goes,
    // never a point past the end.
    const auto q = shown(polygon({ 0, 10, 20, 30 }, { 0, 0, 0, 0 }));
    pal().SegmentEdit = 3;
    QTest::mouseClick(&pal().BevelButton2, Qt::LeftButton);
    QTest::mouseClick(&pal().BevelButton2, Qt::LeftButton);
    EXPECT_EQ(seltest::valeurs(q->LPointsX), (std::vector<double> { 0, 10 }));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

TEST_F(EditPaletteTest, LayerButtonActivatesTheShownObjectsLayer)
{
    layer().NameLayer = QStringLiteral("Walls");
    shown(line(0, 0, 20, 0), w->Tab_Layers.LastIndex());
    EXPECT_EQ(pal().LayerButton.Caption.value(), QStringLiteral("Walls"));
    EXPECT_TRUE(pal().LayerButton.Enabled);
    QTest::mouseClick(&pal().LayerButton, Qt::LeftButton);
    EXPECT_EQ(w->Actif_Layer, w->Tab_Layers.LastIndex());
    EXPECT_FALSE(pal().LayerButton.Enabled);
}

// Letters go to the drawing with a drawing open and are typed without one; editing keys and
// the characters of numbers and expressions are always the field's.
TEST_F(EditPaletteTest, FieldKeepsNumberKeysAndHandsTheRestToTheDrawing)
{
    shown(line(0, 0, 20, 0));
    cTextField_w_Drop& f = pal().EditField1;
    f.setFocus();
    Module1::Palette_Attir = vk::Ref<Attir_Palette>::make();
    const bool ends = Module1::Fl_Attir_Extremite;
    QTest::keyClicks(&f, QStringLiteral("1 2e"));
    EXPECT_EQ(f.Text.value(), QStringLiteral("1 2"));
    EXPECT_NE(Module1::Fl_Attir_Extremite, ends) << "the letter reached the drawing's keyboard";
    QTest::keyClick(&f, Qt::Key_Left);
    QTest::keyClick(&f, Qt::Key_Backspace);
    EXPECT_EQ(f.Text.value(), QStringLiteral("12"));

    // With no drawing open a letter is typed and Return applies nothing.
    const vk::Ref<WDessin> held = Module1::Dessin_Courant;
    Module1::Dessin_Courant = nullptr;
    f.Text = QString();
    QTest::keyClicks(&f, QStringLiteral("x"));
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.Text.value(), QStringLiteral("x"));
    Module1::Dessin_Courant = held;

    // With no field focused, a key pressed in the palette goes to the drawing.
    pal().Fl_AsFocus = false;
    const bool now = Module1::Fl_Attir_Extremite;
    EXPECT_TRUE(pal().Event_KeyDown(QStringLiteral("e")));
    EXPECT_NE(Module1::Fl_Attir_Extremite, now);
    Module1::Fl_Attir_Extremite = ends;
    Module1::Palette_Attir = nullptr;
}

TEST_F(EditPaletteTest, DroppedTextReplacesTheField)
{
    cTextField_w_Drop& f = pal().EditField2;
    f.Text = QStringLiteral("old");
    QMimeData data;
    data.setText(QStringLiteral("abc"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &drop);
    EXPECT_EQ(f.Text.value(), QStringLiteral("abc"));
    EXPECT_EQ(f.cursorPosition(), 3);
}

// The program writing the shown object's scale never marks it edited, so Return with no row
// filled changes no object's scale; a scale the user types goes to every selected object.
TEST_F(EditPaletteTest, OnlyATypedScaleGoesToTheSelectedObjects)
{
    const auto a = shown(line(0, 0, 20, 0));
    const auto b = shown(line(0, 5, 20, 5));
    b->Ech_Obj = 3;
    w->Update_Num_Displayed(0);
    EXPECT_FALSE(pal().Fl_Echelle_Change);
    pal().setFocus();
    QTest::keyClick(&pal(), Qt::Key_Return);
    EXPECT_EQ(a->Ech_Obj, 1);
    EXPECT_EQ(b->Ech_Obj, 3);

    pal().EditField8.Text = QString();
    const int64_t snapshots = w->Array_UndoData.Count();
    type(pal().EditField8, QStringLiteral("50"));
    EXPECT_EQ(a->Ech_Obj, 50);
    EXPECT_EQ(b->Ech_Obj, 50);
    EXPECT_FALSE(pal().Fl_Echelle_Change);
    EXPECT_EQ(w->Array_UndoData.Count(), snapshots + 1) << "a new scale is recorded like any change";
}

// In a German locale the scale field reads and shows a decimal comma, as the program's other
// number fields do: "2,5" is 2.5 (not 2), "0,5" a scale (not an empty field), and the scale the
// palette shows reads back the same when values are applied with it.
TEST_F(EditPaletteTest, TheScaleFieldReadsTheUsersNotation)
{
    struct GermanLocale {
        GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~GermanLocale() { QLocale::setDefault(QLocale::c()); }
    } german;
    const auto a = shown(line(0, 0, 20, 0));
    const auto b = shown(line(0, 5, 20, 5));
    const struct {
        const char* typed;
        double scale;
        const char* shown;
    } cases[] = { { "2,5", 2.5, "2,5" }, { "0,5", 0.5, "0,5" }, { "2.5", 2.5, "2,5" },
        { "1,125", 1.125, "1,125" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->w_Data_Prefs->echelle = 1;
        a->Ech_Obj = b->Ech_Obj = 1;
        w->Update_Num_Displayed(0);
        pal().EditField8.Text = QString();
        type(pal().EditField8, QString::fromUtf8(c.typed));
        EXPECT_EQ(a->Ech_Obj, c.scale);
        EXPECT_EQ(b->Ech_Obj, c.scale);
        EXPECT_EQ(w->w_Data_Prefs->echelle, c.scale);
        w->Update_Num_Displayed(0);
        EXPECT_EQ(pal().EditField8.Text.value(), QString::fromUtf8(c.shown));

        // A value typed with the scale as shown keeps that scale.
        type(pal().EditField3, QStringLiteral("+10"));
        EXPECT_NE(a->LPointsX(1), 20);
        EXPECT_EQ(w->w_Data_Prefs->echelle, c.scale);
        EXPECT_EQ(pal().EditField8.Text.value(), QString::fromUtf8(c.shown));
        a->LPointsX(1) = 20;
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// The typed values go to the shown object and to every selected object of its kind: a Bezier
// curve counts as a polygon, but a shown Bezier curve is edited alone, and a picture is never
// edited with a rectangle.
TEST_F(EditPaletteTest, ValuesGoToTheSelectedObjectsOfTheShownKind)
{
    const auto bezier = [](double y) {
        auto b = std::make_shared<Objet_Bezier>();
        b->Constructor(nullptr);
        b->mPtsX = { 0, 0, 10, 20, 30, 30 };
        b->mPtsY = { y, y, y + 10, y + 10, y, y };
        b->CalculCubicBezier();
        b->Min_Max();
        return b;
    };
    const auto poly = [](double y) { return polygon({ 0, 10, 20 }, { y, y + 10, y }); };
    const struct {
        const char* what;
        std::vector<std::shared_ptr<Objet_Dessin>> others; // selected first
        std::shared_ptr<Objet_Dessin> displayed;
        std::vector<bool> othersChange;
    } cases[] = {
        { "a shown Bezier curve alone", { bezier(30), bezier(60), poly(90) }, bezier(0),
            { false, false, false } },
        { "a shown polygon with a Bezier curve", { bezier(30) }, poly(0), { true } },
        { "a shown rectangle and a picture", { std::make_shared<Objet_Picture>() }, rect(0, 0, 20, 20),
            { false } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->Deselect_All(false);
        std::vector<QString> before;
        for (const auto& o : c.others) {
            if (o->LPointsX.LastIndex() < 1)
                o->Constructor(nullptr);
            o->Ech_Obj = 1;
            add(o);
            w->Selectionne_Objet(w->Liste_Objet.LastIndex(), false);
            before.push_back(o->Return_As_String());
        }
        shown(c.displayed);
        const QString was = c.displayed->Return_As_String();
        pal().EditField8.Text = QStringLiteral("1");
        type(pal().EditField1, QStringLiteral("=5"));
        EXPECT_NE(c.displayed->Return_As_String(), was);
        for (size_t i = 0; i < c.others.size(); ++i)
            EXPECT_EQ(c.others[i]->Return_As_String() != before[i], c.othersChange[i]) << i;
    }
}

// Values typed while a click-click tool waits for its second click end the tool's step; the edit
// itself takes no undo snapshot then.
TEST_F(EditPaletteTest, ValuesTypedWhileAToolWaitsEndItsStep)
{
    const auto l = shown(line(0, 0, 20, 0));
    w->MMouseDown = 1;
    const int64_t snapshots = w->Array_UndoData.Count();
    pal().EditField8.Text = QStringLiteral("1");
    type(pal().EditField3, QStringLiteral("=30"));
    EXPECT_EQ(l->LPointsX(1), 30);
    EXPECT_NE(w->MMouseDown, 1);
    EXPECT_EQ(w->Array_UndoData.Count(), snapshots) << "the edit itself takes no snapshot";
}

// Clearing empties every row field, so that a value typed for one object is never applied to
// the next; the scale stays. Text typed with nothing shown applies nothing.
TEST_F(EditPaletteTest, ClearingEmptiesTheRowFieldsAndNothingShownAppliesNothing)
{
    shown(line(0, 0, 20, 0));
    pal().EditField9.Text = QStringLiteral("45");
    pal().EditField10.Text = QStringLiteral("7");
    pal().EditField8.Text = QStringLiteral("2");
    w->Deselect_All(true);
    EXPECT_TRUE(pal().EditField9.Text.isEmpty());
    EXPECT_TRUE(pal().EditField10.Text.isEmpty());
    EXPECT_TRUE(pal().Label16.Text.isEmpty());
    EXPECT_FALSE(pal().LayerButton.Enabled);
    EXPECT_EQ(pal().Type_LastObject, 0);

    const int64_t snapshots = w->Array_UndoData.Count();
    type(pal().EditField1, QStringLiteral("5"));
    EXPECT_EQ(w->Array_UndoData.Count(), snapshots);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

TEST_F(EditPaletteTest, FoldsAwayWhenNothingIsSelectedAndTheOptionIsOn)
{
    // Windows of earlier tests go first: their going clears the front drawing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Module1::Dessin_Courant = w;
    vktest::ManualClock clock;
    Module1::Gbl_Minimize_Delay = 10;
    pal().show();
    for (const bool retract : { false, true }) {
        SCOPED_TRACE(retract);
        Module1::Gbl_Data_Prefs->fl_auto_retractable = retract;
        pal().Height = 290;
        pal().Minimize(true);
        clock.advance(9);
        EXPECT_EQ(pal().Height, 290);
        clock.advance(1);
        EXPECT_EQ(pal().Height == 0, retract);
        // Folded, it folds no more: the timer stops.
        EXPECT_EQ(pal().TimerMinimize.isActive(), !retract);
        // Folded, it keeps its title bar on the screen: the window system still shows it.
        EXPECT_TRUE(pal().isVisible());
        EXPECT_FALSE(pal().testAttribute(Qt::WA_OutsideWSRange));
    }
    // While an object is selected the palette stays open.
    shown(line(0, 0, 20, 0));
    pal().Height = 290;
    pal().Minimize(true);
    clock.advance(60);
    EXPECT_EQ(pal().Height, 290);
}

// The close box only hides the palette and unchecks its Window-menu item; a close that comes
// with the quit (within 30 ticks of the last close confirmation) really closes it.
TEST_F(EditPaletteTest, CloseBoxOnlyHidesAndUnchecks)
{
    const int64_t saved = Module1::Quit_Ticks;
    Module1::Quit_Ticks = vk::Ticks() - 100;
    EXPECT_FALSE(pal().close());
    EXPECT_FALSE(pal().isVisible());
    EXPECT_FALSE(app.Menus->WindowsEdit->isChecked());

    pal().show();
    app.Menus->WindowsEdit->setChecked(true);
    Module1::Quit_Ticks = vk::Ticks();
    EXPECT_TRUE(pal().close());
    EXPECT_TRUE(app.Menus->WindowsEdit->isChecked());
    Module1::Quit_Ticks = saved;
}

} // namespace

namespace {

// The title names the drawing's unit when the drawing asks for it, and stays for a unit it
// does not know; a palette found off every screen comes back when activated; the opacity follows
// the mouse unless a file dialog is open.
TEST_F(EditPaletteTest, TitlePlaceAndOpacity)
{
    Data_Prefs& prefs = *w->w_Data_Prefs;
    prefs.fl_Affiche_Unite = true;
    for (const auto& [unit, title] : { std::pair { 1000.0, "Edit in mm" }, std::pair { -5.0, "Edit in inch" },
             std::pair { 7.0, "Edit in inch" } }) {
        prefs.unite = unit;
        pal().Event_Opening();
        EXPECT_EQ(pal().Title.value(), QString::fromUtf8(title)) << unit;
    }
    prefs.fl_Affiche_Unite = false;
    pal().Event_Opening();
    EXPECT_EQ(pal().Title.value(), QStringLiteral("Edit"));

    pal().move(-5000, -5000);
    pal().Event_Activated();
    EXPECT_EQ(pal().pos(), QPoint(66, 60));

    const bool hover = Module1::Fl_PaletteFocus;
    const double transparency = Module1::Gbl_Transparency;
    Module1::Gbl_Transparency = 0.5;
    pal().Event_MouseExit();
    EXPECT_NEAR(pal().windowOpacity(), 0.5, 0.01);
    pal().Event_MouseEnter();
    EXPECT_TRUE(pal().Fl_Mouse_In);
    EXPECT_EQ(pal().windowOpacity(), 1.0);
    Module1::Fl_PaletteFocus = false;
    pal().Event_MouseExit();
    EXPECT_TRUE(pal().Fl_Mouse_In);
    EXPECT_EQ(pal().windowOpacity(), 1.0);
    Module1::Fl_PaletteFocus = hover;
    Module1::Gbl_Transparency = transparency;
}

} // namespace
