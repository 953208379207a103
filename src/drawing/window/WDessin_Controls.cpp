// The controls of the drawing window: their creation in one fixed order, their places at the
// window's design size of 860 x 550, their settings, and the anchoring that keeps their
// distances to the window's edges when the window is resized. The binding of their events to
// the window's handlers lives with the handlers (Bind_Handlers, WDessin_Slots.cpp).

#include "drawing/WDessin.h"
#include "platform/script/ScriptEngine.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/render/RulerCanvas.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/DesktopTextArea.h"
#include "platform/ui/FitToText.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The size the window's controls are placed for; the anchoring keeps their distances to the
// edges they are locked to whatever the window's size is when they are made.
constexpr QSize kDesignSize(860, 550);
// The canvas at the design size: right of and below the ruler bands, left of the vertical
// scroll bar, above the command bar and the bottom row.
constexpr QRect kDesignCanvas(16, 16, 829, 473);
// The top of the bottom row (zoom, buttons, the horizontal scroll bar) at the design size.
constexpr int kDesignBottomRow = 530;
// The top of the command bar (its captions) at the design size.
constexpr int kDesignCommandBar = 494;

// The window edges whose distance a control keeps on resize.
enum Lock : unsigned { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

// Keeps each anchored control at its distances to the edges it is locked to. A control locked
// to both opposite edges stretches; locked to one, it keeps its size and follows that edge.
// When the program moves or resizes a control itself (the canvas laid out beside the rulers,
// an editor placed over a text), the new place counts from the next resize on: its distances
// are taken again from the size the window had when the controls were last placed.
class ControlAnchors : public QObject {
public:
    explicit ControlAnchors(QWidget* window)
        : QObject(window)
        , mWindow(window)
        , mLaidOutFor(kDesignSize)
    {
        setObjectName(QStringLiteral("ControlAnchors"));
        window->installEventFilter(this);
    }

    void add(QWidget* control, unsigned locks)
    {
        Anchor a { control, locks, {}, control->geometry() };
        measure(a, mLaidOutFor);
        mAnchors.push_back(a);
    }

    // How far the control's top stands above the window's bottom edge, in the places the
    // controls have now (those of the size they were last placed for).
    int aboveBottom(const QWidget& control) const { return mLaidOutFor.height() - control.y(); }

    // Places every control for the window's present size.
    void follow()
    {
        const QSize size = mWindow->size();
        for (Anchor& a : mAnchors) {
            if (!a.control)
                continue;
            if (a.control->geometry() != a.placed)
                measure(a, mLaidOutFor);
            const QRect target = place(a, size);
            if (target != a.control->geometry())
                a.control->setGeometry(target);
            a.placed = a.control->geometry();
        }
        mLaidOutFor = size;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mWindow && event->type() == QEvent::Resize)
            vk::guardEvent(QStringLiteral("WDessin:Anchoring"), [&] { follow(); });
        return false;
    }

private:
    struct Anchor {
        QPointer<QWidget> control;
        unsigned locks;
        QMargins margins; // distances to the window's four edges
        QRect placed; // the geometry the anchoring gave it last
    };

    static void measure(Anchor& a, QSize window)
    {
        const QRect r = a.placed = a.control->geometry();
        a.margins = QMargins(
            r.x(), r.y(), window.width() - (r.x() + r.width()), window.height() - (r.y() + r.height()));
    }

    static QRect place(const Anchor& a, QSize window)
    {
        QRect r = a.control->geometry();
        const QMargins& m = a.margins;
        if ((a.locks & LockLeft) && (a.locks & LockRight))
            r = QRect(m.left(), r.y(), std::max(0, window.width() - m.left() - m.right()), r.height());
        else if (a.locks & LockRight)
            r.moveLeft(window.width() - m.right() - r.width());
        if ((a.locks & LockTop) && (a.locks & LockBottom))
            r = QRect(r.x(), m.top(), r.width(), std::max(0, window.height() - m.top() - m.bottom()));
        else if (a.locks & LockBottom)
            r.moveTop(window.height() - m.bottom() - r.height());
        return r;
    }

    QWidget* mWindow;
    QSize mLaidOutFor; // the window size the controls' present places were set for
    std::vector<Anchor> mAnchors;
};

const ControlAnchors* anchorsOf(const QWidget* window)
{
    return window->findChild<const ControlAnchors*>(
        QStringLiteral("ControlAnchors"), Qt::FindDirectChildrenOnly);
}

ControlAnchors* anchorsOf(QWidget* window)
{
    auto* anchors
        = window->findChild<ControlAnchors*>(QStringLiteral("ControlAnchors"), Qt::FindDirectChildrenOnly);
    return anchors ? anchors : new ControlAnchors(window);
}

// A control's name, by which the window finds it, its place at the design size and its locks.
// Elements of a control array share the array's name and carry their index.
void place(
    QWidget* window, QWidget* control, const QString& name, QRect design, unsigned locks, int index = -1)
{
    control->setObjectName(name);
    if (index >= 0)
        control->setProperty("Index", index);
    control->setGeometry(design);
    anchorsOf(window)->add(control, locks);
}

// "System" is the platform's own font; a size of 0 keeps its size.
QFont systemFont(double pointSize, bool bold = false)
{
    QFont font = QApplication::font();
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void setColours(QWidget* control, const QColor& background, const QColor& text)
{
    QPalette palette = control->palette();
    if (background.isValid())
        palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    control->setPalette(palette);
}

// The icon buttons of the bottom row: 20 x 20, transparent, no focus.
vk::Canvas* makeButton(QWidget* window, const QString& name, int left, const QString& tooltip)
{
    auto* button = new vk::Canvas(window, QStringLiteral("WDessin:") + name);
    place(window, button, name, QRect(left, 530, 20, 20), LockLeft | LockBottom);
    button->setToolTip(tooltip);
    return button;
}

QComboBox* makePopup(QWidget* window, const QString& name, QRect design, const QStringList& rows,
    int selectedRow, double fontSize)
{
    auto* popup = new QComboBox(window);
    place(window, popup, name, design, LockLeft | LockBottom);
    popup->setFont(systemFont(fontSize));
    popup->addItems(rows);
    popup->setCurrentIndex(selectedRow);
    return popup;
}

QScrollBar* makeScrollBar(
    QWidget* window, const QString& name, Qt::Orientation orientation, QRect design, unsigned locks)
{
    auto* bar = new QScrollBar(orientation, window);
    place(window, bar, name, design, locks);
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setSingleStep(50);
    bar->setPageStep(150);
    bar->setTracking(true); // every step of a drag scrolls the view
    // Reached with Tab but never taken by a click, so that the arrow keys keep moving the
    // selection after a scroll.
    bar->setFocusPolicy(Qt::TabFocus);
    return bar;
}

// The in-place editors, above the visible area, hidden and disabled until a text is edited.
QTextEdit* makeEditor(
    QWidget* window, const QString& name, QRect design, bool styled, bool transparent, bool allowTabs)
{
    auto* editor = new QTextEdit(window);
    place(window, editor, name, design, LockLeft | LockTop);
    editor->setVisible(false);
    editor->setEnabled(false);
    editor->setReadOnly(false);
    editor->setAcceptRichText(styled);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QTextEdit::WidgetWidth);
    editor->setTabChangesFocus(!allowTabs);
    editor->setFont(systemFont(0));
    setColours(editor, transparent ? QColor(Qt::transparent) : QColor(255, 255, 255), QColor(0, 0, 0));
    editor->viewport()->setAutoFillBackground(!transparent);
    return editor;
}

QLabel* makeLabel(QWidget* window, const QString& name, QRect design, Qt::Alignment alignment,
    const QString& text, int index = -1)
{
    auto* label = new QLabel(window);
    place(window, label, name, design, LockLeft | LockBottom, index);
    setColours(label, QColor(), QColor(0, 0, 0));
    label->setFont(systemFont(10));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setText(text);
    return label;
}

constexpr int commandLeft(int64_t i)
{
    return 150 + 52 * static_cast<int>(i);
}

QLineEdit* makeCommandInput(QWidget* window, int64_t i)
{
    auto* field = new QLineEdit(window);
    place(window, field, QStringLiteral("Command_Input"), QRect(commandLeft(i), 511, 50, 19),
        LockLeft | LockBottom, static_cast<int>(i));
    setColours(field, QColor(255, 255, 255), QColor(0, 0, 0));
    field->setFont(systemFont(10));
    field->setFrame(true);
    return field;
}

QLabel* makeDataLabel(QWidget* window, int64_t i)
{
    static const char* const texts[] = { "x1", "y1", "x2", "y2", "rx", "ry", "WL", "CL", "CB" };
    return makeLabel(window, QStringLiteral("data_Labels"), QRect(commandLeft(i), kDesignCommandBar, 50, 13),
        Qt::AlignHCenter, QString::fromLatin1(texts[i]), static_cast<int>(i));
}

std::unique_ptr<vk::Timer> makeTimer(const QString& name, int64_t period, int runMode)
{
    auto timer = std::make_unique<vk::Timer>(QStringLiteral("WDessin:") + name + QStringLiteral("_Action"));
    // The window's timers save, take undo states or redraw: never from a half-done command.
    timer->setWaitsForCommands(true);
    timer->setEnabled(true);
    timer->setPeriod(period);
    timer->setRunMode(runMode);
    return timer;
}

} // namespace

void WDessin::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    Bind_Handlers();

    // Tab order after each control's tab index; the canvases and labels take no focus.
    std::map<int, QWidget*> tabOrder { { 0, ScrollBar1 }, { 1, EditField1 }, { 2, ScrollBar2 },
        { 23, PopupMenu1 }, { 35, TextField1 }, { 38, PopupMenuZoom }, { 39, EditField_NoStyled } };
    for (int64_t i = 0; i <= 8; ++i)
        tabOrder[i == 8 ? 12 : 3 + static_cast<int>(i)] = Command_Input(i);
    QWidget* previous = nullptr;
    for (const auto& [index, control] : tabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }

    // Controls made for the design size take their places for the window's present size.
    anchorsOf(this)->follow();

    // The bars along the bottom grow to their texts in the fonts they are shown with, upward,
    // the canvas giving them the room: the zoom pop-up to any zoom it may show, the command bar's
    // caption to any shape's name.
    QStringList zooms;
    for (int row = 0; row < PopupMenuZoom->count(); ++row)
        zooms << PopupMenuZoom->itemText(row);
    vk::SetWidestTexts(*PopupMenuZoom, zooms + Zoom_Row_Texts());
    QStringList shapes { Command_Label->text() };
    for (int row = 0; row < PopupMenu1->count(); ++row)
        shapes << PopupMenu1->itemText(row);
    vk::SetWidestTexts(*Command_Label, shapes);
    QList<QWidget*> bars { Canvas2, PopupMenuZoom, Canvas3, Canvas4, Canvas5, Canvas7, Canvas6, Canvas8,
        Canvas9, TextField1, ScrollBar1, PopupMenu1, Command_Label };
    for (int64_t i = 0; i <= 8; ++i)
        bars << Command_Input(i) << data_Labels(i);
    // A window too narrow for the command bar's row takes its fields on two rows or more, left of
    // the vertical scroll bar.
    vk::FitStripToText(*this, bars, ScrollBar2, [this] { Canvas_Beside_Bars(); });
}

void WDessin::Place_Controles()
{
    anchorsOf(this)->follow();
}

QRect WDessin::Place_Canvas() const
{
    // The bars keep the distances of the design size to the right edge. The command bar stands
    // between the canvas and the bottom row: while it is hidden the canvas reaches down to the
    // bottom row, and no bar ever lies over the drawing. The bars may have grown upward to their
    // texts: the canvas ends where they begin now, less the gap of the design size above the
    // command bar.
    const int right = kDesignSize.width() - kDesignCanvas.right() - 1;
    const bool commandBar = Command_Label != nullptr && !Command_Label->isHidden();
    int bottom = commandBar ? kDesignSize.height() - kDesignCanvas.bottom() - 1
                            : kDesignSize.height() - kDesignBottomRow;
    if (const ControlAnchors* anchors = anchorsOf(this)) {
        if (commandBar && data_Labels(0) != nullptr)
            bottom = anchors->aboveBottom(*data_Labels(0)) + kDesignCommandBar - kDesignCanvas.bottom() - 1;
        else if (!commandBar && PopupMenuZoom != nullptr)
            bottom = anchors->aboveBottom(*PopupMenuZoom);
    }
    const int rulers = static_cast<int>(Epaisseur_Regles());
    return QRect(
        rulers, rulers, std::max(0, width() - rulers - right), std::max(0, height() - rulers - bottom));
}

void WDessin::Canvas_Beside_Bars()
{
    // A canvas not opened yet takes its place when it opens.
    if (Canvas1 == nullptr || !Canvas1->IsOpen() || Canvas1->geometry() == Place_Canvas())
        return;
    Canvas1->setGeometry(Place_Canvas());
    DoResized(false);
    UpdateWPictAndRedraw();
}

// Drawing surface, navigation, the styled editor, rulers, script host, two timers, the first
// toggles and the command bar down to data_Labels(7).
void WDessin::_CreateControls0()
{
    // Made first, so that every other control lies above it.
    Canvas1 = new vk::Canvas(this, QStringLiteral("WDessin:Canvas1"));
    place(
        this, Canvas1, QStringLiteral("Canvas1"), kDesignCanvas, LockLeft | LockTop | LockRight | LockBottom);

    PopupMenuZoom = makePopup(this, QStringLiteral("PopupMenuZoom"), QRect(35, 530, 65, 20),
        { QStringLiteral("3200"), QStringLiteral("1600"), QStringLiteral("800"), QStringLiteral("400"),
            QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("25"),
            QStringLiteral("-"), Translation::dc_MOther() },
        6, 11);

    ScrollBar1 = makeScrollBar(this, QStringLiteral("ScrollBar1"), Qt::Horizontal, QRect(280, 535, 565, 15),
        LockLeft | LockRight | LockBottom);
    ScrollBar2 = makeScrollBar(this, QStringLiteral("ScrollBar2"), Qt::Vertical, QRect(845, 0, 15, 535),
        LockTop | LockRight | LockBottom);

    Canvas2 = makeButton(this, QStringLiteral("Canvas2"), 15, Translation::dc_zoomout());
    Canvas3 = makeButton(this, QStringLiteral("Canvas3"), 100, Translation::dc_zoomin());
    Canvas4 = makeButton(this, QStringLiteral("Canvas4"), 120, Translation::dc_Print());
    Canvas5 = makeButton(this, QStringLiteral("Canvas5"), 140, Translation::dc_Save());

    EditField1 = makeEditor(this, QStringLiteral("EditField1"), QRect(566, -106, 40, 22), true, false, true);

    topRuler = new RulerCanvas(this, QStringLiteral("WDessin:topRuler"));
    place(this, topRuler, QStringLiteral("topRuler"), QRect(16, 0, 844, 16), LockLeft | LockTop | LockRight);
    leftRuler = new RulerCanvas(this, QStringLiteral("WDessin:leftRuler"));
    place(
        this, leftRuler, QStringLiteral("leftRuler"), QRect(0, 16, 16, 534), LockLeft | LockTop | LockBottom);
    Originator = new vk::Canvas(this, QStringLiteral("WDessin:Originator"));
    place(this, Originator, QStringLiteral("Originator"), QRect(0, 0, 16, 16), LockLeft | LockTop);
    Originator->setToolTip(Translation::dc_ht_origine());

    // The window's own script engine: its scripts' variables stay with this drawing.
    RbScript1 = std::make_shared<vk::ScriptEngine>();

    // Armed once for 10 s; the opening event turns it into the repeating periodic save. A
    // library window is never saved, so its timer stays off.
    const bool libraryWindow = Is_WLibrary || Module1::Fl_Library_Drawing;
    TimerPeriodicSave = makeTimer(
        QStringLiteral("TimerPeriodicSave"), 10000, libraryWindow ? vk::Timer::Off : vk::Timer::Single);
    TimerKeypressed = makeTimer(QStringLiteral("TimerKeypressed"), 100, vk::Timer::Off);

    Canvas6 = makeButton(this, QStringLiteral("Canvas6"), 180, Translation::dc_Pagebreak());
    Canvas7 = makeButton(this, QStringLiteral("Canvas7"), 160, QStringLiteral("AutoSave"));

    // Fixed English names: the shape tools the command bar knows.
    PopupMenu1 = makePopup(this, QStringLiteral("PopupMenu1"), QRect(25, 510, 20, 18),
        { QStringLiteral("Line"), QStringLiteral("Oval"), QStringLiteral("Rect"), QStringLiteral("RdRect"),
            QStringLiteral("Arc"), QStringLiteral("Line by center"), QStringLiteral("Rect by center"),
            QStringLiteral("RdRect by center"), QStringLiteral("Circle by diameter"),
            QStringLiteral("Circle by center") },
        0, 12);

    for (int64_t i = 8; i >= 2; --i)
        Command_Input(i) = makeCommandInput(this, i);
    Command_Label = makeLabel(this, QStringLiteral("Command_Label"), QRect(51, 514, 90, 13), Qt::AlignRight,
        Translation::dc_CommandLabel());
    Command_Input(1) = makeCommandInput(this, 1);
    Command_Input(0) = makeCommandInput(this, 0);
    for (int64_t i = 8; i >= 7; --i)
        data_Labels(i) = makeDataLabel(this, i);
}

// The rest of the command bar's labels, the last toggles, the arrow-step field, the work text
// areas, the scroll-bar timer and the plain editor.
void WDessin::_CreateControls1()
{
    for (int64_t i = 6; i >= 0; --i)
        data_Labels(i) = makeDataLabel(this, i);

    Canvas8 = makeButton(this, QStringLiteral("Canvas8"), 200, Translation::dc_AttractionNames());

    TextField1 = new QLineEdit(this);
    place(this, TextField1, QStringLiteral("TextField1"), QRect(240, 530, 40, 20), LockLeft | LockBottom);
    setColours(TextField1, QColor(145, 145, 145), QColor(0, 0, 0));
    TextField1->setToolTip(Translation::dc_dMoveArrow());
    TextField1->setFont(systemFont(11, true));
    TextField1->setAlignment(Qt::AlignCenter);
    TextField1->setFrame(true);
    TextField1->setText(QStringLiteral("1"));
    TextField1->setEnabled(false); // enabled only while the pointer is in it

    // Work areas for styled text, never shown.
    if (!mCachedTA)
        mCachedTA = std::make_unique<vk::DesktopTextArea>();
    if (!lTextEdit)
        lTextEdit = std::make_unique<vk::DesktopTextArea>();

    // Both scroll bars show at first and hide a second later.
    TimerHideScrollBar = makeTimer(QStringLiteral("TimerHideScrollBar"), 1000, vk::Timer::Single);

    EditField_NoStyled = makeEditor(
        this, QStringLiteral("EditField_NoStyled"), QRect(665, -178, 80, 22), false, true, false);

    Canvas9 = makeButton(this, QStringLiteral("Canvas9"), 220, Translation::dc_HighlightObjects());
}
