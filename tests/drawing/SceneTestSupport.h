#pragma once

// What the tests of the scene, the view and the stored views share: a hidden drawing window made
// the program's way, with the module globals its view code reads set to known values and put
// back afterwards, segments and rectangles placed on its layers, and the canvas painted into an
// image.

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/render/PictureReserve.h"
#include "geometry/core/Geometrie_State.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"

#include "ApplicationAsFound.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

// Reads and sets the window's private state for the tests (a friend of WDessin).
struct WDessinSceneProbe {
    static void setExtent(WDessin& w, double x, double y)
    {
        w.extr_X = x;
        w.extr_Y = y;
    }
    static double sensitivity(const WDessin& w) { return w.sensitivity; }
    static void setActive(WDessin& w, bool active) { w.Fl_isActive = active; }
    // The bytes the window's reserve keeps for painting its pieces (none without a reserve).
    static int64_t reservePieceBytes(const WDessin& w)
    {
        return w.WP_Reserve ? w.WP_Reserve->PieceBytes() : 0;
    }
};

namespace scenetest {

// Closing its window, the only one listed, starts the application's quit: the quit, like the
// other globals of the application, is put back after the test (ApplicationTest).
class SceneTest : public vktest::ApplicationTest {
protected:
    vktest::Kept startColours { Module1::Couleur_Gris, Module1::Couleur_Noir, Module1::Couleur_Blanc };
    SceneTest()
        : savedAntiAliasing(Module1::Fl_AntiAliasing)
        , savedSpeed(Module1::ScrollBar_Speed)
    {
        Module1::Cree_Reglages_Par_Defaut();
        Module1::SetPalStandart();
        Module1::Couleur_Gris = vk::Color(127, 127, 127);
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        Module1::Fl_AntiAliasing = false;
        Module1::Fl_DarkMode = false;
        Module1::Fl_Printing = false;
        Module1::ScrollBar_Speed = 40;
        Module1::Fl_Attir_Grille = true;
        Module1::Curseur_Courant = 0;
        Module1::Curseur_Affiche = -1;
        Module1::XClic = 0;
        Module1::YClic = 0;
        Module1::X_Precedent = -1;
        Module1::Y_Precedent = -1;
        Geometrie::X_Curseur = 0;
        Geometrie::Y_Curseur = 0;
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        Module1::Palette_MousePosition = vk::Ref<WMousePosition>::make();
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { errors.append(tag); });

        w = vktest::newDrawing();
        // The view code reads these settings; a drawing shows neither rulers nor grid unless
        // a test asks for them.
        w->w_Data_Prefs->fl_Rulers = false;
        w->w_Data_Prefs->fl_Grid_visible = false;
        w->w_Data_Prefs->fl_DessinePage = false;
        w->w_mode_display = 1;
        w->Coef_Zoom = 1;
        // The selection frame at index 0.
        auto frame = vk::Ref<Objet_Rect>::make();
        frame->Constructor(nullptr);
        frame->LPointsX = vk::Array<double> { 0, 0 };
        frame->LPointsY = vk::Array<double> { 0, 0 };
        w->Liste_Objet.RemoveAll();
        w->Liste_Objet.Append(frame);
        w->Dim_Liste = 0;
        setCanvas(800, 600);
    }

    ~SceneTest() override
    {
        vk::setErrorReporter({});
        w->close();
        Module1::Dessin_Courant = nullptr;
        Module1::Palette_Outils = nullptr;
        Module1::Palette_Edit = nullptr;
        Module1::Palette_Attributs = nullptr;
        Module1::Palette_MousePosition = nullptr;
        Module1::Fl_AntiAliasing = savedAntiAliasing;
        Module1::ScrollBar_Speed = savedSpeed;
        Module1::Fl_DarkMode = false;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        w = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The canvas at (0, 0) with that size, and a picture to match.
    void setCanvas(int width, int height)
    {
        w->Canvas1->setGeometry(0, 0, width, height);
        w->DoResized(false);
    }

    // A segment on layer `layer`, appended at the end of that layer's range.
    vk::Ref<Objet_Line> addLine(double x0, double y0, double x1, double y1, int64_t layer = 0)
    {
        auto s = vk::Ref<Objet_Line>::make();
        s->Constructor(nullptr);
        s->LPointsX = vk::Array<double> { x0, x1 };
        s->LPointsY = vk::Array<double> { y0, y1 };
        s->CLine = 7; // black
        s->Ep_Trait = 4; // whole rows of pixels about the line
        s->Min_Max();
        add(s, layer);
        return s;
    }

    void add(const vk::Ref<Objet_Dessin>& o, int64_t layer)
    {
        while (w->Tab_Layers.LastIndex() < layer) {
            auto l = std::make_shared<Layer>();
            l->Init(1, QStringLiteral("L"));
            l->Fl_Visible = true;
            l->first_object = w->Dim_Liste + 1;
            w->Tab_Layers.Append(l);
        }
        Layer& target = *w->Tab_Layers(layer);
        target.Fl_Visible = true;
        const int64_t at = target.first_object + target.nombre_object;
        w->Liste_Objet.Insert(at, o);
        o->Num_Layer = layer;
        target.nombre_object += 1;
        for (int64_t l = layer + 1; l <= w->Tab_Layers.LastIndex(); ++l)
            w->Tab_Layers(l)->first_object += 1;
        w->Dim_Liste += 1;
    }

    void select(int64_t index)
    {
        w->Liste_Objet(index)->isSelected = true;
        w->NbSelected += 1;
        if (w->Liste_Selected.LastIndex() < w->NbSelected)
            w->Liste_Selected.ResizeTo(w->NbSelected);
        w->Liste_Selected(w->NbSelected) = index;
    }

    // What a paint of the canvas shows, on white.
    QImage paint()
    {
        QImage image(w->Canvas1->width(), w->Canvas1->height(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            vk::Graphics g(&painter);
            w->Canvas1_Paint(w->Canvas1, g, {});
        }
        return image;
    }

    static bool dark(const QImage& image, int x, int y)
    {
        const QColor c = image.pixelColor(x, y);
        return c.red() < 100 && c.green() < 100 && c.blue() < 100;
    }

    vk::ScopedUi ui;
    // The application with its menu bar, which the window's menus are rebuilt in.
    Vorkanda app;
    QStringList errors;
    vk::Ref<WDessin> w;

private:
    bool savedAntiAliasing;
    int64_t savedSpeed;
};

} // namespace scenetest
