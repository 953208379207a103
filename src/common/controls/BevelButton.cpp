// The bevel button's behaviour: mouse, keys, menu and the events raised to its user. Its drawing
// is in BevelButton_Drawing.cpp.

#include "common/controls/BevelButton.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/MenuChoice.h"

#include <QAction>
#include <QTimer>

bevelButtonReplacement::bevelButtonReplacement(QWidget* parent, QString tag)
    : vk::Canvas(parent, std::move(tag))
{
    Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Paint_(g); };
    MouseDown = [this](int64_t x, int64_t y) { return MouseDown_(x, y); };
    MouseUp = [this](int64_t x, int64_t y) { MouseUp_(x, y); };
    KeyDown = [this](const QString& key) { return KeyDown_(key); };
    MouseEnter = [this] {
        // Set before the repaint is asked for, because Face_Colour chooses the hover colour from
        // this flag.
        mMouseInside = true;
        Refresh(false);
        if (events.MouseEnter)
            events.MouseEnter();
    };
    MouseExit = [this] {
        mMouseInside = false;
        Refresh(false);
        if (events.MouseExit)
            events.MouseExit();
    };
    Opening = [this] {
        if (events.Open)
            events.Open();
    };
}

bevelButtonReplacement::~bevelButtonReplacement() = default;

void bevelButtonReplacement::Paint_(vk::Graphics& g)
{
    DrawBackAndBevel(g);
    DrawIcon(g);
    DrawMenuIndicator(g);
    DrawCaption(g);
}

bool bevelButtonReplacement::MouseDown_(int64_t x, int64_t y)
{
    Refresh(false);
    // Arms the release: MouseUp_ acts only while this is set, and a press the user's handler took
    // clears it again.
    mRaiseActionEvent = true;
    const bool handled = events.MouseDown ? events.MouseDown(x, y) : false;
    if (handled)
        mRaiseActionEvent = false;
    // A menu button acts at the press and returns before mMouseIsDown is set, so it never takes
    // the pressed look.
    if (mHasMenu == 1 || mHasMenu == 2) {
        if (!handled)
            DoAction();
        return handled;
    }
    mMouseIsDown = true;
    return true;
}

void bevelButtonReplacement::MouseUp_(int64_t x, int64_t y)
{
    // Both edges count: on a button 80 wide, a release at x = 80 acts and one at 81 does nothing.
    if (mRaiseActionEvent && x >= 0 && x <= width() && y >= 0 && y <= height()) {
        if (mButtonType == 1 && mHasMenu == 0)
            mValue = !mValue;
        else if (mButtonType == 2 && mHasMenu == 0)
            mValue = true;
        else
            DoAction();
    }
    // Cleared only after the action, so a paint that runs during the action still shows the button
    // pressed.
    mMouseIsDown = false;
    Refresh(false);
}

bool bevelButtonReplacement::KeyDown_(const QString& key)
{
    if (events.KeyDown && events.KeyDown(key))
        return true;
    // The space bar goes straight to DoAction, so on a toggle or sticky button without a menu it
    // raises Action and leaves mValue alone.
    if (key == QLatin1String(" "))
        DoAction();
    return true;
}

void bevelButtonReplacement::DoAction()
{
    if (mHasMenu != 1 && mHasMenu != 2) {
        if (events.Action)
            events.Action();
        return;
    }
    if (mIsMenuShowing)
        return;
    // The rows make a new menu at every press; a kept menu is shown as it is.
    std::unique_ptr<QMenu> built;
    // The QPointer turns null when the menu is destroyed elsewhere, so a dead menu is never shown.
    QMenu* menu = mMenu.data();
    if (menu == nullptr && !mMenuTextRows.isEmpty()) {
        built = std::make_unique<QMenu>();
        for (qsizetype i = 0; i < mMenuTextRows.size(); ++i) {
            const QString& row = mMenuTextRows.at(i);
            if (row == QLatin1String("-")) {
                built->addSeparator();
                continue;
            }
            QAction* item = built->addAction(row);
            // The index starts at 0 and counts separators: with rows "A", "-", "B", a MenuValue of
            // 2 checks "B", and -1 checks nothing.
            if (mMenuValue >= 0 && mMenuValue == i) {
                item->setCheckable(true);
                item->setChecked(true);
            }
        }
        menu = built.get();
    }
    if (menu == nullptr)
        return;
    const QPoint where = FigureMenuPopupLocation();
    // Set before the menu opens, so that a press arriving meanwhile stops at the test above.
    mIsMenuShowing = true;
    QAction* chosen = vk::chooseFromMenu(*menu, where);
    // Presses in the moment after the menu closed do not open it again; the button may be gone
    // by then, and the call with it.
    QTimer::singleShot(250, this, [this] { mIsMenuShowing = false; });
    // A menu built from the rows is destroyed when this function returns, so its item is valid
    // only during the event.
    if (chosen != nullptr && events.MenuAction)
        events.MenuAction(chosen);
}

QPoint bevelButtonReplacement::FigureMenuPopupLocation() const
{
    // A button at (20, 30), 100 wide and 24 high, gives (20, 54) for a menu below and (120, 30)
    // for one beside.
    QPoint at = mHasMenu == 1 ? QPoint(x(), y() + height()) : QPoint(x() + width(), y());
    at += window()->geometry().topLeft();
    // The window's own position is already added, so the walk stops before it and adds only the
    // containers between. With the window at (200, 100) and one container at (10, 10), (20, 54)
    // becomes (230, 164).
    for (const QWidget* parent = parentWidget();
         parent != nullptr && !parent->isWindow() && parent->isVisible(); parent = parent->parentWidget())
        at += parent->pos();
    return at;
}

void bevelButtonReplacement::RaiseMenuError() const
{
    throw vk::UnsupportedOperationException(
        QStringLiteral("You may use SetMenu or the menu functions, but not both"));
}

void bevelButtonReplacement::AddRow(const QString& text)
{
    if (mMenu)
        RaiseMenuError();
    mMenuTextRows.append(text);
}

void bevelButtonReplacement::AddSeparator()
{
    // The separator is an ordinary row, so it counts in RowCount and shifts the indexes of the
    // rows after it.
    AddRow(QStringLiteral("-"));
}

void bevelButtonReplacement::DeleteAllRows()
{
    mMenuTextRows.clear();
}

QString bevelButtonReplacement::List(int64_t row) const
{
    if (row < 0 || row >= mMenuTextRows.size())
        throw vk::OutOfBoundsException();
    return mMenuTextRows.at(row);
}

void bevelButtonReplacement::RemoveRow(int64_t row)
{
    if (mMenu)
        RaiseMenuError();
    if (row < 0 || row >= mMenuTextRows.size())
        throw vk::OutOfBoundsException();
    mMenuTextRows.removeAt(row);
}

void bevelButtonReplacement::SetMenu(QMenu* menu)
{
    // Only text rows stand in the way: a kept menu may be replaced by another, or by null to allow
    // rows again. The button does not own the menu.
    if (!mMenuTextRows.isEmpty())
        RaiseMenuError();
    mMenu = menu;
}
