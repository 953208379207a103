// The edit palette's controls and the key filter of its number fields.

#include "palettes/edit/Edit_Palette_Controls.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "drawing/WDessin.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolButton>

namespace {

// Brings the drawing window to the front, inside the frame's window area too.
void Montre_Dessin(WDessin& drawing)
{
    // The window is shown first because raising or activating has no useful effect while it is
    // still hidden.
    drawing.show();
    drawing.raise();
    drawing.activateWindow();
}

} // namespace

// Visible reads isHidden() and not isVisible(), so a label keeps reporting its own flag while the
// palette around it is hidden.
Edit_Palette_Label::Edit_Palette_Label(QWidget* parent)
    : QLabel(parent)
    , Text([this] { return text(); }, [this](const QString& t) { setText(t); })
    , Visible([this] { return !isHidden(); }, [this](bool on) { setVisible(on); })
{
}

cTextField_w_Drop::cTextField_w_Drop(QWidget* parent)
    : QLineEdit(parent)
    , Text([this] { return text(); }, [this](const QString& t) { setText(t); })
    , Visible([this] { return !isHidden(); }, [this](bool on) { setVisible(on); })
{
    // Text may be dropped on a field from the moment it exists.
    setAcceptDrops(true);
}

// Letters are left out, so with a drawing open the "e" of "1e5" goes to the drawing and not into
// the field. The text is built on the first call and then shared by reference.
const QString& cTextField_w_Drop::Caracteres_Acceptes()
{
    static const QString accepted = QStringLiteral("=+-*/.,0123456789()'\" ");
    return accepted;
}

// The order of the tests decides who gets a key: first Return, then the editing keys, then the
// accepted characters, and what remains goes to the drawing. False means that QLineEdit must
// handle the key. With a drawing open, "5" returns false and is typed, while "v" returns true
// after KeyPressed.
bool cTextField_w_Drop::Event_KeyDown(const QString& key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    WDessin* drawing = Module1::Dessin_Courant.get();
    if ((code == 13 || code == 3) && drawing != nullptr) {
        // The typed values are read before the picture is rebuilt, otherwise the redraw would
        // still show the old ones.
        drawing->Lit_Donnees_EditPalette();
        drawing->UpdateWPictAndRedraw();
        Montre_Dessin(*drawing);
        // Hiding and showing the field again ends its editing state.
        setVisible(false);
        setVisible(true);
        Edit_Palette* palette = Module1::Palette_Edit.get();
        // A palette under the pointer was made opaque by Event_MouseEnter and must stay so until
        // the pointer leaves.
        if (palette != nullptr && !palette->Fl_Mouse_In)
            Module1::SetTransparency(*palette, static_cast<float>(Module1::Gbl_Transparency));
        return true;
    }
    // Backspace (8), Tab (9) and the codes 28 to 31 are not in the accepted set, so without this
    // test they would be handed to the drawing instead of editing the field.
    if (code == 8 || code == 9 || (code >= 28 && code <= 31))
        return false;
    if (key.isEmpty() || Caracteres_Acceptes().contains(key.at(0)))
        return false;
    if (drawing != nullptr) {
        drawing->KeyPressed(key);
        return true;
    }
    return false;
}

void cTextField_w_Drop::keyPressEvent(QKeyEvent* event)
{
    // It stays false if the filter does not finish, so a key whose handling failed still goes to
    // the line edit.
    bool consumed = false;
    vk::guardEvent(QStringLiteral("cTextField_w_Drop:KeyDown"),
        [&] { consumed = Event_KeyDown(vk::Canvas::KeyText(*event)); });
    if (consumed) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Qt delivers the later move and drop events only when the drag was accepted here.
void cTextField_w_Drop::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void cTextField_w_Drop::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

// QLineEdit's own handler is not called, since it would insert at the drop position: "3.5" dropped
// on "12" leaves "3.5".
void cTextField_w_Drop::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // The whole content becomes the dropped text, unfiltered, with the caret after it.
    setText(event->mimeData()->text());
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(static_cast<int>(text().size()));
    event->acceptProposedAction();
}

// While Fl_AsFocus is set, Edit_Palette::Event_KeyDown leaves ordinary keys alone instead of
// passing them to the drawing. When the focus goes from one field to another, Qt sends the loss
// before the gain, so the flag ends up true.
void cTextField_w_Drop::focusInEvent(QFocusEvent* event)
{
    if (Module1::Palette_Edit)
        Module1::Palette_Edit->Fl_AsFocus = true;
    QLineEdit::focusInEvent(event);
}

void cTextField_w_Drop::focusOutEvent(QFocusEvent* event)
{
    if (Module1::Palette_Edit)
        Module1::Palette_Edit->Fl_AsFocus = false;
    QLineEdit::focusOutEvent(event);
}

Edit_Palette_BevelButton::Edit_Palette_BevelButton(QWidget* parent)
    : QPushButton(parent)
    , Caption([this] { return text(); }, [this](const QString& t) { setText(t); })
    , Enabled([this] { return isEnabled(); }, [this](bool on) { setEnabled(on); })
    , Visible([this] { return !isHidden(); }, [this](bool on) { setVisible(on); })
{
    // Pressed is looked up at each click, so it may be assigned after construction or left empty;
    // calling an empty std::function would throw.
    connect(this, &QPushButton::clicked, this, [this] {
        if (Pressed)
            Pressed();
    });
}

Edit_Palette_UpDownArrows::Edit_Palette_UpDownArrows(QWidget* parent)
    : QWidget(parent)
    , Visible([this] { return !isHidden(); }, [this](bool on) { setVisible(on); })
    , mUp(new QToolButton(this))
    , mDown(new QToolButton(this))
{
    mUp->setArrowType(Qt::UpArrow);
    mDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : { mUp, mDown }) {
        // A click on an arrow must not take the keyboard focus away from the number field being
        // edited.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
    }
    connect(mUp, &QToolButton::clicked, this, [this] {
        if (UpPressed)
            UpPressed();
    });
    connect(mDown, &QToolButton::clicked, this, [this] {
        if (DownPressed)
            DownPressed();
    });
}

void Edit_Palette_UpDownArrows::resizeEvent(QResizeEvent* event)
{
    // The lower arrow takes the odd pixel: a height of 25 gives 12 above and 13 below, with no
    // gap.
    const int half = height() / 2;
    mUp->setGeometry(0, 0, width(), half);
    mDown->setGeometry(0, half, width(), height() - half);
    QWidget::resizeEvent(event);
}
