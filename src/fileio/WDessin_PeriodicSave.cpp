// The periodic save: at each period the window offers to save a modified drawing, or, while a
// tool action is under way, keeps the question for the end of the action.
//
// The timer is stopped while the question is open, so that no second question (from a later
// firing) piles up on the first and no save starts inside another; answering re-arms it.

#include "drawing/WDessin.h"

#include "app/settings/Data_Prefs.h"
#include "app/translation/Translation.h"
#include "platform/base/Timer.h"
#include "platform/ui/Ui.h"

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
