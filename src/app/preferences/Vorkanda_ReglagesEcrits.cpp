// The settings files kept as the user changes them: after each input of the user (a release of
// the mouse or of a key, a window that closes or hides) the event loop lists a drawing's file
// opened or saved since in the recent files, compares the preferences, the recent-files list and
// the composed-line styles with what was last written, and writes each that changed, as the
// closing writes it. And the end of a session (SIGTERM) writes the modified
// drawings as recovery copies and ends the program as a quit does, which writes them all; the
// session manager's end (a logout) writes the copies and leaves the end to its quit.

#include "app/Vorkanda.h"

#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/TerminationSignal.h"
#include "platform/files/UserFolders.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>

namespace {

// Asks the application, from the event loop, to write what changed after each input of the
// user; one request at a time, however many inputs come before it runs.
class Suivi_Reglages : public QObject {
public:
    explicit Suivi_Reglages(Vorkanda& app)
        : mApp(app)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (mPosted || !Fin_De_Geste(watched, event->type()))
            return false;
        mPosted = true;
        // From the event loop, once the input has been handled and any hold of the program's own
        // (a long operation that looks for Escape) has ended.
        vk::runAfterHold(this, [this] {
            mPosted = false;
            vk::guardEvent(QStringLiteral("App1:Ecrit_Reglages_Changes"), [this] {
                Note_Fichiers_Nouveaux();
                mApp.Ecrit_Reglages_Changes();
            });
        });
        return false;
    }

private:
    // The end of an input, or a window that closes or hides (a drawing closed from the menu, a
    // settings window gone with OK).
    static bool Fin_De_Geste(QObject* watched, QEvent::Type type)
    {
        if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease || type == QEvent::Close)
            return true;
        const auto* widget = qobject_cast<QWidget*>(watched);
        return type == QEvent::Hide && widget != nullptr && widget->isWindow();
    }

    // A drawing's file that the run has not listed yet (one just opened or saved under a new
    // name) goes into the recent-files list now, not only when the drawing closes: after a crash
    // the list still offers it.
    void Note_Fichiers_Nouveaux()
    {
        if (Module1::Fl_ConvertingFiles)
            return;
        for (WDessin* window : mApp.Service.Fenetres_Dessin()) {
            const vk::FileRef& file = window->MyFile;
            if (!file.isValid() || mNotes.contains(file.NativePath()))
                continue;
            mNotes.insert(file.NativePath());
            Module1::Update_OpenRecent(file);
        }
    }

    Vorkanda& mApp;
    bool mPosted = false;
    QSet<QString> mNotes; // the drawings' files listed so far in this run
};

} // namespace

void Vorkanda::Suit_Reglages()
{
    mPreferencesEcrites = Texte_Preferences();
    mOpenRecentEcrit = Texte_OpenRecent();
    mCompositeLinesEcrites = Textes_CompositeLines();
    mSuiviReglages = std::make_unique<Suivi_Reglages>(*this);
    // The one handler of the process goes before the next is made.
    mFinDeSession.reset();
    mFinDeSession = std::make_unique<vk::TerminationSignal>([this] { Fin_De_Session(); });
}

void Vorkanda::Ecrit_Reglages_Changes()
{
    if (Texte_OpenRecent() != mOpenRecentEcrit)
        Save_OpenRecent();
    if (Textes_CompositeLines() != mCompositeLinesEcrites)
        Save_CompositeLines();
    if (Texte_Preferences() != mPreferencesEcrites) {
        // A preferences file that cannot be written is told at the closing, not at each input.
        const vk::FileRef folder = vk::userDataFolder();
        if (folder.isValid() && folder.Child(Preferences::Nom_Fichier).IsWriteable())
            Ecrit_Preferences();
    }
}

void Vorkanda::Fin_De_Session()
{
    EndWithNoOneToAnswer();
    // The end of the event loop runs the closing, which writes the settings files.
    QCoreApplication::exit(0);
}

void Vorkanda::EndWithNoOneToAnswer()
{
    Ecrit_Copies_Recuperation();
    mFinSansReponse = true;
    if (!Module1::Fl_ConvertingFiles) {
        for (WDessin* window : Service.Fenetres_Dessin()) {
            if (window->MyFile)
                Module1::Update_OpenRecent(window->MyFile);
        }
    }
    Module1::Fl_Quitting = true;
}
