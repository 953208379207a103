// The periodic save: at each period the window offers to save a modified drawing, or, while a
// tool action is under way, keeps the question for the end of the action.
//
// The timer is stopped while the question is open, so that no second question (from a later
// firing) piles up on the first and no save starts inside another; answering re-arms it.
//
// The question comes when the user pauses: no key, click or wheel for a moment, no button held,
// no modal window or pop-up list open, and the drawing it asks about in front. A box that opened
// while the user works would take the keys and the press meant for the next action (the path
// typed into the file dialog that Ctrl+O was to open, the release of a press that completes a
// dimension), or close the list being chosen from; one about a drawing behind the front one
// would stand over the wrong drawing. Each key, click, and window or list closed starts the
// moment again; while the user is busy or another drawing is in front, the watcher looks again
// at the end of each moment.

#include "drawing/WDessin.h"

#include "common/AppServices.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/Timer.h"
#include "platform/ui/HandAtWork.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace {

// How long the user's hands rest before the question comes, in milliseconds.
constexpr int64_t kPauseBeforeQuestion = 2000;

// Whether the user is in the middle of something that a message box would break: a mouse button
// held, a modal window or a pop-up list open.
bool Utilisateur_Occupe()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activeModalWidget() != nullptr
        || QApplication::activePopupWidget() != nullptr;
}

// Whether the event is the user's hand at work, or a window or list that closes: the pause
// starts again from it. A control hidden inside a window (a palette that folds, a page of
// controls that changes) is no act of the user's.
bool Geste(const QObject* target, QEvent::Type type)
{
    if (vk::IsHandAtWork(type))
        return true;
    return type == QEvent::Hide && target->isWidgetType() && static_cast<const QWidget*>(target)->isWindow();
}

// Watches the program's input until the user pauses over the window, then asks the window's
// question once, from the event loop. One watcher a window; it goes with the window.
class Question_Quand_Libre : public QObject {
public:
    static constexpr const char* Nom = "Question_Quand_Libre";

    Question_Quand_Libre(WDessin& window, std::function<void()> ask)
        : QObject(&window)
        , mWindow(window)
        , mAsk(std::move(ask))
        , mPause(QStringLiteral("WDessin:PeriodicSavePause"), [this] { PauseEnded(); })
    {
        setObjectName(QLatin1String(Nom));
        mPause.setPeriod(kPauseBeforeQuestion);
        QCoreApplication::instance()->installEventFilter(this);
        Attend();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (Geste(target, event->type()))
            Attend();
        return false;
    }

private:
    void Attend()
    {
        mPause.setRunMode(vk::Timer::Single);
        mPause.Reset();
    }

    // After any hold of the program's own; a user still busy, or another drawing in front, makes
    // the watcher look again a moment later.
    void PauseEnded()
    {
        QPointer<Question_Quand_Libre> self(this);
        vk::runAfterHold(self, [self] {
            if (!self)
                return;
            if (Utilisateur_Occupe() || Module1::Dessin_Courant.get() != &self->mWindow) {
                self->Attend();
                return;
            }
            const std::function<void()> ask = std::move(self->mAsk);
            // Done: a period that ends while the question is open, or soon after, finds no
            // watcher of this window and sets one anew.
            self->setObjectName(QString());
            self->deleteLater();
            vk::guardEvent(QStringLiteral("WDessin:DoPeriodicSave"), ask);
        });
    }

    WDessin& mWindow;
    std::function<void()> mAsk;
    vk::Timer mPause;
};

// The question itself, over the drawing it names, and the save it is answered with; the
// periodic timer waits meanwhile. Not Now is the box's cancel answer, so that Escape and a box
// gone with its drawing answer it, as Escape cancels every other window.
void AskToSave(WDessin& w)
{
    if (w.TimerPeriodicSave)
        w.TimerPeriodicSave->setRunMode(vk::Timer::Off);
    vk::MessageDialog dialog;
    dialog.About = &w;
    dialog.Icon = vk::MessageIcon::Note;
    dialog.Message = Translation::dc_SaveChangesNow().arg(w.WName);
    dialog.Explanation = Translation::dc_PeriodicSave();
    dialog.ActionCaption = Translation::dc_Save();
    dialog.CancelCaption = Translation::dc_NotNow();
    if (vk::ui().showMessage(dialog) == vk::MessageButton::Action)
        w.Enregistre_Fichier(false, false, false);
}

} // namespace

void WDessin::TimerPeriodicSave_Action(vk::Timer*)
{
    // The recovery copies at each moment, whatever the question does; for the drawings behind
    // too, whose question waits for them to come to the front.
    application::RefreshRecoveryCopies();
    if (!Fl_Fichiermodifie || !w_Data_Prefs->fl_PeriodicSave)
        return;
    if (No_action_en_cours())
        DoPeriodicSave();
    else
        Fl_DoPeriodicSave = true;
}

void WDessin::DoPeriodicSave()
{
    Fl_DoPeriodicSave = true;
    if (findChild<Question_Quand_Libre*>(QLatin1String(Question_Quand_Libre::Nom), Qt::FindDirectChildrenOnly)
        != nullptr)
        return;
    // An action the user starts meanwhile (a polygon) keeps the question for its own end.
    new Question_Quand_Libre(*this, [this] {
        if (!Fl_DoPeriodicSave || !No_action_en_cours())
            return;
        AskToSave(*this);
        Fl_DoPeriodicSave = false;
        Arme_Sauvegarde_Periodique();
    });
}
