// The periodic save: at each period the window offers to save a modified drawing, or, while a
// tool action is under way, keeps the question for the end of the action.
//
// The timer is stopped while the question is open, so that no second question (from a later
// firing) piles up on the first and no save starts inside another; answering re-arms it.
//
// The question is never asked while a mouse button is held (the press that completes a
// dimension asks for it, and so may a firing under the user's hand): the box would open under
// the pointer and take the release and the keys after it. Nor is it asked over a modal window or
// an open pop-up list: the box would close the list and lose the choice being made. It waits for
// the gesture to end and the window or list to close, and is asked from the event loop then.

#include "drawing/WDessin.h"

#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/Timer.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>

namespace {

// Whether the user is in the middle of something that a message box would break: a mouse button
// held, a modal window or a pop-up list open.
bool Utilisateur_Occupe()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activeModalWidget() != nullptr
        || QApplication::activePopupWidget() != nullptr;
}

// Watches the program's input until the user is free (no button held, no modal window or pop-up
// list open), then asks the window's question once, from the event loop. One watcher a window;
// it goes with the window.
class Question_Quand_Libre : public QObject {
public:
    static constexpr const char* Nom = "Question_Quand_Libre";

    Question_Quand_Libre(WDessin& window, std::function<void()> ask)
        : QObject(&window)
        , mAsk(std::move(ask))
    {
        setObjectName(QLatin1String(Nom));
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (mPosted
            || (type != QEvent::MouseButtonRelease && type != QEvent::MouseMove && type != QEvent::Leave
                && type != QEvent::Hide))
            return false;
        // Looked at from the event loop, once the release has reached the drawing and the window
        // or list that hides has gone; after any hold of the program's own.
        mPosted = true;
        QPointer<Question_Quand_Libre> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                vk::runAfterHold(self, [self] {
                    if (!self)
                        return;
                    if (Utilisateur_Occupe()) {
                        self->mPosted = false;
                        return;
                    }
                    const std::function<void()> ask = std::move(self->mAsk);
                    self->deleteLater();
                    vk::guardEvent(QStringLiteral("WDessin:DoPeriodicSave"), ask);
                });
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> mAsk;
    bool mPosted = false;
};

} // namespace

void WDessin::TimerPeriodicSave_Action(vk::Timer*)
{
    if (!Fl_Fichiermodifie || !w_Data_Prefs->fl_PeriodicSave)
        return;
    if (No_action_en_cours())
        DoPeriodicSave();
    else
        Fl_DoPeriodicSave = true;
}

void WDessin::DoPeriodicSave()
{
    if (Utilisateur_Occupe()) {
        Fl_DoPeriodicSave = true;
        if (findChild<Question_Quand_Libre*>(
                QLatin1String(Question_Quand_Libre::Nom), Qt::FindDirectChildrenOnly)
            == nullptr) {
            // At the end of the gesture an action it started (a polygon) keeps the question for
            // its own end.
            new Question_Quand_Libre(*this, [this] {
                if (Fl_DoPeriodicSave && No_action_en_cours())
                    DoPeriodicSave();
            });
        }
        return;
    }
    if (TimerPeriodicSave)
        TimerPeriodicSave->setRunMode(vk::Timer::Off);
    vk::MessageDialog dialog;
    dialog.Icon = vk::MessageIcon::Note;
    dialog.Message = WName;
    dialog.Explanation = Translation::dc_PeriodicSave();
    dialog.ActionCaption = Translation::dc_Save();
    dialog.AlternateCaption = Translation::dc_Dontsave();
    if (vk::ui().showMessage(dialog) == vk::MessageButton::Action)
        Enregistre_Fichier(false, false, false);
    Fl_DoPeriodicSave = false;
    Arme_Sauvegarde_Periodique();
}
