/*
 * Searches the front drawing's object list step by step and rewrites the texts found. FirstNumber
 * and mTrouve together hold the place of the search: Cherche moves them on, while a new find text,
 * a failed search, an opening or a closing resets them. Replace trusts the index only after
 * Trouve_Toujours_La has matched it with the remembered object, then calls Cherche for the next
 * one. Because Replace lets pending events run in between, the button handlers refuse to act while
 * mEnRemplacement is set.
 */
#include "dialogs/selectfindpaste/DialogFindReplace.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTextCursor>

namespace {

void Champ(QPlainTextEdit& field)
{
    // Tab moves on to the next control instead of putting a tab character in the text.
    field.setTabChangesFocus(true);
    field.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vk::BlackOnWhite(field);
}

} // namespace

DialogFindReplace::DialogFindReplace()
    : Dialog_Single(QStringLiteral("DialogFindReplace"), Translation::dc_Chercher_Remplacer(),
        Dialog_Frame { 400, 200, true, true })
{
    setModal(false);
    Label1.setText(Translation::dc_Chercher());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2.setText(Translation::dc_Remplacer() + QStringLiteral(" :"));
    Label2.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Champ(EditField1);
    Champ(EditField2);
    Separator1.setFrameShape(QFrame::HLine);
    Separator1.setFrameShadow(QFrame::Sunken);
    GroupBox1.setTitle(Translation::dc_in_2p());
    RadioButton1.setText(Translation::dc_ActiveLayer());
    RadioButton2.setText(Translation::dc_VisibleLayer());
    RadioButton3.setText(Translation::dc_AllLayers());
    PushButton1.setText(Translation::dc_Find());
    PushButton2.setText(Translation::dc_ReplaceAll());
    PushButton3.setText(Translation::dc_Remplacer());
    for (QPushButton* button : { &PushButton1, &PushButton2, &PushButton3 }) {
        // With autoDefault on, a push button that has the focus takes over Return; off, Return
        // stays with the one default button. All three start disabled because the find field is
        // empty.
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    SetDefaultButton(PushButton1);
    // The fields take Return for a new line: the window reads it first.
    EditField1.installEventFilter(this);
    EditField2.installEventFilter(this);
    setTabOrder(&EditField1, &EditField2);
    setTabOrder(&EditField2, &RadioButton1);
    setTabOrder(&RadioButton1, &PushButton1);
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &PushButton3);

    // A change of scope sets only FindOption: the place of the search stays, and the next press
    // goes on from there in the new scope.
    const std::pair<QRadioButton*, int64_t> scopes[]
        = { { &RadioButton1, 1 }, { &RadioButton2, 2 }, { &RadioButton3, 3 } };
    for (const auto& [button, option] : scopes) {
        const int64_t code = option;
        connect(button, &QRadioButton::toggled, this, [this, code](bool on) {
            if (on)
                FindOption = code;
        });
    }
    connect(&EditField1, &QPlainTextEdit::textChanged, this, [this] { EditField1_TextChanged(); });
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton2, [this] { PushButton2_Pressed(); });
    OnPressed(PushButton3, [this] { PushButton3_Pressed(); });
    // Comes after the connections, so that the toggled signal sets FindOption to 1.
    RadioButton1.setChecked(true);
}

void DialogFindReplace::Show()
{
    // show() alone does not bring forward a window that is already visible behind others.
    show();
    raise();
    activateWindow();
    // The find text kept from the last use is ready to be typed over.
    EditField1.selectAll();
    EditField1.setFocus();
}

void DialogFindReplace::Event_Opening()
{
    move(150, 150);
    FirstNumber = 0;
    mTrouve.reset();
    EditField1.selectAll();
    EditField1.setFocus();
}

void DialogFindReplace::Event_MouseEnter()
{
    ShowArrowPointer();
}

void DialogFindReplace::closeEvent(QCloseEvent* event)
{
    // Put away with the texts typed, for the next Find/Replace; the next search starts afresh,
    // on the drawing then in front.
    event->accept();
    hide();
    FirstNumber = 0;
    mTrouve.reset();
    PushButton1.setText(Translation::dc_Find());
}

bool DialogFindReplace::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the two text fields are of interest; everything else goes on to the base
    // class.
    if (event->type() != QEvent::KeyPress || (watched != &EditField1 && watched != &EditField2))
        return Dialog_Single::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || key->modifiers().testFlag(Qt::ShiftModifier))
        return Dialog_Single::eventFilter(watched, event);
    vk::guardEvent(QStringLiteral("DialogFindReplace:Return"), [this] {
        if (PushButton1.isEnabled())
            PushButton1.click();
    });
    // The key is used up even when Find is disabled, so a plain Return never adds a line to a
    // field.
    return true;
}

void DialogFindReplace::EditField1_TextChanged()
{
    PushButton1.setText(Translation::dc_Find());
    FirstNumber = 0;
    // The last object found belongs to the former text. With it forgotten, a press on Replace only
    // beeps until a new search succeeds.
    mTrouve.reset();
    const bool typed = !EditField1.toPlainText().isEmpty();
    PushButton1.setEnabled(typed);
    PushButton2.setEnabled(typed);
}

void DialogFindReplace::Cherche()
{
    WDessin* dessin = Module1::Dessin_Courant.get();
    if (dessin == nullptr)
        return;
    // The search starts just after the last index, and a result counts only when it is greater.
    // With FirstNumber at 4 it starts at 5: a result of 7 moves the place to 7, while 4 or less
    // means the end, and the next press starts again from 1.
    const int64_t i = dessin->FindText(EditField1.toPlainText(), FirstNumber + 1, FindOption);
    if (FirstNumber < i) {
        PushButton1.setText(Translation::dc_Next());
        FirstNumber = i;
        // Held as a weak pointer: the window does not keep a deleted object alive, and lock() then
        // gives null.
        mTrouve = dessin->Liste_Objet(i);
        PushButton3.setEnabled(true);
    } else {
        PushButton1.setText(Translation::dc_Find());
        FirstNumber = 0;
        mTrouve.reset();
        PushButton3.setEnabled(false);
        vk::ui().beep();
    }
}

bool DialogFindReplace::Trouve_Toujours_La(const WDessin& dessin) const
{
    // The range is tested before the list is read. The comparison is by identity, so another
    // object that has moved to the same index, or one in another drawing, does not pass.
    const std::shared_ptr<Objet_Dessin> trouve = mTrouve.lock();
    return trouve != nullptr && FirstNumber >= 1 && FirstNumber <= dessin.Dim_Liste
        && dessin.Liste_Objet(FirstNumber) == trouve;
}

void DialogFindReplace::PushButton1_Pressed()
{
    if (mEnRemplacement || !Module1::Dessin_Courant) {
        vk::ui().beep();
        return;
    }
    Cherche();
}

// The tests stand in this order because each relies on the one before: the drawing must exist
// before it is examined, and the found text must be confirmed before ReplaceText changes anything.
// The scope buttons never give the code 4; it goes here with the index of the one text to change.
void DialogFindReplace::PushButton3_Pressed()
{
    // The text found must still be in the front drawing: a selection changed since, an object
    // deleted or another drawing brought forward rewrite nothing.
    if (mEnRemplacement || !Module1::Dessin_Courant || !Trouve_Toujours_La(*Module1::Dessin_Courant)
        || !Module1::Dessin_Courant->ReplaceText(
            EditField1.toPlainText(), EditField2.toPlainText(), 4, FirstNumber)) {
        vk::ui().beep();
        return;
    }
    ShowArrowPointer();
    // The repaint that the replacement asked for comes before the next search moves the view.
    // The user may press a button, close the window or the drawing meanwhile.
    const QPointer<DialogFindReplace> self(this);
    {
        // The guard clears the flag even if an exception leaves the block, and touches it only if
        // the window still exists.
        mEnRemplacement = true;
        const auto fin = qScopeGuard([self] {
            if (self)
                self->mEnRemplacement = false;
        });
        QCoreApplication::processEvents(QEventLoop::AllEvents, 83);
    }
    // The window may have been destroyed or put away while events ran. Cherche reads the front
    // drawing afresh, so a drawing closed meanwhile is handled there.
    if (self && self->isVisible())
        Cherche();
}

// Needs no earlier search: it passes the scope and no index, so neither FirstNumber nor mTrouve
// matters.
void DialogFindReplace::PushButton2_Pressed()
{
    if (mEnRemplacement || !Module1::Dessin_Courant) {
        vk::ui().beep();
        return;
    }
    Module1::Dessin_Courant->ReplaceText(EditField1.toPlainText(), EditField2.toPlainText(), FindOption);
    Close();
}
