// The drawing window's frame, its opening as a new drawing, its entry in the Window menu, and
// the rule that keeps the window object alive as long as something holds it.
//
// A drawing window is shared: the front-drawing reference, the Window-menu entry, the creator
// and the palettes hold it through vk::Ref, and the window object goes when the last of them
// lets go. Closing the window only hides it. So neither the window itself nor the frame that
// the MDI area puts around it may delete the window on close: with the application quitting,
// the front drawing and the Window menu keep their references to closed windows, and palettes
// or the preferences may still read them.

#include "drawing/window/WDessin_Lifecycle.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "drawing/render/RulerCanvas.h"
#include "model/layers/Layer.h"
#include "pdf/printing/PrinterSetup.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ticks.h"
#include "platform/base/Timer.h"
#include "platform/ui/Ui.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>

#include <algorithm>

namespace {

// Watches the window's parent: the frame that QMdiArea::addSubWindow puts around a widget
// deletes itself, and the window with it, when it is closed. The frame of a drawing window is
// made to only hide on close instead, and goes when its window goes.
class Garde_Cadre : public QObject {
public:
    explicit Garde_Cadre(WDessin& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange)
            Adopte_Cadre(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void Adopte_Cadre(QWidget* window)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        if (frame == nullptr)
            return;
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        QObject::connect(window, &QObject::destroyed, frame, &QObject::deleteLater, Qt::UniqueConnection);
        Cede_Raccourcis(*frame);
    }

    // The frame's own menu (restore, move, size, close) holds keys too, and its Close takes this
    // desktop's Ctrl+W, which File > Close owns. A key that two actions own fires neither, so the
    // frame gives up every key of the menu bar.
    static void Cede_Raccourcis(QMdiSubWindow& frame)
    {
        QSet<QKeySequence> taken;
        for (const QAction* item : appmenus::NamedItems()) {
            for (const QKeySequence& key : item->shortcuts())
                taken.insert(key);
        }
        for (QAction* action : frame.findChildren<QAction*>()) {
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeIf([&taken](const QKeySequence& key) { return taken.contains(key); }) > 0)
                action->setShortcuts(keys);
        }
    }
};

} // namespace

void WDessin_Cadre::Ferme(WDessin& window)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    if (frame == nullptr || Module1::Fl_Quitting)
        return;
    QMdiArea* area = frame->mdiArea();
    const bool wasActive = area != nullptr && area->activeSubWindow() == frame;
    frame->hide();
    if (!wasActive)
        return;
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto other = history.crbegin(); other != history.crend(); ++other) {
        QMdiSubWindow* sub = *other;
        if (sub != frame && sub->isVisible() && sub->widget() != nullptr && sub->widget()->isVisible()) {
            area->setActiveSubWindow(sub);
            return;
        }
    }
}

void WDessin_Cadre::BringToFront(WDessin& window)
{
    window.show();
    window.raise();
    window.activateWindow();
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
}

// ---- Frame

void WDessin::Layout()
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    // The one menu bar is the frame's: the application and every drawing window share it.
    resize(860, 550);
    setMinimumSize(320, 150);
    setMaximumSize(32000, 32000);
    // The title is replaced by the opening event. A widget's default window flags give the
    // title bar, the close, minimise and maximise buttons and a resizable frame, and it stays
    // hidden until shown.
    setWindowTitle(Translation::dc_DrawingTitle());
    setAttribute(Qt::WA_DeleteOnClose, false);
    new Garde_Cadre(*this);
    // The window's commands answer the items of the one menu bar while it is the front drawing.
    AddMenuHandlers(appmenus::Bar());
}

// ---- Opening of a new window

void WDessin::Event_Opening()
{
    try {
        if (Module1::Fl_Library_Drawing) {
            // A library window is a hidden store of symbols: never the front drawing, no
            // Window-menu entry, no name of its own.
            Is_WLibrary = true;
        } else {
            // Module1::New_Dessin has made the window the front drawing before raising this
            // event: the front drawing is a shared reference, which only the creator has.
            WName
                = Translation::dc_defautfilename() + QLatin1Char(' ') + QString::number(Module1::Nb_Dessins);
            MWindows::Ajoute(
                *this, Module1::Dessin_Courant.get() == this ? Module1::Dessin_Courant : vk::Ref<WDessin>());
            // One printed page of the default printer setup, in drawing units.
            const PrinterSetup setup;
            PageW = static_cast<double>(setup.Width());
            PageH = static_cast<double>(setup.Height());
            Affiche_Unite_MousePosition();
            if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
                palette->Titre(w_Data_Prefs->fl_Affiche_Unite ? Module1::Str_Edit_Unite(w_Data_Prefs->unite)
                                                              : Translation::dc_Edit());
        }

        Coef_Zoom = 1.0;
        update_BZoom();
        Fl_DoDessin = true;
        auto first = std::make_shared<Layer>();
        first->Init(w_Data_Prefs->echelle, Translation::dc_Layer() + QLatin1Char('0'));
        first->Fl_Actif = true;
        Tab_Layers.RemoveAll();
        Tab_Layers.Append(first);
        Actif_Layer = 0;
        Undo_Layers.RemoveAll();
        Undo_Layers.Append(std::make_shared<Layer>());
        Layers_Layout.RemoveAll();
        Activ_Layout = -1;
        Fl_CoteS = false;
        Fl_CoteM = false;
        Fl_ClicClicLocal = false;
        regPoly_nbSides = 6;
        Fl_SelectWALayers = true;
        Fl_AttirWALayers = true;
        if (ScrollBar1 != nullptr)
            ScrollBar1->setMaximum(static_cast<int>(std::max<int64_t>(0, Largeur_Dessin - width() + 15)));
        if (ScrollBar2 != nullptr)
            ScrollBar2->setMaximum(static_cast<int>(std::max<int64_t>(0, Hauteur_Dessin - height() + 15)));
        setWindowTitle(WName + QLatin1Char('-') + first->NameLayer);

        if (!Is_WLibrary) {
            if (EditField1 != nullptr)
                EditField1->setGeometry(-200, EditField1->y(), 20, EditField1->height());
            Efface_EditPalette(true);
            Palettes_Fenetre::Ecrit_Echelle(1.0);
            if (!TimerPeriodicSave)
                throw vk::NilObjectException(QStringLiteral("The periodic-save timer does not exist"));
            Arme_Sauvegarde_Periodique();
            if (w_Data_Prefs->fl_Rulers) {
                if (topRuler != nullptr)
                    topRuler->Pose_Regle(std::make_shared<GraphicRuler>(
                        topRuler->width(), topRuler->height(), 1, hiDPI_scale));
                if (leftRuler != nullptr)
                    leftRuler->Pose_Regle(std::make_shared<GraphicRuler>(
                        leftRuler->width(), leftRuler->height(), 4, hiDPI_scale));
                UpDate_Ruler();
            }
            Elapsed_Time = 0;
            Actived_Time = vk::Ticks() / 60;
            update_command_line(false);
            Update_Menu_Views();
            Update_Menu_LayersLayout();
        }
    }
    VK_CATCH("WDessin:Open")
}

// The periodic-save timer repeats every periodicSave_Time minutes. A period of 0 or less, which
// no settings window gives but a hand-edited file may, leaves it off: a timer of no period
// would fire without pause.
void WDessin::Arme_Sauvegarde_Periodique()
{
    if (!TimerPeriodicSave)
        return;
    if (w_Data_Prefs->periodicSave_Time <= 0) {
        TimerPeriodicSave->setRunMode(vk::Timer::Off);
        return;
    }
    TimerPeriodicSave->setRunMode(vk::Timer::Multiple);
    TimerPeriodicSave->setPeriod(w_Data_Prefs->periodicSave_Time * 60000);
    TimerPeriodicSave->Reset();
}

// ---- Window-menu entries

MWindows::MWindows(QMenu* menu, WDessin& window, vk::Ref<WDessin> holder)
    : QAction(window.WName, menu)
    , mFenetre(&window)
    , mHolder(std::move(holder))
{
    setCheckable(true);
    connect(this, &QAction::triggered, this,
        [this] { vk::guardEvent(QStringLiteral("MWindows"), [this] { Event_MenuItemSelected(); }); });
    connect(&window, &QObject::destroyed, this, [this] {
        // The window went without its closing (Qt deleted it): its entry goes too.
        if (QMenu* owner = qobject_cast<QMenu*>(parent()); owner && owner->actions().contains(this)) {
            owner->removeAction(this);
            Module1::Nb_Fenetres_Dessin -= 1;
        }
        deleteLater();
    });
}

bool MWindows::IsWindow(const WDessin& window) const
{
    return mFenetre.data() == &window;
}

bool MWindows::Event_MenuItemSelected()
{
    WDessin* window = mFenetre.data();
    if (window == nullptr) {
        vk::ui().beep();
        vk::ui().beep();
        return false;
    }
    WDessin_Cadre::BringToFront(*window);
    setChecked(true);
    return false;
}

QMenu* MWindows::Menu()
{
    return appmenus::WindowMenu();
}

void MWindows::Ajoute(WDessin& window, vk::Ref<WDessin> holder)
{
    QMenu* menu = Menu();
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        if (auto* other = dynamic_cast<MWindows*>(action))
            other->setChecked(false);
    }
    auto* entry = new MWindows(menu, window, std::move(holder));
    entry->setChecked(true);
    const QList<QAction*> actions = menu->actions();
    const int64_t position = Premiere_Position + Module1::Nb_Fenetres_Dessin;
    if (position < actions.size())
        menu->insertAction(actions[static_cast<int>(position)], entry);
    else
        menu->addAction(entry);
    Module1::Nb_Fenetres_Dessin += 1;
}

MWindows* MWindows::Entree(const WDessin& window)
{
    QMenu* menu = Menu();
    if (menu == nullptr)
        return nullptr;
    for (QAction* action : menu->actions()) {
        auto* entry = dynamic_cast<MWindows*>(action);
        if (entry != nullptr && entry->IsWindow(window))
            return entry;
    }
    return nullptr;
}

void MWindows::Retire(const WDessin& window)
{
    MWindows* entry = Entree(window);
    if (entry == nullptr)
        return;
    entry->Menu()->removeAction(entry);
    Module1::Nb_Fenetres_Dessin -= 1;
    // The entry may be the window's last holder; the window then goes after the running event.
    entry->mHolder = nullptr;
    entry->deleteLater();
}
