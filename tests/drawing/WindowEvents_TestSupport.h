#pragma once

// A real drawing window on the offscreen platform for the tests of its event handlers: the
// application object with its menu bar, start-up's settings records, the tools palette, a
// scripted user interface, and the window made as every new drawing is, shown at its design
// size, with its selection frame. The application is left as the test found it.

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/SnapModes_TestSupport.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "geometry/core/Geometrie_State.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"

#include "ApplicationAsFound.h"

#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

// The window's private state that the tests read and set (a friend of WDessin).
struct WDessinEventsProbe {
    static bool& DoubleClick(WDessin& w) { return w.Fl_DoubleClick; }
    static bool& PasteSpecial(WDessin& w) { return w.Fl_PasteSpecial; }
    static bool& PopUpMenu(WDessin& w) { return w.Fl_PopUpMenu; }
    static bool& IsActive(WDessin& w) { return w.Fl_isActive; }
    static bool& DoPeriodicSave(WDessin& w) { return w.Fl_DoPeriodicSave; }
    static bool& MouseInEditor(WDessin& w) { return w.Fl_MouseInEditField1; }
    static bool& UpdatePMZoom(WDessin& w) { return w.fl_updatePMZoom; }
    static int64_t& ToolRotation(WDessin& w) { return w.Fl_ToolRotation; }
    static int64_t& NumDisplayed(WDessin& w) { return w.Num_Displayed; }
    static int64_t& WPNbSelected(WDessin& w) { return w.WP_NbSelected; }
    static int64_t& LastAttirant2(WDessin& w) { return w.Last_Attirant2; }
    static double& ExtentX(WDessin& w) { return w.extr_X; }
    static double& ExtentY(WDessin& w) { return w.extr_Y; }
    static int64_t& IndexTabUndo(WDessin& w) { return w.p_indexTabUndo; }
    static std::shared_ptr<DragPicture>& DragPreview(WDessin& w) { return w.WP_Drag; }
    static bool& Library(WDessin& w) { return w.Is_WLibrary; }
    static std::shared_ptr<vk::StyledText> Transform(
        WDessin& w, const std::shared_ptr<vk::StyledText>& text, int64_t start, int64_t length, int64_t mode)
    {
        return w.TransformText(text, start, length, mode);
    }
};

// Appends a line from (x1, y1) to (x2, y2) to the drawing, on layer 0.
inline std::shared_ptr<Objet_Line> addLine(WDessin& w, double x1, double y1, double x2, double y2)
{
    auto line = std::make_shared<Objet_Line>();
    line->LPointsX.ResizeTo(1);
    line->LPointsY.ResizeTo(1);
    line->LPointsX(0) = x1;
    line->LPointsY(0) = y1;
    line->LPointsX(1) = x2;
    line->LPointsY(1) = y2;
    line->Min_Max();
    w.Liste_Objet.Append(line);
    w.Dim_Liste = w.Liste_Objet.LastIndex();
    w.Tab_Layers(0)->first_object = 1;
    w.Tab_Layers(0)->nombre_object = w.Dim_Liste;
    return line;
}

class WindowEvents : public vktest::ApplicationTest {
protected:
    WindowEvents()
    {
        Module1::Cree_Reglages_Par_Defaut();
        Module1::SetPalStandart();
        Module1::Couleur_Noir = vk::Color::RGB(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color::RGB(255, 255, 255);
        Module1::Points_Par_Metre = 2834.6456692913384;
        Module1::Dessin_Courant = nullptr;
        Module1::Nb_Dessins = 0;
        Module1::Nb_Fenetres_Dessin = 0;
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        Module1::Curseur_Courant = 256;
        Module1::Fl_ClicClic = false;
        Module1::Fl_Action_En_Cours = false;
        Module1::Time_Last_Clic = -1000;
        Module1::Last_MouseX = -1;
        Module1::Last_MouseY = -1;
        Module1::Fl_Quitting = false;
        Module1::Fl_PaletteFocus = true;
        Module1::Fl_BackToArrow = false;
        Module1::PasteSpecial_Ancrage = 0;
        Module1::Mode_Parallel = 0;
        Module1::Fl_AntiAliasing = false;
        SavedSnapModes::allOff();
        Geometrie::X_Curseur = 0;
        Geometrie::Y_Curseur = 0;
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported << tag; });
        // Input that an earlier test left queued goes before this window exists: a pointer moved
        // by QCursor::setPos is reported later, and reaches whichever window then lies under
        // that point on the screen, this test's if it waits in the event loop.
        QCoreApplication::processEvents();
        QMenu* menu = app.Menus->MenuWindows;
        while (menu->actions().size() < MWindows::Premiere_Position)
            menu->addAction(QStringLiteral("fixed"));
        window = vktest::newDrawing();
        Module1::Dessin_Courant = window;
        w().resize(860, 550);
        w().show();
        // The selection frame that a new drawing's preparation makes.
        auto frame = std::make_shared<Objet_Rect>();
        frame->LPointsX.ResizeTo(1);
        frame->LPointsY.ResizeTo(1);
        w().Liste_Objet.ResizeTo(0);
        w().Liste_Objet(0) = frame;
        w().Dim_Liste = 0;
        w().Coef_Zoom = 1;
        w().Tab_Layers(0)->Fl_Visible = true;
    }

    ~WindowEvents() override
    {
        vk::setErrorReporter({});
        // Held keys are let go while the window is there; the rest comes back after the fixture
        // (ApplicationTest).
        vktest::releaseHeldInput();
        // A drawing that something still holds must not ask a later test whether to save it.
        if (window) {
            window->Fl_Fichiermodifie = false;
            window->hide();
        }
        window = nullptr;
        Module1::Dessin_Courant = nullptr;
        // The window goes with its test: a deletion left for the next one would come while that
        // test's own boxes are up.
        Module1::Dernier_Dessin = nullptr;
        Module1::Palette_Outils = nullptr;
        Module1::Palette_Edit = nullptr;
        Module1::Palette_Attributs = nullptr;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    WDessin& w() const { return *window; }
    void tool(int64_t number, int64_t cursor)
    {
        Module1::Palette_Outils->Tool_Selected = number;
        Module1::Curseur_Courant = cursor;
    }
    int64_t currentTool() const { return Module1::Palette_Outils->Tool_Selected; }

    // The drawing surface as it paints now.
    QImage surface() const { return w().Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The settings the fixture gives as the program's start does.
    vktest::Kept startSettings { Module1::Points_Par_Metre, Module1::Couleur_Noir, Module1::Couleur_Blanc,
        Module1::Fl_AntiAliasing, Module1::PasteSpecial_Ancrage, Module1::Mode_Parallel };
    vk::ScopedUi ui;
    Vorkanda app;
    QStringList reported;
    vk::Ref<WDessin> window;
};
