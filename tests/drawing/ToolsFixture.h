#pragma once

// A drawing window driven by real mouse events on its canvas, with the palettes the drawing
// tools read, a scripted user interface and the module globals the tools use at their defaults;
// the application is left as the test found it.

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "drawing/SnapModes_TestSupport.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_FileOpen.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/ScriptedUi.h"

#include "ApplicationAsFound.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Reads and sets the window's private click state for the tests (a friend of WDessin).
struct WDessinToolsProbe {
    static bool& doubleClick(WDessin& w) { return w.Fl_DoubleClick; }
    static bool& periodicSaveDue(WDessin& w) { return w.Fl_DoPeriodicSave; }
    static bool& objetModif(WDessin& w) { return w.Fl_ObjetModif; }
    static int64_t wpNbObj(WDessin& w) { return w.WP_nbObj; }
    static int64_t& rotationStep(WDessin& w) { return w.Fl_ToolRotation; }
    static double& rotationAngle(WDessin& w) { return w.angleRotation; }
    static bool scissors(WDessin& w) { return w.DoToolScissors(); }
    static double snapPointX(WDessin& w, int64_t k) { return w.Tab_Attir_PointX(k); }
};

class ToolsFixture : public vktest::ApplicationTest {
protected:
    // The tool options that the fixture sets and that its tools' option windows write.
    vktest::Kept toolOptions { Module1::Fl_Vectorize, Module1::Dist_Parallel1, Module1::Dist_Parallel2,
        Module1::Fl_Parallel_ActiveLayer, Module1::PTTA_Fleche, Module1::TextFontPTTA, Module1::TypePTTA,
        Module1::TextSizePTTA, Module1::LineSizePTTA };
    ToolsFixture()
        : ToolsFixture(Palettes::Made)
    {
    }
    // With Palettes::None the window is made and driven with no palette at all, as before the
    // program has made its palettes.
    enum class Palettes { Made, None };
    explicit ToolsFixture(Palettes palettes)
    {
        // The colour palette the application sets up at start: new objects read their colours
        // from it.
        Module1::SetPalStandart();
        Module1::Cree_Reglages_Par_Defaut();
        Module1::Dessin_Courant = nullptr;
        if (palettes == Palettes::Made) {
            Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
            Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
            Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        }
        Module1::Fl_ClicClic = false;
        Module1::Fl_BackToArrow = false;
        Module1::Fl_Vectorize = false;
        SavedSnapModes::allOff();
        Module1::Fl_Action_En_Cours = false;
        Module1::Fl_Quitting = false;
        Module1::Time_Last_Clic = -1000;
        Module1::Last_MouseX = -1;
        Module1::Last_MouseY = -1;
        Module1::Curseur_Courant = 0;
        Module1::Dist_Parallel1 = 50;
        Module1::Dist_Parallel2 = 30;
        Module1::Tab_ConstrainAngles = vk::Array<double> { 0.0, 45.0, 90.0, 135.0 };
        auto scripted = std::make_unique<vk::ScriptedUi>();
        ui = scripted.get();
        previousUi = vk::setUi(std::move(scripted));
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { errors << tag; });

        // Input that an earlier test left queued goes before this window exists: a pointer moved
        // by QCursor::setPos is reported later, and would reach this test's window, under that
        // point of the screen, once the test waits in the event loop.
        QCoreApplication::processEvents();
        w = Module1::New_Dessin(true, true);
        // The window the pointer works in is the front drawing.
        Module1::Dessin_Courant = w;
        w->resize(900, 700);
        w->Coef_Zoom = 1.0;
        w->deltax = 0;
        w->deltay = 0;
        canvas = w->Canvas1;
        canvas->resize(800, 600);
        neutral();
    }
    ~ToolsFixture() override
    {
        neutral();
        if (w) {
            // No timer of this window may fire in a later test.
            for (vk::Timer* timer :
                { w->TimerPeriodicSave.get(), w->TimerKeypressed.get(), w->TimerHideScrollBar.get() })
                if (timer)
                    timer->setRunMode(vk::Timer::Off);
            // The drawing goes without its save question, and without quitting as the last
            // window would, while the scripted user interface is still in place.
            w->Fl_Fichiermodifie = false;
            Module1::Nb_Fenetres_Dessin = 0;
            w->close();
        }
        // The move-points window, never closed in a run, starts afresh in the next test.
        if (DialogMovePoints::Existe())
            DialogMovePoints::Instance().Close();
        vk::setErrorReporter({});
        vk::setUi(std::move(previousUi));
        // Windows and palettes go before the application object; the rest comes back after the
        // fixture (ApplicationTest).
        Module1::Dessin_Courant = nullptr;
        Module1::Dernier_Dessin = nullptr;
        w = nullptr;
        Module1::Palette_Outils = nullptr;
        Module1::Palette_Attributs = nullptr;
        Module1::Palette_Edit = nullptr;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tool(int64_t t) { Module1::Palette_Outils->Tool_Selected = t; }
    int64_t currentTool() const { return Module1::Palette_Outils->Tool_Selected; }

    // A move with no button and no modifier: the keyboard state forgets the modifiers held.
    void neutral()
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(-50, -50), QPointF(-50, -50), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(w ? static_cast<QObject*>(w.get()) : qApp, &e);
    }

    // The mouse events as the window system delivers them to the canvas.
    void send(
        QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers m)
    {
        QMouseEvent e(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), button, held, m);
        QCoreApplication::sendEvent(canvas, &e);
    }
    void press(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, m);
    }
    void release(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, m);
    }
    // A pointer move, with the button held or not, under the modifiers given.
    void move(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier, bool held = true)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, held ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, m);
    }
    // Press, drag through the points, release at the last one. The first step of a drag only
    // records where it starts, as a real pointer's first small move does.
    void drag(
        QPoint from, std::initializer_list<QPoint> through, Qt::KeyboardModifiers atRelease = Qt::NoModifier)
    {
        press(from);
        QPoint last = from;
        if (through.size() > 0)
            move(from + QPoint(1, 1));
        for (const QPoint& p : through) {
            move(p);
            last = p;
        }
        release(last, atRelease);
    }
    void click(QPoint p) { drag(p, {}); }

    Objet_Dessin& last() { return *w->Liste_Objet(w->Dim_Liste); }

    // Saves the drawing under `name` in a folder of the test's own and opens the file again, as
    // the user does; the reopened window, nil when it did not open.
    vk::Ref<WDessin> saveAndReopen(const QString& name)
    {
        const QString path = savedFiles.filePath(name);
        ui->answerFile(path);
        w->Enregistre_Fichier(true, false, false);
        Module1::Dernier_Dessin = nullptr;
        Module1::Do_OpenVRKDFile(vk::FileRef(path));
        return Module1::Dernier_Dessin;
    }
    int64_t undoCount() const { return w->Array_UndoData.Count(); }

    // Layers holding these numbers of objects (rectangles), layer `active` active.
    void layers(std::initializer_list<int64_t> counts, int64_t active);
    // Makes the first object a rectangle large enough to be dragged by a side.
    void draggableRect();

    vk::Ref<WDessin> w;
    vk::Canvas* canvas = nullptr;
    vk::ScriptedUi* ui = nullptr;
    std::unique_ptr<vk::Ui> previousUi;
    QStringList errors;
    QTemporaryDir savedFiles;
    Vorkanda app;
};

inline void ToolsFixture::layers(std::initializer_list<int64_t> counts, int64_t active)
{
    w->Tab_Layers.RemoveAll();
    w->Liste_Objet.ResizeTo(0);
    w->Dim_Liste = 0;
    int64_t first = 1;
    int64_t number = 0;
    for (const int64_t count : counts) {
        auto layer = std::make_shared<Layer>();
        layer->Init(1.0, QStringLiteral("L%1").arg(number));
        layer->first_object = first;
        layer->nombre_object = count;
        layer->Fl_Actif = number == active;
        w->Tab_Layers.Append(layer);
        for (int64_t i = 0; i < count; ++i) {
            auto rect = std::make_shared<Objet_Rect>();
            rect->LPointsX(0) = 500 + 10 * i;
            rect->LPointsY(0) = 500;
            rect->LPointsX(1) = 505 + 10 * i;
            rect->LPointsY(1) = 505;
            rect->Num_Layer = number;
            rect->Min_Max();
            w->Liste_Objet.Append(rect);
            w->Dim_Liste += 1;
        }
        first += count;
        ++number;
    }
    w->Actif_Layer = active;
}
