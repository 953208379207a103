/*
 * Builds a drawing window for selection tests and lets a test fill it, select in it and compare
 * the result. Shapes come from static builders, are appended by add(), and ranges() then recounts
 * which stretch of the object list belongs to each layer. Selection is held in three places, the
 * objects' flags, the index list and a counter; select() writes all three and flagsMatchList()
 * compares them. Object indices start at 1, so the loops here skip position 0.
 */
#pragma once

// A new drawing window made the way the program makes one, with the application object, the
// tools and edit palettes, and helpers that put objects on layers in layer order. The
// application is left as the test found it.

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"

#include "ApplicationAsFound.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

// Reads and sets the window's private state (a friend of WDessin).
struct WDessinSelectionProbe {
    static void Find(WDessin& w, int64_t count) { w.Do_Find_Object_Clicked(count); }
    static void SetDoubleClick(WDessin& w, bool on) { w.Fl_DoubleClick = on; }
    static void SetScaling(WDessin& w, bool on) { w.fl_scale_selected = on; }
    // Returned by reference, so a test can assign the value as well as read it.
    static int64_t& Displayed(WDessin& w) { return w.Num_Displayed; }
    static int64_t WPNbSelected(WDessin& w) { return w.WP_NbSelected; }
};

namespace seltest {

// Copies the elements into a standard vector, which a test can compare whole with ==.
template <class T> std::vector<T> valeurs(const vk::Array<T>& a)
{
    return std::vector<T>(a.begin(), a.end());
}

// The object must already have its SPointille: the pointer is followed without a check.
inline std::vector<double> valeursPointille(const Objet_Dessin& o)
{
    return std::vector<double>(o.SPointille->valeurs.begin(), o.SPointille->valeurs.end());
}

class SelectionTest : public vktest::ApplicationTest {
protected:
    // Initialised before the constructor body runs, so it takes these three globals before they
    // are overwritten below.
    vktest::Kept settings { Module1::Points_Par_Metre, Module1::Fl_Scale_TextSize, Module1::Fl_Scale_Arrows };
    SelectionTest()
    {
        Module1::Cree_Reglages_Par_Defaut();
        Module1::SetPalStandart();
        Module1::Fl_DarkMode = false;
        Module1::Fl_Quitting = false; // a test that quit the application may have left it set
        Module1::Points_Par_Metre = 2834.6456692913384;
        Module1::Curseur_Affiche = 0;
        Module1::X_Precedent = Module1::Y_Precedent = -1;
        Module1::XClic = Module1::YClic = 0;
        Module1::Fl_Scale_TextSize = true;
        Module1::Fl_Scale_Arrows = true;
        Geometrie::X_Curseur = Geometrie::Y_Curseur = 0;
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        // The lambda holds this fixture's address, so the destructor takes the reporter away
        // before `reported` is destroyed.
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported.append(tag); });
        // Pads the menu up to Premiere_Position entries before the window is made; a menu that
        // already has that many gets none.
        QMenu* menu = app.Menus->MenuWindows;
        while (menu->actions().size() < MWindows::Premiere_Position)
            menu->addAction(QStringLiteral("fixed"));
        app.Menus->WindowsEdit->setChecked(false);
        w = vktest::newDrawing();
        w->Canvas1->resize(400, 300);
        w->sensitivity = 3.0;
    }
    ~SelectionTest() override
    {
        vk::setErrorReporter({});
        // Needs the window, which receives the key event, so it comes before `w` is released.
        shift(false);
        w = nullptr;
        Module1::Palette_Outils = nullptr;
        Module1::Palette_Edit = nullptr;
        Module1::Dessin_Courant = nullptr;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        QGuiApplication::restoreOverrideCursor();
        // Carries out the deletions still queued now, while `app` and `ui` exist: members are
        // destroyed only after this body ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new layer after the others.
    Layer& layer(bool visible = true, bool active = false)
    {
        // The list shares ownership of the layer, so the returned reference outlives this
        // function. The layer's range is not computed here; the next ranges() does that.
        auto l = std::make_shared<Layer>();
        l->Init(1.0, QStringLiteral("L"));
        l->Fl_Visible = visible;
        l->Fl_Actif = active;
        w->Tab_Layers.Append(l);
        return *l;
    }

    // Appends the object on that layer and brings the layer ranges up to date: objects are
    // added in layer order.
    template <class T> std::shared_ptr<T> add(std::shared_ptr<T> o, int64_t onLayer = 0)
    {
        // Set before ranges() runs, since the count goes by this number.
        o->Num_Layer = onLayer;
        o->Min_Max();
        w->Liste_Objet.Append(o);
        w->Dim_Liste = w->Liste_Objet.LastIndex();
        ranges();
        return o;
    }
    // Rebuilds each layer's range from the objects' Num_Layer. With three layers and objects on
    // layers 0, 0 and 2, the first indices become 1, 3, 3 and the counts 2, 0, 1: an empty layer
    // gets the index where the next one starts. Nothing is sorted, so an object appended out of
    // layer order would make the ranges point at the wrong objects.
    void ranges()
    {
        int64_t next = 1;
        for (int64_t l = 0; l <= w->Tab_Layers.LastIndex(); ++l) {
            Layer& layer = *w->Tab_Layers(l);
            layer.first_object = next;
            layer.nombre_object = 0;
            for (int64_t i = 1; i <= w->Dim_Liste; ++i)
                if (w->Liste_Objet(i)->Num_Layer == l)
                    ++layer.nombre_object;
            next += layer.nombre_object;
        }
    }

    // Like the other builders, returns an object that belongs to no drawing until add() is given
    // it.
    static std::shared_ptr<Objet_Line> line(double x0, double y0, double x1, double y1)
    {
        auto o = std::make_shared<Objet_Line>();
        o->Constructor(nullptr);
        points(*o, { x0, x1 }, { y0, y1 });
        return o;
    }
    static std::shared_ptr<Objet_Rect> rect(double x0, double y0, double x1, double y1)
    {
        auto o = std::make_shared<Objet_Rect>();
        o->Constructor(nullptr);
        points(*o, { x0, x1 }, { y0, y1 });
        return o;
    }
    static std::shared_ptr<Objet_Polygon> polygon(
        std::initializer_list<double> xs, std::initializer_list<double> ys)
    {
        auto o = std::make_shared<Objet_Polygon>();
        o->Constructor(nullptr);
        points(*o, xs, ys);
        return o;
    }
    static std::shared_ptr<Objet_String> text(double x0, double y0, double x1, double y1, double size)
    {
        auto o = std::make_shared<Objet_String>();
        o->Constructor(nullptr);
        points(*o, { x0, x1 }, { y0, y1 });
        // The text size is stored in Ep_Trait. points() has already run Min_Max by now; add() runs
        // it again with the size in place.
        o->Ep_Trait = size;
        return o;
    }
    // Replaces both coordinate lists, then refreshes the bounds. The lists should be equally long,
    // as nothing here checks it.
    static void points(Objet_Dessin& o, std::initializer_list<double> xs, std::initializer_list<double> ys)
    {
        o.LPointsX = vk::Array<double>(xs);
        o.LPointsY = vk::Array<double>(ys);
        o.Min_Max();
    }
    static void group(Objet_Dessin& o, std::initializer_list<int64_t> groups)
    {
        o.Num_Group = vk::Array<int64_t>(groups);
        // The flag follows the list, so an empty list ungroups the object.
        o.isGrouped = o.Num_Group.Count() > 0;
    }

    // Holds the Shift key down, or lets it go, as the keyboard state sees it.
    void shift(bool down)
    {
        QKeyEvent key(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Shift,
            down ? Qt::ShiftModifier : Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the new key state holds for the
        // test's next statement.
        QCoreApplication::sendEvent(w.get(), &key);
    }

    // The selection list, positions 1 to NbSelected.
    std::vector<int64_t> selection() const
    {
        std::vector<int64_t> s;
        // Runs to the list's own last index, not to NbSelected, so that flagsMatchList() can
        // compare the two.
        for (int64_t k = 1; k <= w->Liste_Selected.LastIndex(); ++k)
            s.push_back(w->Liste_Selected(k));
        return s;
    }
    // Adds to the current selection without clearing it. An index given twice is listed and
    // counted twice but flagged once, and flagsMatchList() then returns false.
    void select(std::initializer_list<int64_t> indices)
    {
        for (int64_t i : indices) {
            w->Liste_Objet(i)->isSelected = true;
            w->Liste_Selected.Append(i);
            w->NbSelected += 1;
        }
    }
    // Whether the flags agree with the selection list.
    bool flagsMatchList() const
    {
        std::vector<int64_t> flagged;
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            if (w->Liste_Objet(i)->isSelected)
                flagged.push_back(i);
        std::vector<int64_t> listed = selection();
        // The list keeps the order of selection while the flags are gathered in ascending order.
        // After select({3, 1}) on an empty selection, the list 3, 1 sorts to 1, 3 and equals the
        // flagged indices.
        std::sort(listed.begin(), listed.end());
        return flagged == listed && w->NbSelected == w->Liste_Selected.LastIndex();
    }

    // Declared before `app` and `w`, hence destroyed after both.
    vk::ScopedUi ui;
    Vorkanda app;
    QStringList reported;
    vk::Ref<WDessin> w;
};

} // namespace seltest
