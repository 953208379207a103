// Activation and deactivation of the program, the request to quit and the end of the run.
//
// The palettes hide while another program is in front and come back with it; the Window-menu
// check marks keep recording which palettes the user wants meanwhile.

#include "app/Vorkanda.h"

#include "common/Module1_Globals.h"
#include "dialogs/document/WAbout.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

void Vorkanda::Event_Activated()
{
    try {
        if (!Module1::Fl_App_Ready)
            return;
        Do_OpenKX();
        Importe_PressePapiers();
        Affiche_Palettes();
    }
    VK_CATCH("App1:Activate")
}

void Vorkanda::Event_Deactivated()
{
    // Palettes not made yet (early in start-up) are skipped.
    for (QWidget* palette : Module1::Palettes_En_Ordre()) {
        if (palette != nullptr)
            palette->hide();
    }
}

bool Vorkanda::Event_CancelClosing()
{
    Module1::Fl_Quitting = true;
    return false;
}

QList<WDessin*> Vorkanda::DrawingsFrontFirst() const
{
    QList<WDessin*> windows = Service.Fenetres_Dessin();
    // The frame's drawings from the top of its stack down; the front drawing before them all.
    QList<const QWidget*> stack;
    if (MDI_Area) {
        for (const QMdiSubWindow* sub : MDI_Area->subWindowList(QMdiArea::StackingOrder))
            stack.prepend(sub->widget());
    }
    const auto rank = [&](const WDessin* window) {
        if (window == Module1::Dessin_Courant.get())
            return qsizetype(-1);
        const qsizetype place = stack.indexOf(window);
        return place < 0 ? stack.size() : place;
    };
    std::stable_sort(windows.begin(), windows.end(),
        [&](const WDessin* a, const WDessin* b) { return rank(a) < rank(b); });
    return windows;
}

void Vorkanda::Event_SessionEnds()
{
    Ecrit_Copies_Recuperation();
    mSessionEnding = true;
}

bool Vorkanda::Demande_Quitter()
{
    if (mQuitAgreed)
        return true;
    if (Event_CancelClosing())
        return false;
    if (mSessionEnding) {
        // The session manager's quit: no one is left to answer a question, and the copies hold
        // the drawings' last state. The run ends as at a signal, whatever window stays.
        EndWithNoOneToAnswer();
        QCoreApplication::exit(0);
        return true;
    }
    // The script editor's unsaved script is asked about as a drawing is.
    if (::ScriptEdit::Existe() && !::ScriptEdit::Instance().AllowsQuit()) {
        Module1::Fl_Quitting = false;
        return false;
    }
    for (WDessin* window : DrawingsFrontFirst()) {
        if (window->Event_CancelClosing(true)) {
            // The quit is off: the drawing windows' own activation and closing events must
            // work again, or windows closed later would leave stale menu entries behind.
            Module1::Fl_Quitting = false;
            return false;
        }
    }
    // The quit closes every window first, the frame among them, whose close asks for the quit
    // again when this one did not start from it (File > Close of the last drawing): the windows
    // have answered already. A quit that Qt gives up (a window that stays) ends the agreement.
    mQuitAgreed = true;
    QCoreApplication::quit();
    mQuitAgreed = false;
    return true;
}

void Vorkanda::Event_Closing()
{
    try {
        if (::WAbout::Existe() && ::WAbout::Instance().isVisible())
            ::WAbout::Instance().Close();
        // A session manager's quit that no window's close saw.
        if (mSessionEnding && !mFinSansReponse)
            EndWithNoOneToAnswer();
        WriteSettingsAtClosing();
        Oublie_Copies_Recuperation();
        for (QWidget* palette : Module1::Palettes_En_Ordre()) {
            if (palette != nullptr)
                palette->close();
        }
        // The converter program runs from beside the executable; no copy of it is left in a
        // shared folder, so there is nothing to remove here. The run's private temporary folder
        // goes with everything in it when the program ends.
    }
    VK_CATCH("App1:Close")
}
