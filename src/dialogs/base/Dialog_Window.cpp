/*
 * Carries a window from the placing of its controls, through showing, to a deferred deletion.
 * Places inside nested parents are kept in mWindowPlaces, because their conversion depends on
 * where the parent stands; the first showEvent converts them again before the texts are fitted.
 * Escape and the close box both click the cancel button when there is one, so a single handler
 * decides what cancelling does. Close runs Event_Close before it hides the window; mClosed keeps
 * that step from running twice, and mClosing keeps closeEvent from pressing the cancel button
 * during it.
 */
#include "dialogs/base/Dialog_Window.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/FitToText.h"
#include "platform/ui/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

Dialog_Window::Dialog_Window(const QString& name, const QString& title, const Dialog_Frame& frame)
{
    setObjectName(name);
    setWindowTitle(title);
    // CustomizeWindowHint turns off the default title bar buttons, so the close and minimize boxes
    // are asked for only when the frame wants them.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.CloseBox)
        flags |= Qt::WindowCloseButtonHint;
    if (frame.MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(frame.Width, frame.Height);
}

Dialog_Window::~Dialog_Window() = default;

QString Dialog_Window::ElementName(const QString& name, int64_t index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

void Dialog_Window::ShowModal()
{
    vk::ui().runModal(*this);
}

void Dialog_Window::Close()
{
    if (mClosed)
        return;
    // Set before Event_Close runs, so that a Close called from inside that step returns at once.
    mClosed = true;
    vk::guardEvent(objectName() + QStringLiteral(":Close"), [this] { Event_Close(); });
    mClosing = true;
    hide();
    // The instance is let go before the deletion happens, so an Instance call made in between
    // builds a new window instead of returning this one.
    Forget();
    // Close may be called from one of the window's own handlers: the window goes once it has
    // returned.
    deleteLater();
}

void Dialog_Window::Close_Instances()
{
    // Close defers the deletion, so closing a window does not at once invalidate the pointer this
    // list holds to it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = dynamic_cast<Dialog_Window*>(window); dialog != nullptr && dialog->Is_Instance())
            dialog->Close();
    }
}

QWidget* Dialog_Window::Control(const QString& name) const
{
    // The search goes down through group boxes and tab pages, so a name has to be unique in the
    // whole window.
    return findChild<QWidget*>(name);
}

QWidget* Dialog_Window::Control(const QString& name, int64_t index) const
{
    return Control(ElementName(name, index));
}

void Dialog_Window::missingControl(const QString& name, int64_t index) const
{
    throw vk::NilObjectException(QStringLiteral("%1 has no control %2 of that kind")
                                     .arg(objectName(), index < 0 ? name : ElementName(name, index)));
}

void Dialog_Window::place_(QWidget& control, const QString& name, const QRect& place)
{
    control.setObjectName(name);
    QWidget* parent = control.parentWidget();
    if (parent == this) {
        control.setGeometry(place);
        return;
    }
    mWindowPlaces.emplace_back(&control, place);
    // With the parent's corner at (20, 40) in the window, a place at (30, 50) becomes (10, 10) in
    // the parent.
    control.setGeometry(place.translated(-parent->mapTo(this, QPoint(0, 0))));
}

void Dialog_Window::convertPlaces()
{
    for (const auto& [control, place] : mWindowPlaces) {
        // The whole rectangle is set again, so a size given directly to a nested control before
        // the first showing gives way to the recorded one. Controls already deleted read as null
        // and are skipped.
        if (control)
            control->setGeometry(place.translated(-control->parentWidget()->mapTo(this, QPoint(0, 0))));
    }
}

QWidget& Dialog_Window::MakePage(QTabWidget& panel, const QString& title)
{
    auto* page = new QWidget(&panel);
    panel.addTab(page, title);
    return *page;
}

void Dialog_Window::MoveControl(QWidget& control, int dx, int dy)
{
    control.move(control.pos() + QPoint(dx, dy));
    // Without this shift, the conversion at the first showing would undo the move, or push the
    // controls inside a moved box back to their old window places.
    for (auto& [inside, place] : mWindowPlaces) {
        if (inside && (inside == &control || control.isAncestorOf(inside)))
            place.translate(dx, dy);
    }
}

void Dialog_Window::SetDefaultButton(QPushButton& button)
{
    button.setDefault(true);
}

void Dialog_Window::SetCancelButton(QAbstractButton& button)
{
    // Held through a QPointer: if the button is deleted, the window behaves as one without a
    // cancel button.
    mCancel = &button;
}

void Dialog_Window::OnPressed(QAbstractButton& button, std::function<void()> handler)
{
    // The tag is built here, once, so the button must already have its name. Each call adds a
    // connection: a second handler runs besides the first.
    const QString tag = objectName() + QLatin1Char(':') + button.objectName() + QStringLiteral("_Pressed");
    connect(&button, &QAbstractButton::clicked, this,
        [tag, handler = std::move(handler)] { vk::guardEvent(tag, handler); });
}

void Dialog_Window::OK_Annuler(QPushButton& ok, const QString& okText, std::function<void()> onOk,
    QPushButton& cancel, const QString& cancelText, std::function<void()> onCancel)
{
    ok.setText(okText);
    cancel.setText(cancelText);
    SetDefaultButton(ok);
    SetCancelButton(cancel);
    OnPressed(ok, std::move(onOk));
    OnPressed(cancel, std::move(onCancel));
}

void Dialog_Window::EnableWhileNamed(QPushButton& ok, const QLineEdit& field)
{
    const auto follow = [&ok](const QString& text) { ok.setEnabled(!text.trimmed().isEmpty()); };
    // textChanged reports only later edits, so the text already in the field is judged once here.
    follow(field.text());
    connect(&field, &QLineEdit::textChanged, &ok, follow);
}

void Dialog_Window::reject()
{
    // Escape: the cancel button; a window with none closes as its own close box does.
    if (mCancel) {
        if (mCancel->isEnabled())
            mCancel->click();
    } else if (windowFlags().testFlag(Qt::WindowCloseButtonHint)) {
        close();
    }
}

void Dialog_Window::closeEvent(QCloseEvent* event)
{
    // The close box: a window manager may draw one on any window, whatever the window asks.
    if (!mClosing) {
        if (mCancel) {
            if (mCancel->isEnabled())
                mCancel->click();
        } else if (windowFlags().testFlag(Qt::WindowCloseButtonHint)) {
            done(QDialog::Rejected);
        }
    }
    // The click or done() above may have hidden the window. If it is still visible, because the
    // handler kept it open or the button is disabled, the event is refused.
    if (isVisible())
        event->ignore();
    else
        event->accept();
}

void Dialog_Window::showEvent(QShowEvent* event)
{
    // Tab pages have their place once the window is shown.
    if (!mPlacesShown) {
        mPlacesShown = true;
        // Must come before FitToText, since it restores the recorded sizes and would cancel the
        // growth.
        convertPlaces();
    }
    // The controls grow to their texts in the font the window is shown with.
    vk::FitToText(*this);
    if (mPlaceAtShowing) {
        // Cleared before the call, so that a placement that throws is not tried again at the next
        // showing.
        mPlaceAtShowing = false;
        Place_Pres_Des_Outils();
    }
    QDialog::showEvent(event);
}

void Dialog_Window::Place_Pres_Des_Outils()
{
    try {
        Module1::Move_Dialog_OnScreen(*this);
        // Before the first showing this asks for a second placement; when called from showEvent
        // the window is already visible and the request ends.
        mPlaceAtShowing = !isVisible();
    } catch (const vk::NilObjectException&) {
    }
}

void Dialog_Window::enterEvent(QEnterEvent* event)
{
    vk::guardEvent(objectName() + QStringLiteral(":MouseEnter"), [this] { Event_MouseEnter(); });
    QDialog::enterEvent(event);
}

void Dialog_Window::ShowArrowPointer()
{
    Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
    // The drawing's next request of a cursor kind is applied again, even for the kind it had.
    Module1::Curseur_Affiche = -1;
}

bool Dialog_Window::event(QEvent* event)
{
    // Qt handles the event first, so Event_Activate finds the activation already processed, and
    // its outcome does not alter the returned result.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        vk::guardEvent(objectName() + QStringLiteral(":Activate"), [this] { Event_Activate(); });
    return handled;
}
