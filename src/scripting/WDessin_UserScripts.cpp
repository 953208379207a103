// Running a user script in a drawing window: the start of a script (its prompts, then a run at
// once or the arming for a drag), the input window's answers, and what follows a run. Objects a
// script creates are appended after every layer's run of objects; after the run they become the
// selection, grouped when there are several, and go to the end of their layer's run.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/scripts/InputScript.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/layers/Runs_Coherents.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "model/undo/Undo_Data.h"
#include "palettes/scripts/ScriptTools.h"
#include "platform/base/EventHold.h"
#include "platform/script/ScriptEngine.h"
#include "platform/ui/Ui.h"
#include "scripting/TScript.h"
#include "scripting/WDessin_ScriptContext.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include <algorithm>
#include <unordered_map>

namespace {

// Whether the object list, the layers' runs and the selection agree, as every command leaves
// them: the runs as Runs_Coherents tells them, the selection names the objects marked selected,
// the active layer exists. A script can reach the steps that commands build on (an object
// inserted or taken out without the layers' runs, a layer added in front without renumbering, a
// tool's finishing step without its gesture), which leave them disagreeing.
bool Dessin_Coherent(WDessin& w)
{
    if (!Runs_Coherents(w, false) || w.NbSelected < 0 || w.NbSelected > w.Dim_Liste
        || w.NbSelected > w.Liste_Selected.LastIndex())
        return false;
    if (w.Actif_Layer < 0 || w.Actif_Layer > w.Tab_Layers.LastIndex())
        return false;
    for (int64_t k = 1; k <= w.NbSelected; ++k) {
        const int64_t i = w.Liste_Selected(k);
        if (i < 1 || i > w.Dim_Liste || !w.Liste_Objet(i)->isSelected)
            return false;
    }
    int64_t marked = 0;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        marked += w.Liste_Objet(i)->isSelected ? 1 : 0;
    return marked == w.NbSelected;
}

} // namespace

void TScript::ExecuteScript()
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& D = *Module1::Dessin_Courant;
    if (!D.RbScript1)
        return;
    if (vk::ScriptEngine::Running()) {
        vk::ui().beep();
        return;
    }
    if (NumberUserInput > 0 && !D.DoInputScript(*this)) {
        Module1::Selectionne_Outil(Module1::Outil_Fleche);
        return;
    }
    D.RbScript1->Source = Source;
    if (FlRunImmediatly) {
        if (D.Call_RBScript())
            D.Empile_Undo();
    } else {
        D.RbScript1->Precompile(2);
    }
}

bool WDessin::DoInputScript(const TScript& script)
{
    InputScript& W = InputScript::Instance();
    const int64_t n = std::clamp<int64_t>(script.NumberUserInput, 0, 10);
    for (int64_t i = n; i <= 9; ++i) {
        W.DataText(i).setText(QString());
        W.Edit_Input(i).setVisible(false);
        W.Edit_Input(i).setText(QString());
    }
    for (int64_t i = n - 1; i >= 0; --i) {
        W.Edit_Input(i).setVisible(true);
        W.DataText(i).setText(script.DataInput(i));
        W.Edit_Input(i).setText(script.DefaultInput(i));
    }
    int spare = 0;
    for (int64_t i = 9; i >= 1; --i) {
        if (W.Edit_Input(i).isHidden())
            spare += 1;
    }
    W.Raccourcit(26 * spare);
    W.ShowModal();
    if (!W.IsOK) {
        W.Close();
        return false;
    }
    QString* answers[] = { &UserInput1, &UserInput2, &UserInput3, &UserInput4, &UserInput5, &UserInput6,
        &UserInput7, &UserInput8, &UserInput9, &UserInput10 };
    for (int64_t i = 0; i <= 9; ++i)
        *answers[i] = W.Edit_Input(i).text();
    W.Close();
    return true;
}

bool WDessin::Call_RBScript()
{
    if (!RbScript1)
        return false;
    // A script that releases the mouse in a script's tool (DoMouseUp) would run itself inside
    // its own run: it is refused, and the run under way goes on as it was.
    if (vk::ScriptEngine::Running()) {
        vk::ui().beep();
        return false;
    }
    Deselect_All(true);
    if (!Contexte_Script)
        Contexte_Script = std::make_shared<::Contexte_Script>(*this);
    RbScript1->Context = Contexte_Script.get();
    ::Contexte_Script& context = static_cast<::Contexte_Script&>(*Contexte_Script);
    context.Changed = false;
    const int64_t undoBefore = Array_UndoData.Count();
    context.UndoAtStart = undoBefore;
    const bool gestureBefore = Fl_Create;

    {
        Fl_Script_En_Cours = true;
        const auto ran = qScopeGuard([this] { Fl_Script_En_Cours = false; });
        // A script's prompts and error messages come while its work is half done (and undone
        // again when it is stopped): no timer saves, records or redraws the drawing meanwhile.
        const vk::CommandHold halfDone;
        RbScript1->Run();
    }
    // A press that the run made (ClicWithDraw) has no release to end its gesture: what it drew
    // is the run's, and the tool's click state goes back to rest, else Edit > Undo, which waits
    // for the gesture's end, refused to take the run back.
    if (Fl_Create && !gestureBefore)
        Efface_Etat_Clic();

    // The methods a script called may have taken snapshots of states half-way through the run:
    // they go, and the run is one step.
    bool changed = Array_UndoData.Count() > undoBefore || context.Changed;
    while (Array_UndoData.Count() > undoBefore)
        Array_UndoData.Pop();

    // Takes the run back: the drawing goes back to the state saved before it, every object
    // rebuilt from that state. Nothing is read from the list the run changed, which may no
    // longer agree with its own count or its layers' runs.
    const auto undoRun = [this, &changed] {
        Remet_Sommet_Undo();
        changed = false;
    };
    if (RbScript1->Interrupted()) {
        // A runaway script.
        if (changed || Dim_Liste > ObjetsHierarchises())
            undoRun();
        changed = false;
    } else if (Dim_Liste == Liste_Objet.LastIndex()) {
        // A text without a character is no object of a drawing (a file drops it, the text editor
        // deletes it): one that the run made (Add_String with an empty text) goes, as the editor
        // closed on it would take it.
        const int64_t filed = ObjetsHierarchises();
        for (int64_t i = Dim_Liste; i > filed; --i) {
            const auto* text = dynamic_cast<const Objet_String*>(Liste_Objet(i).get());
            if (text != nullptr && text->Texte.isEmpty())
                Delete_Objet(i, false);
        }
        // What the run appended: the objects past every layer's run (a run that removed
        // objects leaves none of its own to take).
        const int64_t count = std::max<int64_t>(0, Dim_Liste - ObjetsHierarchises());
        const int64_t first = Dim_Liste - count + 1;
        std::vector<Objet_Dessin*> nouveaux;
        // What the script selected itself is no longer selected: none stays marked as selected
        // outside the selection.
        for (int64_t i = 1; i < first; ++i)
            Liste_Objet(i)->isSelected = false;
        Liste_Selected.ResizeTo(count);
        NbSelected = count;
        for (int64_t i = 1; i <= count; ++i) {
            Objet_Dessin& o = *Liste_Objet(first + i - 1);
            o.Min_Max();
            o.isSelected = true;
            Liste_Selected(i) = first + i - 1;
            nouveaux.push_back(&o);
        }
        if (count > 0) {
            changed = true;
            // Each goes to the end of its own layer's run, in creation order.
            Hierarchise_Objets(first);
            std::unordered_map<const Objet_Dessin*, int64_t> indexOf;
            for (int64_t i = 1; i <= Dim_Liste; ++i)
                indexOf.emplace(Liste_Objet(i).get(), i);
            // Liste_Selected keeps the creation order: the newest object last.
            for (int64_t k = 1; k <= count; ++k)
                Liste_Selected(k) = indexOf.at(nouveaux[static_cast<size_t>(k - 1)]);
            Last_Object_Script = Liste_Selected(NbSelected);
            // Grouped without a step of its own: the caller takes the run's one step.
            if (!Liste_Objet(Last_Object_Script)->isGrouped)
                Group_Selection(false);
        }
        const int64_t shownIndex = count > 0 ? Liste_Selected(NbSelected) : Dim_Liste;
        if (shownIndex >= 0 && shownIndex <= Liste_Objet.LastIndex()) {
            Objet_Dessin& shown = *Liste_Objet(shownIndex);
            Change_Echelle(Affichage_Palettes::Donnees(*this, shown));
            Num_Displayed = NbSelected;
            Affichage_Palettes::Attributs(shown);
        }
        Selection::ShowCount(*this, Num_Displayed);
    }
    // A run that leaves the drawing disagreeing with itself (its count and its list apart, which
    // leaves nothing above to do) is taken back whole, and said so.
    if (!Dessin_Coherent(*this)) {
        undoRun();
        vk::ui().msgBox(Translation::dc_ScriptLeftDisorder(), vk::MessageIcon::Caution);
    }
    UpdateWPictAndRedraw();

    ScriptTools* palette = Module1::Palette_ScriptTools.get();
    if (palette != nullptr && palette->LFlRunImmediatly) {
        if (palette->isVisible())
            palette->DrawUp_BScript();
        Module1::Selectionne_Outil(Module1::Outil_Fleche);
        Update_Mouse_Cursor();
    }
    if (palette != nullptr && palette->FlEditScrip)
        Module1::ScriptEdit().Show();
    return changed;
}
