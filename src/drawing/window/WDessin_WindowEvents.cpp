// The drawing window's own events: activation and deactivation, the wheel, keys and the
// pointer crossing the window, drops, and resizing; and the binding that turns the window's Qt
// events into them.
//
// Activation makes the window the front drawing and brings what the drawing windows share
// (palettes, title, Window menu, constraint angles, menus, command bar) into line with it; both
// events count the time during which the drawing was the active window.

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/Module1_ConstraintAngles.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_OptionKey.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/library/Pallet_Library.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/WheelNotches.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

#include <cmath>
#include <limits>
#include <utility>

// ---- Activation

void WDessin::Event_Activated()
{
    try {
        if (Module1::Fl_Quitting)
            return;
        if (Is_WLibrary) {
            hide();
            return;
        }
        Debut_Temps_Actif(vk::Ticks());
        Fl_isActive = true;
        // Deactivation put the arrow back without telling Display_Cursor: apply the kind again.
        const int64_t shown = Module1::Curseur_Affiche;
        Module1::Curseur_Affiche = 0;
        Module1::Display_Cursor(shown);

        if (Module1::Dessin_Courant.get() == this)
            return;
        Module1::Dessin_Courant = Reference_Partagee();
        WP_Coef_Zoom = -1;
        Met_A_Jour_Partages();
    }
    VK_CATCH("WDessin:Activate")
}

// A shared reference to this window, from its Window-menu entry. A window listed nowhere (made
// by a tool) is referred to without being held; its destruction clears the front drawing.
vk::Ref<WDessin> WDessin::Reference_Partagee()
{
    if (MWindows* entry = MWindows::Entree(*this); entry != nullptr && entry->Holder())
        return entry->Holder();
    return vk::Ref<WDessin>(std::shared_ptr<WDessin>(std::shared_ptr<WDessin>(), this));
}

void WDessin::ComeForwardToBeAsked()
{
    WDessin_Cadre::BringToFront(*this);
    if (Module1::Dessin_Courant.get() == this)
        return;
    Module1::Dessin_Courant = Reference_Partagee();
    WP_Coef_Zoom = -1;
    // Right after the quit let the drawing asked before go, the edit palette keeps what it shows
    // (Efface_EditPalette): this drawing's emptiness shows in it all the same.
    const int64_t quitTicks = std::exchange(Module1::Quit_Ticks, std::numeric_limits<int64_t>::min() / 2);
    const auto putBack = qScopeGuard([quitTicks] { Module1::Quit_Ticks = quitTicks; });
    Met_A_Jour_Partages();
}

// What the drawing windows share follows the new front drawing.
void WDessin::Met_A_Jour_Partages()
{
    Data_Prefs& prefs = *w_Data_Prefs;
    Affiche_Unite_MousePosition();
    if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
        palette->Titre(
            prefs.fl_Affiche_Unite ? Module1::Str_Edit_Unite(prefs.unite) : Translation::dc_Edit());

    if (NbSelected == 0) {
        Efface_EditPalette(true);
    } else if (Palettes_Fenetre::Edition() && Palettes_Fenetre::Attributs()) {
        // Before the palettes are made (a drawing opened at start-up) there is nothing to show in.
        Expand_Attribut_and_Edit_Palette();
        const int64_t index = Liste_Selected(NbSelected);
        const std::shared_ptr<Objet_Dessin>& shown = Liste_Objet(index);
        Affichage_Palettes::Donnees(*this, *shown);
        Affichage_Palettes::Attributs(*shown);
        if (vk::isa<Objet_String>(shown))
            Affiche_Attributs_String(index);
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
    }

    prefs.echelle
        = Actif_Layer >= 0 && Actif_Layer <= Tab_Layers.LastIndex() ? Tab_Layers(Actif_Layer)->Scale : 1.0;
    Palettes_Fenetre::Ecrit_Echelle(prefs.echelle);
    // The layers window follows the front drawing, but not while its colour picker is open.
    Palettes_Fenetre::Porte_Calques* layers = Palettes_Fenetre::Calques();
    if (appmenus::IsChecked(appmenus::WindowItem::kLayers) && layers != nullptr && !layers->Choisit_Couleur())
        layers->Update();
    Titre_Calque_Actif();

    // The check mark on this window's Window-menu entry alone.
    if (QMenu* menu = MWindows::Menu()) {
        for (QAction* action : menu->actions()) {
            if (auto* entry = dynamic_cast<MWindows*>(action))
                entry->setChecked(entry->IsWindow(*this));
        }
    }

    Angles_Isometriques();

    Palettes_Attir::Montre_Drapeaux();
    Update_Mouse_Cursor();
    Update_Menu_Views();
    Update_Menu_LayersLayout();
    update_command_line(false);
    update_command_line(appmenus::IsChecked(appmenus::WindowItem::kCommandLine));
    if (Canvas8 != nullptr)
        Canvas8->Refresh(false);
    if (Module1::Palette_ComposedLines && Module1::Palette_ComposedLines->isVisible())
        Module1::Palette_ComposedLines->CLCanvas(0).update();
}

// The title names the drawing and its first active layer; unchanged without one.
void WDessin::Titre_Calque_Actif()
{
    for (const auto& layer : Tab_Layers) {
        if (layer->Fl_Actif) {
            setWindowTitle(WName + QLatin1Char('-') + layer->NameLayer);
            return;
        }
    }
}

// A drawing with an isometric grid works with the isometric constraint angles while the
// application's default grid is not isometric, and the user's angles come back with a drawing
// without one while the default is. The angles put aside come back only when there are some:
// the constrained-line tools need at least one angle.
void WDessin::Angles_Isometriques()
{
    const bool drawing = w_Data_Prefs->fl_Grid_Isometric;
    const bool application = Module1::Gbl_Data_Prefs ? Module1::Gbl_Data_Prefs->fl_Grid_Isometric : false;
    if (drawing == application)
        return;
    if (drawing) {
        if (Module1::Tab_ConstrainAngles_Saved.LastIndex() < 0)
            Module1::SwitchIsometricAngles(true);
    } else {
        Module1::SwitchIsometricAngles(false);
    }
}

void WDessin::Event_Deactivated()
{
    try {
        Fl_isActive = false;
        // The fold itself knows which periods count: one opened in the program's first second
        // (an Actived_Time of 0) does.
        Cumule_Temps_Actif(vk::Ticks());
        Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
        // Another window in front: the pointer is no longer over this canvas for the user.
        if (Oublie_Survol())
            UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:Deactivate")
}

// ---- Wheel, keys and the pointer over the window

namespace WDessin_Roulette {

// The zoom after n notches of the wheel (n < 0 zooms in): each notch adds or takes the base step
// (2.5 % in, 2 % out) of the largest power of two not above the zoom.
double Zoom_Apres(double zoom, int64_t notches)
{
    const double base = notches < 0 ? 0.025 : 0.02;
    double step = base;
    if (zoom < 1) {
        double k = 2;
        step = base / 2;
        while (k * zoom < 1) {
            k *= 2;
            step /= 2;
        }
    } else {
        int64_t k = 2;
        const auto whole = static_cast<int64_t>(zoom);
        while (whole / k > 0) {
            k *= 2;
            step *= 2;
        }
    }
    return zoom - static_cast<double>(notches) * step;
}

// The scroll bar's value after moving it by delta line steps, held at its bounds.
int Valeur_Apres(int value, int minimum, int maximum, int lineStep, int64_t delta)
{
    if (delta > 0) {
        if (value >= maximum)
            return value;
        if (maximum - lineStep < value)
            return maximum;
    } else if (delta < 0) {
        if (value <= minimum)
            return value;
        if (value < minimum + lineStep)
            return minimum;
    }
    const int64_t moved = static_cast<int64_t>(value) + delta * lineStep;
    return static_cast<int>(std::clamp<int64_t>(moved, minimum, maximum));
}

} // namespace WDessin_Roulette

bool WDessin::Event_MouseWheel(int64_t, int64_t, int64_t deltaX, int64_t deltaY)
{
    if (Module1::Is_Option_Key()) {
        if (deltaY == 0)
            return false;
        const double zoom = Coef_Zoom;
        const double factor = WDessin_Roulette::Zoom_Apres(zoom, deltaY) / zoom;
        if (deltaY > 0)
            DoZoomOut(factor);
        else
            DoZoomIn(factor, true);
        return false;
    }
    int64_t h = deltaX;
    int64_t v = deltaY;
    if (vk::Keyboard::AsyncShiftKey() || vk::Keyboard::ShiftKey())
        std::swap(h, v);
    QScrollBar* bar = h != 0 ? ScrollBar1 : (v != 0 ? ScrollBar2 : nullptr);
    const int64_t delta = h != 0 ? h : v;
    if (bar != nullptr)
        bar->setValue(WDessin_Roulette::Valeur_Apres(
            bar->value(), bar->minimum(), bar->maximum(), bar->singleStep(), delta));
    return false;
}

bool WDessin::Event_KeyDown(const QString& key)
{
    if (TimerKeypressed) {
        TimerKeypressed->setRunMode(vk::Timer::Multiple);
        TimerKeypressed->Reset();
    }
    KeyPressed(key);
    if (Canvas1 != nullptr)
        Canvas1->Refresh(false);
    return true;
}

void WDessin::Event_MouseEnter()
{
    if (!Fl_isActive)
        Active_Focus();
}

void WDessin::Event_MouseMove(int64_t, int64_t)
{
    Event_MouseEnter();
}

void WDessin::Event_MouseExit()
{
    if (!w_Data_Prefs->fl_Rulers || Is_WLibrary)
        return;
    if (topRuler != nullptr)
        topRuler->MousePosition(-1, 0);
    if (leftRuler != nullptr)
        leftRuler->MousePosition(0, -1);
}

// ---- Drops

// The drag type of a symbol dragged from the symbol library: the program's own, so that text
// dragged from another program is never taken for a symbol number.
QString WDessin::Mime_Symbole()
{
    return QStringLiteral("application/x-vorkanda-symbol");
}

void WDessin::Canvas1_DropObject(vk::Canvas* control, const QMimeData* data, Qt::DropAction)
{
    if (control == nullptr || data == nullptr || !data->hasFormat(Mime_Symbole())
        || !Module1::Palette_Library)
        return;
    Pallet_Library& library = *Module1::Palette_Library;
    const WDessin* source = library.Library_WDessin.get();
    if (source == nullptr || source->Liste_Objet.LastIndex() < 0)
        return;
    bool isNumber = false;
    const QString text = QString::fromUtf8(data->data(Mime_Symbole())).trimmed();
    const double read = text.toDouble(&isNumber);
    // A symbol is a layer of the library drawing; a drop naming none is refused.
    if (!isNumber || !std::isfinite(read))
        return;
    const auto symbol = static_cast<int64_t>(std::trunc(read));
    if (symbol < 0 || symbol > source->Tab_Layers.LastIndex())
        return;
    const std::shared_ptr<Objet_Dessin>& corner = source->Liste_Objet(0);
    // The outline's corner, which the drag gives from the pointer.
    QPoint at = control->DropPosition();
    const QList<QByteArray> corner_offset = data->data(Mime_Symbole() + QStringLiteral("-corner")).split(' ');
    if (corner_offset.size() == 2)
        at += QPoint(corner_offset.at(0).toInt(), corner_offset.at(1).toInt());
    const auto x = static_cast<int64_t>(std::trunc(at.x() / Coef_Zoom - corner->LPointsX(0)));
    const auto y = static_cast<int64_t>(std::trunc(at.y() / Coef_Zoom - corner->LPointsY(0)));
    const double symbolScale = library.Echelle_Symbole();
    if (!(symbolScale > 0))
        return;
    double objectScale = symbolScale;
    double factor = 1.0;
    if (library.CheckBox1->isChecked()) {
        const double layerScale = Actif_Layer >= 0 && Actif_Layer <= Tab_Layers.LastIndex()
            ? Tab_Layers(Actif_Layer)->Scale
            : 0.0;
        if (!(layerScale > 0))
            return;
        objectScale = layerScale;
        factor = symbolScale / layerScale;
    }
    Liste_Drop(symbol, x, y, objectScale, factor);
}

void WDessin::Event_DropObject(const QMimeData*, Qt::DropAction)
{
    try {
    }
    VK_CATCH("WDessin:DropObject")
}

// ---- Resizing

void WDessin::Event_Resized()
{
    // The controls follow the new size first, as the framework lays out anchored controls
    // before it tells of the resize: the canvas's picture and the scroll ranges take its size.
    Place_Controles();
    DoResized(false);
}

void WDessin::Event_ScaleFactorChanged()
{
    Event_Resized();
}

void WDessin::Event_Resizing()
{
    DoResized(true);
}

// ---- Binding of the window's own Qt events

namespace {

// Turns the window's Qt events into its Event_ handlers, each under the event guard. A window
// in the MDI frame is told its activation by its frame; a window on its own by Qt.
class Evenements_Fenetre : public QObject {
public:
    explicit Evenements_Fenetre(WDessin& window)
        : QObject(&window)
        , mWindow(window)
    {
        window.installEventFilter(this);
        window.setMouseTracking(true);
        window.setFocusPolicy(Qt::StrongFocus);
        suitCadre();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // While the window is destroyed, its widget part still hides it and tells of the
        // deactivation: the drawing window is gone by then.
        if (watched != &mWindow || qobject_cast<WDessin*>(watched) == nullptr)
            return false;
        switch (event->type()) {
        case QEvent::WindowActivate:
            // The window system tells of an activation after the fact: a window hidden since
            // (closed, or shown and hidden at once by a script) is not the one the user sees.
            if (mCadre == nullptr && mWindow.isVisible())
                guard(QStringLiteral("WDessin:Event_Activated"), [&] { mWindow.Event_Activated(); });
            return false;
        case QEvent::WindowDeactivate:
            if (mCadre == nullptr)
                guard(QStringLiteral("WDessin:Event_Deactivated"), [&] { mWindow.Event_Deactivated(); });
            return false;
        case QEvent::ParentChange:
            suitCadre();
            return false;
        case QEvent::Close:
            return fermeture(static_cast<QCloseEvent*>(event));
        case QEvent::Resize:
            guard(QStringLiteral("WDessin:Event_Resized"), [&] { mWindow.Event_Resized(); });
            return false;
        case QEvent::Enter:
            guard(QStringLiteral("WDessin:Event_MouseEnter"), [&] { mWindow.Event_MouseEnter(); });
            return false;
        case QEvent::Leave:
            guard(QStringLiteral("WDessin:Event_MouseExit"), [&] { mWindow.Event_MouseExit(); });
            return false;
        case QEvent::MouseMove: {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            guard(QStringLiteral("WDessin:Event_MouseMove"),
                [&] { mWindow.Event_MouseMove(static_cast<int64_t>(at.x()), static_cast<int64_t>(at.y())); });
            return false;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Qt counts away from the user; the handler counts notches, positive downwards
            // and to the right.
            const QPoint notches = mWheel.take(wheel->angleDelta());
            const QPointF at = wheel->position();
            guard(QStringLiteral("WDessin:Event_MouseWheel"), [&] {
                mWindow.Event_MouseWheel(
                    static_cast<int64_t>(at.x()), static_cast<int64_t>(at.y()), -notches.x(), -notches.y());
            });
            // The wheel acts on this window alone, never on the frame's scroll area too.
            wheel->accept();
            return true;
        }
        case QEvent::KeyPress: {
            // A key that a text field of the window passed on has had its handling there.
            QWidget* focus = QApplication::focusWidget();
            if (qobject_cast<QLineEdit*>(focus) != nullptr || qobject_cast<QTextEdit*>(focus) != nullptr)
                return false;
            const QString key = vk::Canvas::KeyText(*static_cast<QKeyEvent*>(event));
            if (key.isEmpty())
                return false;
            bool taken = true;
            guard(QStringLiteral("WDessin:Event_KeyDown"), [&] { taken = mWindow.Event_KeyDown(key); });
            return taken;
        }
        default:
            return false;
        }
    }

private:
    template <class Body> static void guard(const QString& tag, Body&& body) { vk::guardEvent(tag, body); }

    // The close request, then the closing. While the application quits it has asked every
    // window already and closes them without asking again.
    bool fermeture(QCloseEvent* event)
    {
        bool keep = false;
        if (!Module1::Fl_Quitting)
            guard(QStringLiteral("WDessin:Event_CancelClosing"),
                [&] { keep = mWindow.Event_CancelClosing(false); });
        if (keep) {
            event->ignore();
            return true;
        }
        guard(QStringLiteral("WDessin:Event_Closing"), [&] { mWindow.Event_Closing(); });
        guard(QStringLiteral("WDessin:Event_Closing"), [&] { WDessin_Cadre::Ferme(mWindow); });
        return false;
    }

    void suitCadre()
    {
        auto* cadre = qobject_cast<QMdiSubWindow*>(mWindow.parentWidget());
        if (cadre == mCadre)
            return;
        mCadre = cadre;
        if (cadre != nullptr)
            connect(cadre, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    const bool was = before.testFlag(Qt::WindowActive);
                    const bool is = now.testFlag(Qt::WindowActive);
                    if (is && !was)
                        guard(QStringLiteral("WDessin:Event_Activated"), [&] { mWindow.Event_Activated(); });
                    else if (was && !is)
                        guard(QStringLiteral("WDessin:Event_Deactivated"),
                            [&] { mWindow.Event_Deactivated(); });
                });
    }

    WDessin& mWindow;
    QPointer<QMdiSubWindow> mCadre;
    vk::WheelNotches mWheel;
};

} // namespace

void WDessin::Bind_Window_Events()
{
    new Evenements_Fenetre(*this);
}
