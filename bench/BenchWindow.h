#pragma once

// The drawing windows the benchmarks share: a new drawing made as the user's is, holding a
// generated drawing split over two layers, and a bare window with many empty layers.

#include "BenchDrawing.h"
#include "BenchSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FreedMemory.h"
#include "platform/graphics/Canvas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>

namespace vkbench {

// What the generated drawing is made of.
enum class TwoLayerKinds {
    Rectangles, // rectangles only
    RectanglesAndLines, // rectangles and lines in turn
};

// A new drawing window at zoom 1 holding `count` objects of 20 x 15 units spread over
// 4000 x 3000, the first half on the first layer, the rest on the second. The first layer is
// active, so an object filed into it goes in front of every object of the second. The window
// becomes the front drawing, with fresh palettes and default settings.
// Standard colours, default settings and a tools palette, made once for the run: what a
// drawing window needs of the program before it is made.
inline void readyDrawingSettings()
{
    static const bool ready = [] {
        Module1::SetPalStandart();
        // The drawing units of a metre, as the program's start sets them: the DXF options
        // window divides its scale by them.
        Module1::Points_Par_Metre = 2834.6456692913384;
        Module1::Cree_Reglages_Par_Defaut();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        return true;
    }();
    (void)ready;
}

// The program with its settings ready and fresh attributes and edit palettes, the windows of
// earlier benchmarks gone: what a benchmark makes its own drawing window after.
// The memory of the drawings closed before goes back once the program has been left alone a
// while (FreedMemory.h): waits for it, as a user who reads the memory a while after a close.
inline void waitForTheMemoryOfGoneDrawings()
{
    QElapsedTimer waited;
    waited.start();
    while (vk::MemoryReturnWaits() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

inline void readyForANewWindow()
{
    ensureProgram();
    readyDrawingSettings();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    // Nothing else runs their deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline vk::Ref<WDessin> twoLayerWindow(int64_t count, TwoLayerKinds kinds)
{
    ensureProgram();
    // The windows of earlier benchmarks go now: nothing else runs their deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Module1::Cree_Reglages_Par_Defaut();
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    const vk::Ref<WDessin> w = Module1::New_Dessin(false, true);
    if (!w)
        throw vk::RuntimeException(QStringLiteral("The benchmark's drawing window could not be made"));
    w->Coef_Zoom = 1;
    w->deltax = w->deltay = 0;
    w->Tab_Layers.RemoveAll();
    for (int64_t k = 0; k < 2; ++k) {
        auto layer = std::make_shared<Layer>();
        layer->Init(1.0, QStringLiteral("L%1").arg(k));
        layer->first_object = 1 + k * (count / 2);
        layer->nombre_object = count / 2;
        layer->Fl_Actif = k == 0;
        layer->Fl_Visible = true;
        w->Tab_Layers.Append(layer);
    }
    w->Actif_Layer = 0;
    w->Liste_Objet.ResizeTo(0); // the selection frame only
    for (int64_t i = 0; i < count; ++i) {
        const double x = (i * 37) % 4000, y = (i * 53) % 3000;
        std::shared_ptr<Objet_Dessin> o;
        if (kinds == TwoLayerKinds::RectanglesAndLines && i % 2 != 0)
            o = std::make_shared<Objet_Line>();
        else
            o = std::make_shared<Objet_Rect>();
        o->LPointsX(0) = x;
        o->LPointsY(0) = y;
        o->LPointsX(1) = x + 20;
        o->LPointsY(1) = y + 15;
        o->Num_Layer = i < count / 2 ? 0 : 1;
        o->Min_Max();
        w->Liste_Objet.Append(o);
    }
    w->Dim_Liste = count;
    return w;
}

// A new drawing window holding the full mix of `count` generated objects over a square of
// `span` units on its one layer, one segment in sixty-four with an arrow head at its start; the
// same drawing for the same seed. The program's settings must be ready.
inline vk::Ref<WDessin> fullMixWindow(int count, double span, unsigned seed)
{
    vk::Ref<WDessin> w = Module1::New_Dessin(false, true);
    int i = 0;
    for (const auto& object : generatedObjects(count, span, seed, { true, true, true })) {
        if (auto* line = dynamic_cast<Objet_Line*>(object.get()); line && i % 64 == 0) {
            line->FlecheD = vk::Ref<TArrow>::make();
            line->FlecheD->Affecte(5, 4, 4, 30, true, 1, 0);
        }
        w->Liste_Objet.Append(object);
        ++i;
    }
    w->Dim_Liste = count;
    w->Nb_groupe = groupsIn(count);
    w->Tab_Layers(0)->nombre_object = count;
    return w;
}

// Selects every other object of the list, from the first.
inline void selectEveryOther(WDessin& w)
{
    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
    for (int64_t i = 1; i <= w.Dim_Liste; i += 2) {
        w.Liste_Objet(i)->isSelected = true;
        w.Liste_Selected.Append(i);
        w.NbSelected += 1;
    }
}

// Every object after the selection frame in the window's list belongs to its first layer: the
// list's count and the first layer's run are set from the list.
inline void countOnFirstLayer(WDessin& w)
{
    w.Dim_Liste = w.Liste_Objet.LastIndex();
    w.Tab_Layers(0)->first_object = 1;
    w.Tab_Layers(0)->nombre_object = w.Dim_Liste;
}

// A bare drawing window (no layout) with `layerCount` empty layers and the selection frame
// only: what the opening of a window leaves, before the objects are read in. Standard colours,
// default settings and a tools palette are made once for the run.
inline std::unique_ptr<WDessin> layeredWindow(int layerCount)
{
    ensureApplication();
    readyDrawingSettings();
    auto w = std::make_unique<WDessin>();
    w->Layers_Layout.RemoveAll();
    for (int i = 0; i < layerCount; ++i) {
        auto layer = std::make_shared<Layer>();
        layer->Init(1, QStringLiteral("Layer%1").arg(i));
        w->Tab_Layers.Append(layer);
    }
    w->Dim_Liste = -1;
    w->Add_Rect(0, 0, 0, 0, 1, 250, 0, false, 100, 100);
    return w;
}

// A new drawing window whose 844 x 534 surface shows, at zoom 0.25, the generated drawing of
// `count` objects over a square of `span` units on its first layer, nothing selected: the window
// the paint benchmarks share. It lives for the run.
inline WDessin& paintedWindow(int count, double span, unsigned seed)
{
    static vk::Ref<WDessin> made_;
    if (made_)
        return *made_;
    ensureProgram();
    readyDrawingSettings();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    made_ = Module1::New_Dessin(false, true);
    if (!made_)
        throw vk::RuntimeException(QStringLiteral("The benchmark's drawing window could not be made"));
    WDessin& w = *made_;
    w.resize(860, 550);
    w.Canvas1->setGeometry(16, 16, 844, 534);
    w.Coef_Zoom = 0.25;
    w.deltax = w.deltay = 0;
    w.Liste_Objet.ResizeTo(0);
    w.Liste_Objet(0) = made<Objet_Rect>({ 0, 0 }, { 0, 0 });
    for (const auto& object : generatedObjects(count, span, seed, {}))
        w.Liste_Objet.Append(object);
    countOnFirstLayer(w);
    w.Tab_Layers(0)->Fl_Visible = true;
    w.Liste_Selected.ResizeTo(0);
    w.NbSelected = 0;
    return w;
}

// Whether a command ran to its end: a command that changes the drawing ends with its undo state,
// so a benchmark that empties the undo list before each command sees one there after it.
inline bool tookUndoState(const WDessin& w)
{
    return !w.Array_UndoData.empty();
}

// The window goes, as a closed one does (a window closed earlier in the run leaves the program
// quitting, which skips the closing of a drawing); its Window-menu entry goes first, and lets go
// of the window as it goes.
inline void closeWindow(vk::Ref<WDessin>& w)
{
    if (!w)
        return;
    Module1::Fl_Quitting = false;
    w->close();
    w->Event_Closing();
    w = nullptr;
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vkbench
