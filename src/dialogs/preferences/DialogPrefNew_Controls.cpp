/*
 * Builds the preferences window's own widgets and passes user input on to std::function members
 * that the owner fills in. Arrow clicks, arrow keys and style-toggle presses go through Run, which
 * tags each call with the control's object name as it stands at that moment. The radio group has
 * no handler: its buttons hold the selection, and callers read it back as an index.
 */
#include "dialogs/preferences/DialogPrefNew_Controls.h"

#include "dialogs/base/Dialog_Window.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <QHBoxLayout>
#include <QKeyEvent>

namespace {

// An unset handler is skipped, so an owner may leave one unassigned.
void Run(const std::function<void()>& handler, const QString& tag)
{
    if (handler)
        vk::guardEvent(tag, handler);
}

} // namespace

Pref_UpDownArrows::Pref_UpDownArrows(QWidget* parent)
    : QWidget(parent)
    , mUp(new QToolButton(this))
    , mDown(new QToolButton(this))
{
    mUp->setObjectName(QStringLiteral("Up"));
    mDown->setObjectName(QStringLiteral("Down"));
    mUp->setArrowType(Qt::UpArrow);
    mDown->setArrowType(Qt::DownArrow);
    for (QToolButton* button : { mUp, mDown }) {
        // The buttons refuse the focus so that it stays on the parent, whose keyPressEvent handles
        // the arrow keys.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
    }
    setFocusPolicy(Qt::TabFocus);
    connect(mUp, &QToolButton::clicked, this,
        [this] { Run(UpPressed, objectName() + QStringLiteral("_UpPressed")); });
    connect(mDown, &QToolButton::clicked, this,
        [this] { Run(DownPressed, objectName() + QStringLiteral("_DownPressed")); });
}

void Pref_UpDownArrows::resizeEvent(QResizeEvent* event)
{
    const int half = height() / 2;
    mUp->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 25 gives 12 above and 13 below.
    mDown->setGeometry(0, half, width(), height() - half);
    QWidget::resizeEvent(event);
}

void Pref_UpDownArrows::keyPressEvent(QKeyEvent* event)
{
    // With the focus, the arrow keys step as the buttons do.
    if (event->key() == Qt::Key_Up)
        Run(UpPressed, objectName() + QStringLiteral("_UpPressed"));
    else if (event->key() == Qt::Key_Down)
        Run(DownPressed, objectName() + QStringLiteral("_DownPressed"));
    else
        QWidget::keyPressEvent(event);
}

Pref_RadioGroup::Pref_RadioGroup(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
}

// Set the group's object name first, since the item names are built from it here. Rebuilding drops
// the selection, and a trailing CR LF adds a button with an empty caption.
void Pref_RadioGroup::SetItems(const QString& itemsCrLf)
{
    for (QRadioButton* item : mItems)
        delete item;
    mItems.clear();
    const QStringList texts = itemsCrLf.split(QStringLiteral("\r\n"));
    for (const QString& text : texts) {
        auto* item = new QRadioButton(text, this);
        item->setObjectName(Dialog_Window::ElementName(objectName(), static_cast<int64_t>(mItems.size())));
        layout()->addWidget(item);
        mItems.push_back(item);
    }
}

int64_t Pref_RadioGroup::SelectedIndex() const
{
    for (size_t i = 0; i < mItems.size(); ++i) {
        if (mItems[i]->isChecked())
            return static_cast<int64_t>(i);
    }
    return -1;
}

void Pref_RadioGroup::SetSelectedIndex(int64_t index)
{
    if (index >= 0 && index < Count()) {
        mItems[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    // Auto-exclusive buttons cannot all be cleared one by one.
    for (QRadioButton* item : mItems) {
        item->setAutoExclusive(false);
        item->setChecked(false);
        // Restored so that checking one button clears the others again.
        item->setAutoExclusive(true);
    }
}

Pref_StyleToggle::Pref_StyleToggle(QWidget* parent)
    : QToolButton(parent)
{
    // Without this, setChecked has no effect and Value() stays false.
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

// The base version is not called: it would flip the state, and an Action that flips it too would
// cancel that out.
void Pref_StyleToggle::nextCheckState()
{
    // The press does not toggle by itself: the window's handler decides the new value.
    Run(Action, objectName() + QStringLiteral("_Action"));
}

void Pref_ColorPicker::Show(vk::Color initial, const QString& title)
{
    if (!HasAlpha)
        initial.Alpha = 0;
    vk::Color colour = initial;
    if (vk::ui().selectColor(colour, title)) {
        if (!HasAlpha)
            colour.Alpha = 0;
        // Runs before Closed, because ColorPicker1_ColorSelected needs the fl_color_edited that
        // ColorPicker1_Closed resets to 0.
        if (ColorSelected)
            ColorSelected(colour);
    }
    if (Closed)
        Closed();
}
