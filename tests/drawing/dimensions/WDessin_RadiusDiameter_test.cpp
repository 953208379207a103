// The radius and diameter dimension tools on a real window: the press on a circle, the preview
// while the button is held, the dimension built at the release (across the circle or with a
// leader), its filing, grouping and undo state, and the drawing saved and reopened.

#include "drawing/ToolsFixture.h"

#include "app/menus/Menu.h"
#include "drawing/file/Module1_FileOpen.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/texts/Objet_String.h"
#include "platform/files/FileRef.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

class RadiusDiameter : public ToolsFixture {
protected:
    const double savedPointsPerMetre = Module1::Points_Par_Metre;
    const vk::Color savedBlack = Module1::Couleur_Noir;
    const vk::Color savedWhite = Module1::Couleur_Blanc;
    ~RadiusDiameter() override
    {
        Module1::Points_Par_Metre = savedPointsPerMetre;
        Module1::Couleur_Noir = savedBlack;
        Module1::Couleur_Blanc = savedWhite;
    }
    RadiusDiameter()
    {
        // What the start-up sets: 72 drawing units an inch, counted per metre.
        Module1::Points_Par_Metre = 2834.6456692913384;
        // The black and white of the start-up, which the previews and the dark display use.
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        layers({ 0 }, 0);
        w->w_mode_display = 1;
        w->w_Data_Cote->Cote_L4 = 10;
        // The circle drawn as the oval (0, 0)-(100, 100), filed on the active layer.
        w->Add_Oval(0, 0, 100, 100, 1, 7, 0, false, 100, 100);
        w->Hierarchise_Objets(1);
    }

    // The user presses the tool's button in the tools palette.
    void chooseTool(int64_t t)
    {
        QTest::mouseClick(&Module1::Palette_Outils->Tools(t), Qt::LeftButton, {}, QPoint(14, 12));
        ASSERT_EQ(currentTool(), t);
    }

    Objet_Line* lineAt(int64_t i) const { return dynamic_cast<Objet_Line*>(w->Liste_Objet(i).get()); }
    static bool hasHead(const vk::Ref<TArrow>& arrow) { return arrow && arrow->Type == 1; }

    // The line of the drawing that joins these two points, either way round.
    Objet_Line* findLine(QPointF a, QPointF b) const
    {
        for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
            auto* l = lineAt(i);
            if (l == nullptr)
                continue;
            const QPointF p(l->LPointsX(0), l->LPointsY(0)), q(l->LPointsX(1), l->LPointsY(1));
            if ((p == a && q == b) || (p == b && q == a))
                return l;
        }
        return nullptr;
    }
    Objet_String* lastText() const
    {
        for (int64_t i = w->Dim_Liste; i >= 1; --i)
            if (auto* s = dynamic_cast<Objet_String*>(w->Liste_Objet(i).get()))
                return s;
        return nullptr;
    }
};

// Radius tool, press on the outline, release outside at (200, 50): the measured line from the
// centre with the style's head at the outline, the leader, a shoulder of Cote_L4 and the text
// past it, grouped, filed on the active layer, one undo state; and the same after save and open.
TEST_F(RadiusDiameter, LeaderRadiusFromThePaletteAndBackFromTheFile)
{
    const int64_t beginType = Module1::Palette_Attributs->ArrowBegin->Type;
    const int64_t endType = Module1::Palette_Attributs->ArrowEnd->Type;
    const int64_t undo = undoCount();
    chooseTool(Tools_Palette::Outil_Cote_Rayon);
    drag(QPoint(100, 50), { QPoint(150, 50), QPoint(200, 50) });

    ASSERT_EQ(w->Dim_Liste, 5);
    const QPointF ends[][2]
        = { { { 50, 50 }, { 100, 50 } }, { { 100, 50 }, { 200, 50 } }, { { 200, 50 }, { 210, 50 } } };
    for (int64_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Objet_Line* l = lineAt(2 + i);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(QPointF(l->LPointsX(0), l->LPointsY(0)), ends[i][0]);
        EXPECT_EQ(QPointF(l->LPointsX(1), l->LPointsY(1)), ends[i][1]);
        EXPECT_FALSE(hasHead(l->FlecheD));
        EXPECT_EQ(hasHead(l->FlecheF), i == 0);
        EXPECT_EQ(l->Ep_Trait, 0.25);
    }
    auto* text = dynamic_cast<Objet_String*>(w->Liste_Objet(5).get());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Texte.startsWith(QStringLiteral("R = "))) << text->Texte.toStdString();
    EXPECT_EQ(text->Option2, 0);
    EXPECT_EQ(text->LPointsX(0), 213);
    EXPECT_EQ(text->LPointsY(1), 52.5);

    // One group, selected, on the active layer, one undo state; the tool stays, the palette keeps
    // its own arrow heads.
    EXPECT_EQ(w->NbSelected, 4);
    for (int64_t i = 2; i <= 5; ++i) {
        EXPECT_TRUE(w->Liste_Objet(i)->isSelected);
        ASSERT_EQ(w->Liste_Objet(i)->Num_Group.Count(), 1);
        EXPECT_EQ(w->Liste_Objet(i)->Num_Group(0), w->Nb_groupe);
    }
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_FALSE(w->Fl_CoteRD);
    EXPECT_FALSE(w->Fl_Create);
    EXPECT_EQ(currentTool(), Tools_Palette::Outil_Cote_Rayon);
    EXPECT_EQ(Module1::Palette_Attributs->ArrowBegin->Type, beginType);
    EXPECT_EQ(Module1::Palette_Attributs->ArrowEnd->Type, endType);
    EXPECT_FALSE(w->Liste_Objet(1)->isSelected); // the circle
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("radius.vrkd"));
    ui->answerFile(path);
    w->Enregistre_Fichier(true, false, false);
    Module1::Dernier_Dessin = nullptr;
    Module1::Do_OpenVRKDFile(vk::FileRef(path));
    vk::Ref<WDessin> back = Module1::Dernier_Dessin;
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Dim_Liste, 5);
    for (int64_t i = 1; i <= 4; ++i)
        EXPECT_EQ(back->Liste_Objet(i)->Return_As_String().toStdString(),
            w->Liste_Objet(i)->Return_As_String().toStdString())
            << i;
    auto* backText = dynamic_cast<Objet_String*>(back->Liste_Objet(5).get());
    ASSERT_NE(backText, nullptr);
    EXPECT_EQ(backText->Texte, text->Texte);
    EXPECT_EQ(backText->LPointsX(0), 213);
    EXPECT_EQ(backText->Num_Group.Count(), 1);
    back->Fl_Fichiermodifie = false;
    back->close();
    Module1::Dessin_Courant = w;
}

// The leader's side, shoulder and text style follow the style.
TEST_F(RadiusDiameter, LeaderSideShoulderAndTextStyle)
{
    const struct {
        bool left;
        int64_t shoulder, option;
        double shoulderEnd, textAnchor;
        int64_t alignment;
    } cases[] = {
        { false, 10, 0, 210, 213, 0 },
        { true, 10, 7, 190, 187, 2 },
        // A shoulder of no length is still made; the text starts 3 units from the release.
        { false, 0, 8, 200, 203, 0 },
    };
    chooseTool(Tools_Palette::Outil_Cote_Diametre);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textAnchor);
        w->w_Data_Cote->Cote_Flag_RD_G = c.left;
        w->w_Data_Cote->Cote_L4 = c.shoulder;
        w->w_Data_Cote->Cote_Option1 = c.option;
        const int64_t before = w->Dim_Liste;
        drag(QPoint(50, 100), { QPoint(100, 150), QPoint(200, 200) });
        QTest::qWait(10);
        ASSERT_EQ(w->Dim_Liste, before + 4);
        // The diameter runs through the centre between the two outline points, heads at both.
        Objet_Line* measured = lineAt(before + 1);
        ASSERT_NE(measured, nullptr);
        EXPECT_TRUE(hasHead(measured->FlecheD));
        EXPECT_TRUE(hasHead(measured->FlecheF));
        EXPECT_NEAR(measured->LPointsX(0) + measured->LPointsX(1), 100, 1e-9);
        Objet_Line* shoulder = lineAt(before + 3);
        ASSERT_NE(shoulder, nullptr);
        EXPECT_EQ(shoulder->LPointsX(1), c.shoulderEnd);
        Objet_String* text = lastText();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->Texte.startsWith(QStringLiteral("D = ")));
        EXPECT_EQ(text->Option2, c.alignment);
        EXPECT_EQ(c.alignment == 2 ? text->LPointsX(1) : text->LPointsX(0), c.textAnchor);
        EXPECT_EQ(text->Option1, c.option == 7 ? 7 : 0);
    }
}

// Released inside the circle, the dimension lies on the measured segment itself: from the far
// outline point to the near one with both heads for a diameter, from the centre for a radius.
TEST_F(RadiusDiameter, InsideTheCircleTheDimensionLiesAcrossIt)
{
    chooseTool(Tools_Palette::Outil_Cote_Diametre);
    drag(QPoint(100, 50), { QPoint(70, 60), QPoint(50, 70) });
    Objet_Line* diameter = findLine({ 50, 0 }, { 50, 100 });
    ASSERT_NE(diameter, nullptr);
    EXPECT_TRUE(hasHead(diameter->FlecheD));
    EXPECT_TRUE(hasHead(diameter->FlecheF));
    ASSERT_NE(lastText(), nullptr);
    EXPECT_TRUE(lastText()->Texte.startsWith(QStringLiteral("D = ")));
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    QTest::qWait(10);

    // At the centre exactly the line is vertical and the near point the lower one.
    chooseTool(Tools_Palette::Outil_Cote_Rayon);
    drag(QPoint(0, 50), { QPoint(30, 50), QPoint(50, 50) });
    Objet_Line* radius = findLine({ 50, 50 }, { 50, 100 });
    ASSERT_NE(radius, nullptr);
    EXPECT_TRUE(lastText()->Texte.startsWith(QStringLiteral("R = ")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// An error in the middle of a leader dimension reaches the caller, but the attributes palette
// gets its own arrow heads back and the tool ends idle.
TEST_F(RadiusDiameter, AnErrorGivesThePaletteItsArrowHeadsBack)
{
    Module1::Palette_Attributs->ArrowBegin->Affecte(6, 4, 0);
    Module1::Palette_Attributs->ArrowEnd->Affecte(0, 0, 0);
    chooseTool(Tools_Palette::Outil_Cote_Rayon);
    press(QPoint(100, 50));
    ASSERT_TRUE(w->Fl_CoteRD);
    Geometrie::X_Curseur = 200;
    Geometrie::Y_Curseur = 50;
    // The drawing's settings are gone when the value text is made.
    const vk::Ref<Data_Prefs> prefs = w->w_Data_Prefs;
    w->w_Data_Prefs = nullptr;
    EXPECT_THROW(w->DoToolCot_RD(200, 50), vk::NilObjectException);
    w->w_Data_Prefs = prefs;

    EXPECT_EQ(Module1::Palette_Attributs->ArrowBegin->Type, 6);
    EXPECT_EQ(Module1::Palette_Attributs->ArrowEnd->Type, 0);
    EXPECT_FALSE(w->Fl_CoteRD);
    EXPECT_FALSE(w->Fl_Create);
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    release(QPoint(200, 50));
}

// A work rectangle of no width gives no construction: nothing is built, nothing moves, the tool
// ends idle, and the edit palette leaves the drawing's scale alone (the work rectangle's own
// scale is not the drawing's).
TEST_F(RadiusDiameter, NoConstructionBuildsNothingAndKeepsTheScale)
{
    QAction* editPalette = Menu_Item(QStringLiteral("WindowsEdit"));
    ASSERT_NE(editPalette, nullptr);
    editPalette->setCheckable(true);
    editPalette->setChecked(true);
    chooseTool(Tools_Palette::Outil_Cote_Rayon);
    Objet_Dessin& square = *w->Liste_Objet(0);
    square.LPointsX(0) = square.LPointsX(1) = 50;
    square.LPointsY(0) = 0;
    square.LPointsY(1) = 100;
    square.Min_Max();
    square.Ech_Obj = 7;
    w->w_Data_Prefs->echelle = 50;
    w->Fl_CoteRD = true;
    w->Fl_Create = true;
    Geometrie::X_Curseur = 80;
    Geometrie::Y_Curseur = 20;
    const int64_t count = w->Dim_Liste;
    const int64_t undo = undoCount();
    w->DoToolCot_RD(80, 20);

    EXPECT_EQ(w->Dim_Liste, count);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, count);
    EXPECT_EQ(w->w_Data_Prefs->echelle, 50);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_FALSE(w->Fl_CoteRD);
    EXPECT_FALSE(w->Fl_Create);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// The press: a circle arms the tool with its whole square (an arc's full circle); anything else
// is refused with a message and the tool stays; a press on nothing goes back to the arrow.
TEST_F(RadiusDiameter, ThePressTakesOnlyACircle)
{
    w->Add_Arc(300, 200, 50, 50, 0, 90, 1, 7, 0, false, false, false, false, 100, 100);
    w->Add_Rect(400, 400, 500, 450, 1, 7, 0, false, 100, 100);
    w->Hierarchise_Objets(2);
    chooseTool(Tools_Palette::Outil_Cote_Diametre);

    press(QPoint(350, 200));
    EXPECT_TRUE(w->Fl_CoteRD);
    EXPECT_EQ(w->NbSelected, 0);
    const Objet_Dessin& square = *w->Liste_Objet(0);
    EXPECT_EQ(square.Min_x, 250);
    EXPECT_EQ(square.Min_y, 150);
    EXPECT_EQ(square.Max_x, 350);
    EXPECT_EQ(square.Max_y, 250);
    release(QPoint(350, 200));
    QTest::qWait(10);
    EXPECT_FALSE(w->Fl_CoteRD);
    const int64_t count = w->Dim_Liste;

    const qsizetype asked = ui->requests().size();
    click(QPoint(400, 420));
    ASSERT_EQ(ui->requests().size(), asked + 1);
    EXPECT_EQ(
        ui->requests().back().message.Message, QStringLiteral("Only with a circle or an arc of circle."));
    EXPECT_EQ(currentTool(), Tools_Palette::Outil_Cote_Diametre);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(w->Dim_Liste, count);
    EXPECT_FALSE(w->Fl_CoteRD);
    QTest::qWait(10);

    click(QPoint(700, 500));
    EXPECT_EQ(currentTool(), Tools_Palette::Outil_Fleche);
    EXPECT_EQ(w->Dim_Liste, count);
}

// While the button is held outside the circle the canvas shows the measured line, the leader and
// the shoulder at the pointer, at the zoom, in black, white in dark mode; nothing is added.
TEST_F(RadiusDiameter, ThePreviewFollowsThePointerInThePreviewColour)
{
    const auto ink = [](const QImage& image, QRect r, bool dark) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (dark ? (c.red() > 150 && c.green() > 150 && c.blue() > 150)
                         : (c.red() < 110 && c.green() < 110 && c.blue() < 110))
                    return true;
            }
        return false;
    };
    w->w_Data_Cote->Cote_L4 = 20;
    w->Coef_Zoom = 2;
    chooseTool(Tools_Palette::Outil_Cote_Rayon);
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark);
        w->w_mode_display = dark ? 2 : 1;
        const int64_t count = w->Dim_Liste;
        press(QPoint(200, 100));
        move(QPoint(201, 101));
        move(QPoint(300, 100));
        move(QPoint(400, 100));
        ASSERT_TRUE(w->Fl_CoteRD);
        const QImage image = canvas->grab().toImage();
        EXPECT_EQ(w->Dim_Liste, count);
        EXPECT_TRUE(ink(image, QRect(140, 98, 10, 4), dark)); // measured line, from the centre
        EXPECT_TRUE(ink(image, QRect(300, 98, 10, 4), dark)); // leader
        EXPECT_TRUE(ink(image, QRect(425, 98, 10, 4), dark)); // shoulder, 40 screen units long
        EXPECT_FALSE(ink(image, QRect(450, 98, 10, 4), dark));
        release(QPoint(400, 100));
        QTest::qWait(10);
        EXPECT_FALSE(w->Fl_CoteRD);
        // The dimension built goes, so that the next press finds the circle alone.
        w->Liste_Objet.ResizeTo(count);
        w->Dim_Liste = count;
        w->Tab_Layers(0)->nombre_object = count;
        w->NbSelected = 0;
        w->Liste_Selected.ResizeTo(0);
    }
}

} // namespace
