#pragma once

// A canvas control: a widget that the program paints through a
// vk::Graphics and whose input it receives through handler callbacks.
//
// Handlers. Each event goes to the callback of its name when one is set; every callback runs
// through vk::guardEvent with the canvas's tag ("WDessin:Canvas1" ...), so no exception
// crosses Qt's event dispatch. Positions are integers in the canvas's own points, origin at
// its top-left corner.
//
// - Paint(g, areas): g draws on the canvas; areas are the parts to repaint.
// - MouseDown(x, y) -> bool: a press of any button. Only when it returns true do MouseDrag
//   (moves while the button is held, even outside the canvas) and MouseUp follow. During the
//   call IsContextualClick() tells whether the press opens the context menu (the right
//   button). A press that Qt reports as a double-click is a press too;
//   after its release DoublePressed(x, y) follows.
// - MouseMove(x, y): the pointer moves over the canvas with no gesture under way.
// - MouseEnter(), MouseExit(): the pointer enters or leaves the canvas.
// - MouseWheel(x, y, deltaX, deltaY) -> bool: deltas in notches (positive: down or right);
//   true when handled.
// - KeyDown(key) -> bool, KeyUp(key): key is KeyText of the event; KeyDown returns true when
//   it handled the key, else the key goes on to the parent.
// - ConstructContextualMenu(menu, x, y) -> bool: fills the empty menu; when it returns true
//   and the menu has items the menu is shown, and the chosen item goes to
//   ContextualMenuItemSelected(item) -> bool.
// - DropObject(data, action): data dropped of a kind accepted by AcceptRawDataDrop.
// - Opening(): runs once, from Open or else when the canvas is first shown.
//
// A canvas is transparent (its parent shows where it paints nothing) unless setTransparent
// (false) makes it fill its background first. It takes no keyboard focus unless
// setFocusPolicy says otherwise.

#include "platform/base/Array.h"
#include "platform/ui/WheelNotches.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QMimeData;

namespace vk {

class Graphics;

class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr, QString tag = QString());
    ~Canvas() override;

    std::function<void(Graphics& g, const Array<QRect>& areas)> Paint;
    std::function<bool(int64_t x, int64_t y)> MouseDown;
    std::function<void(int64_t x, int64_t y)> MouseDrag;
    std::function<void(int64_t x, int64_t y)> MouseUp;
    std::function<void(int64_t x, int64_t y)> MouseMove;
    std::function<void(int64_t x, int64_t y)> DoublePressed;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<bool(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY)> MouseWheel;
    std::function<bool(const QString& key)> KeyDown;
    std::function<void(const QString& key)> KeyUp;
    std::function<bool(QMenu* menu, int64_t x, int64_t y)> ConstructContextualMenu;
    std::function<bool(QAction* item)> ContextualMenuItemSelected;
    std::function<void(const QMimeData* data, Qt::DropAction action)> DropObject;
    std::function<void()> Opening;

    // The tag under which the handlers' errors are reported.
    const QString& Tag() const { return mTag; }

    // Runs the Opening handler unless it has run already.
    void Open();
    bool IsOpen() const { return mOpened; }

    // Asks for a repaint at the next pass of the event loop.
    void Refresh(bool eraseBackground = true);

    bool Transparent() const { return mTransparent; }
    void setTransparent(bool transparent);

    // Accepts drops whose data carry this MIME type (several calls add types).
    void AcceptRawDataDrop(const QString& mimeType);

    // Whether the press being handled by MouseDown opens the context menu.
    bool IsContextualClick() const { return mContextualClick; }

    // A gesture started by an accepted MouseDown is under way.
    bool IsTracking() const { return mTracking; }

    // The key of a key event as the key handlers receive it: the character typed, or
    // Where the drop being handled by DropObject landed, in the canvas's points.
    QPoint DropPosition() const { return mDropPosition; }

    // The key of a key event as the framework's handlers receive it: the character typed, or
    // for the keys that type none a control character: Enter 3, Backspace 8, Tab 9, Page up
    // 11, Page down 12, Return 13, Escape 27, left 28, right 29, up 30, down 31, Home 1, End 4,
    // Delete 127. Empty for keys that give neither (modifiers alone, function keys).
    static QString KeyText(const QKeyEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void press(QMouseEvent* event, bool doubleClick);
    bool acceptsDrop(const QMimeData* data) const;

    QString mTag;
    QStringList mDropTypes;
    bool mOpened = false;
    bool mTransparent = true;
    bool mTracking = false; // MouseDown accepted the press: drags and the release follow
    bool mContextualClick = false;
    bool mDoublePending = false; // the press was a double-click: DoublePressed follows its release
    QPoint mDropPosition;
    WheelNotches mWheel;
};

} // namespace vk
