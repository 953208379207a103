// Making a tool current: the one operation every way of choosing a tool ends in, the steps in
// which the members of a tool family differ, and the delayed request for a tool's options window.

#include "palettes/tools/Tools_Palette.h"

#include "common/AppMenus.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_ToolNumbers.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/scripts/ScriptTools.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Module1_ToolOptions.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"
#include "scripting/Command_Line.h"

namespace {

using T = Tools_Palette;

// Linear search through a short list of tool numbers; an empty list gives false.
bool Parmi(int64_t tool, std::initializer_list<int64_t> tools)
{
    for (int64_t t : tools)
        if (t == tool)
            return true;
    return false;
}

bool Ligne_De_Commande_Montree()
{
    return appmenus::IsChecked(appmenus::WindowItem::kCommandLine);
}

void Commande(const QString& name)
{
    // The command line is reached only while its window menu item is checked, so choosing a tool
    // leaves a hidden one alone.
    if (Ligne_De_Commande_Montree())
        Module1::Command_Line().update_for_command(name);
}

void Fleches_Possibles(bool on)
{
    // The attributes palette may not exist, in which case the setting is simply dropped.
    if (Module1::Palette_Attributs)
        Module1::Palette_Attributs->fl_ObjectWithArrow = on;
}

void Deselectionne_Tout()
{
    // The current drawing is used without a test, so callers must have one. DoSelectTools refuses
    // the choice before any family step when it is null.
    Module1::Dessin_Courant->Deselect_All(true);
}

// The chamfer or fillet has no size yet: its options window opens at every choice.
bool Raccord_Sans_Reglage(int64_t type, double value)
{
    // The product is zero as soon as either factor is: type 0 with value 5 counts as unset, and so
    // does type 1 with value 0.
    return static_cast<double>(type) * value == 0.0;
}

bool Paralleles_Sans_Reglage()
{
    using namespace Module1;
    // In mode 0 both distances must be zero: 0 and 3 count as set. In mode 1 the offset value
    // matters, and only when Type_Offset is above 0. Other modes count as set.
    return (Dist_Parallel1 == 0.0 && Dist_Parallel2 == 0.0 && Mode_Parallel == 0)
        || (Mode_Parallel == 1 && Type_Offset > 0 && Valeur_Offset == 0.0);
}

} // namespace

// Gives the tool whose button stands in the left column of the same row, the column left visible
// when the palette is narrow. Tool 23, for instance, gives 5. The table is indexed by tool number,
// so it must follow the button grid whenever a button changes row.
int64_t Tools_Palette::Tete_Famille(int64_t tool)
{
    static constexpr std::array<int64_t, Nb_Boutons> heads = {
        0, 1, 2, 3, 2, 5, 6, 7, 13, 0, // 0-9
        10, 2, 12, 13, 0, 0, 1, 13, 2, 3, // 10-19
        3, 3, 5, 5, 5, 6, 6, 6, 7, 7, // 20-29
        7, 10, 36, 12, 12, 10, 36, 36, 13, 7, // 30-39
        1, // 40
    };
    // The range test comes before the cast, which would turn a negative state into a huge index.
    // The -1 is no valid argument for Tools(), which throws on it.
    return tool >= 0 && tool < Nb_Boutons ? heads[static_cast<size_t>(tool)] : -1;
}

bool Tools_Palette::Geste_Option() const
{
    // Fl_L_doubleclick stands in for the Option key. It is cleared when the mouse enters or leaves
    // the palette, so the gesture does not outlast the visit.
    return Module1::Is_Option_Key() || Fl_L_doubleclick;
}

void Tools_Palette::DoSelectTools(int64_t n)
{
    try {
        WDessin* drawing = Module1::Dessin_Courant.get();
        // With no drawing, or one busy with an action, the choice is refused with a beep and
        // Tool_Selected keeps its value.
        if (!drawing || !drawing->No_action_en_cours()) {
            vk::ui().beep();
        } else {
            drawing->Ref_Perp_Abs = 0;
            drawing->fl_drawingPrintArea = false;
            const int64_t previous = Tool_Selected;
            Before = previous;
            // Set before the steps below because the family methods read Tool_Selected instead of
            // taking the number; the old value is kept in previous for the repaint.
            Tool_Selected = n;
            // Leaving the rotation tool part-way drops its gauge and preview copies.
            if (n != Outil_Rotation)
                drawing->Arrete_Outil_Rotation();
            // Choosing the current tool again skips these steps, but Etape_Outil still runs, so
            // its cursor is set again and its options can be asked for.
            if (n != previous)
                Selection_Etapes(previous, n);
            if (Ligne_De_Commande_Montree())
                drawing->setFocus();
            // A tool can be chosen from the keyboard with the mouse elsewhere; the palette then
            // goes back to its set transparency.
            Test_Mouse();
            // Cleared for every tool first, then set again by Etape_Outil for the line, arc and
            // polygon families. The other order would leave arrows off for them too.
            Fleches_Possibles(false);
            Etape_Outil(n);
        }
        // Stands after both branches, so a refusal also reaches it. An exception in the steps
        // above skips it.
        Etapes_Finales();
    }
    VK_CATCH("Tools_Palette:DoSelectTools")
}

// The buttons of the old and new tool repaint; leaving a script or composed-line state lets
// those palettes let go of their choice.
void Tools_Palette::Selection_Etapes(int64_t previous, int64_t n)
{
    // A negative state has no button, and Tools() would throw on it, so there is nothing to
    // repaint for the old choice.
    if (previous < 0) {
        if (Voisins_Outils::ScriptTools_Visible())
            Voisins_Outils::ScriptTools_DrawUp_BScript();
        if (n != Module1::Outil_Ligne_Composee)
            Voisins_Outils::ComposedLines_setSelectedCL(-1);
    } else {
        // In the narrow palette the old tool's own button may be out of sight, so the head of its
        // row is repainted instead. Before keeps that head afterwards, not the tool that was left.
        if (Est_Etroite())
            Before = Tete_Famille(previous);
        Tools(Before).Refresh(false);
    }
    // The cursor for negative states is set here because the switch in Etape_Outil does nothing
    // for them.
    if (n < 0)
        Module1::Curseur_Courant = Module1::Curseur_Trace;
    else
        Tools(n).Refresh(false);
}

void Tools_Palette::Etape_Outil(int64_t n)
{
    // The simple tools set their cursor here; the families go to a method of their own. A new tool
    // needs a case, otherwise the previous tool's cursor stays.
    switch (n) {
    case Outil_Fleche:
        Module1::Curseur_Courant = 0;
        if (Module1::Palette_Attributs)
            Module1::Palette_Attributs->Minimize();
        if (Module1::Palette_Edit)
            Module1::Palette_Edit->Minimize(true);
        break;
    case Outil_Texte:
        Module1::Curseur_Courant = 100;
        if (appmenus::IsChecked(appmenus::WindowItem::kText)) {
            // The text palette is filled from the current drawing's default font settings before
            // it is enlarged, and only when its window menu item is checked.
            const Data_Prefs& prefs = *Module1::Dessin_Courant->w_Data_Prefs;
            if (Module1::Palette_Text) {
                Module1::Palette_Text->Affiche_Donnees(prefs.s_DFName, static_cast<double>(prefs.s_DFSize),
                    prefs.fl_DFBold, prefs.fl_DFItalic, prefs.fl_DFUnderline, prefs.s_DFOption2);
                Module1::Palette_Text->ChangeTaille(true);
            }
        }
        break;
    case Outil_Ligne:
    case Outil_Ligne_Centre:
    case Outil_Ligne_Contrainte:
    case Outil_Ligne_Contrainte_Centre:
        DoSelect_Ligne();
        Fleches_Possibles(true);
        break;
    case Outil_Rect:
    case Outil_Rect_Centre:
    case Outil_RRect:
    case Outil_RRect_Centre:
        DoSelect_Rect();
        break;
    case Outil_Ovale:
    case Outil_Cercle_Diametre:
    case Outil_Cercle_Rayon:
    case Outil_Cercle_Trois_Points:
        DoSelect_Oval();
        break;
    case Outil_Arc:
    case Outil_Arc_Trois_Points:
    case Outil_Arc_Diametre:
    case Outil_Arc_Ellipse:
        DoSelect_Arc();
        Fleches_Possibles(true);
        break;
    case Outil_Polygone:
    case Outil_Polygone_Regulier:
    case Outil_Spline:
    case Outil_Crayon:
    case Outil_Bezier: // draws a curve like the rest of its family
        DoSelect_Polygon();
        Fleches_Possibles(true);
        break;
    case Outil_Decoupe:
    case Outil_Ciseaux:
        Module1::Curseur_Courant = 1260;
        Deselectionne_Tout();
        // The cutting tool shares the cursor and the deselection, but the options request is for
        // the scissors alone.
        if (n == Outil_Ciseaux && Geste_Option())
            Display_Options_Tools();
        break;
    case Outil_Zoom:
        Module1::Curseur_Courant = 264;
        break;
    case Outil_Cote:
    case Outil_Cote_Multiple:
    case Outil_Cote_Angulaire:
    case Outil_Mesure:
    case Outil_Cote_Rayon:
    case Outil_Cote_Diametre:
        DoSelect_Cotation();
        break;
    case Outil_Coupe_Lignes:
    case Outil_Chanfrein:
    case Outil_Conge:
        DoSelect_Coupe_Prolonge();
        break;
    case Outil_Paralleles:
        DoSelect_Parallel();
        break;
    case Outil_Lasso:
        Module1::Curseur_Courant = 270;
        break;
    case Outil_Main:
        Module1::Curseur_Courant = 268;
        break;
    case Outil_Texte_Ligne:
    case Outil_Texte_Ligne_Centre:
        DoSelect_TextWithLine();
        break;
    case Outil_Rotation:
        DoSelect_Rotation();
        break;
    default: // the special negative states
        break;
    }
}

// Run for every call, a refused one too, with the tool current now: the attributes and text
// palettes follow it, and the palette repaints.
void Tools_Palette::Etapes_Finales()
{
    // Read from the member, not passed in: after a refusal the tool still current is the one that
    // counts, not the one asked for.
    const int64_t tool = Tool_Selected;
    // The ranges depend on the numeric order of the tool constants, so renumbering or inserting a
    // tool can change which ones count.
    const bool makesObjects = (tool >= Outil_Texte && tool <= Outil_Polygone) || tool == Outil_Cote
        || tool == Outil_Ligne_Contrainte || tool == Outil_Texte_Ligne
        || (tool >= Outil_Ligne_Contrainte_Centre && tool <= Outil_Cote_Angulaire) || tool == Outil_Mesure
        || tool == Outil_Bezier || tool == Outil_Texte_Ligne_Centre;
    if (makesObjects && Module1::Palette_Attributs) {
        Module1::Palette_Attributs->SetHeight(Attribut_Palette::MinimumHeight());
        Module1::Palette_Attributs->CDottedLine.Invalidate();
    }
    if (Parmi(tool,
            { Outil_Decoupe, Outil_Zoom, Outil_Coupe_Lignes, Outil_Paralleles, Outil_Lasso, Outil_Main,
                Outil_Rotation, Outil_Chanfrein, Outil_Conge, Outil_Ciseaux })
        && Module1::Palette_Attributs) {
        // With objects selected the attributes palette stays as it is; a missing drawing counts as
        // nothing selected.
        if (!(Module1::Dessin_Courant && Module1::Dessin_Courant->NbSelected > 0))
            Module1::Palette_Attributs->Minimize();
    }
    if (tool != Outil_Texte && Module1::Palette_Text && Module1::Palette_Text->Expanded)
        Module1::Palette_Text->ChangeTaille(false);
    update();
}

// ---- Families.

void Tools_Palette::DoSelect_Ligne()
{
    const int64_t tool = Tool_Selected;
    if (tool == Outil_Ligne_Centre) {
        Module1::Curseur_Courant = Module1::Curseur_Centre;
    } else if (tool == Outil_Ligne_Contrainte || tool == Outil_Ligne_Contrainte_Centre) {
        Module1::Curseur_Courant
            = tool == Outil_Ligne_Contrainte ? Module1::Curseur_Trace : Module1::Curseur_Centre;
        // The free lines never ask for options, even with the gesture.
        if (Geste_Option())
            Display_Options_Tools();
    } else {
        Module1::Curseur_Courant = Module1::Curseur_Trace;
    }
    const bool fromCentre = tool == Outil_Ligne_Centre || tool == Outil_Ligne_Contrainte_Centre;
    // Constrained and free lines share a command name; only the starting point, end or centre,
    // makes a difference.
    Commande(fromCentre ? QStringLiteral("Line by center") : QStringLiteral("Line"));
}

void Tools_Palette::DoSelect_Rect()
{
    const int64_t tool = Tool_Selected;
    const bool fromCentre = tool == Outil_Rect_Centre || tool == Outil_RRect_Centre;
    Module1::Curseur_Courant = fromCentre ? Module1::Curseur_Centre : Module1::Curseur_Trace;
    switch (tool) {
    case Outil_Rect:
        Commande(QStringLiteral("Rect"));
        break;
    case Outil_Rect_Centre:
        Commande(QStringLiteral("Rect by center"));
        break;
    case Outil_RRect:
        Commande(QStringLiteral("RdRect"));
        break;
    // Etape_Outil calls this for four tools, so what is left here is the rounded rectangle from
    // its centre.
    default:
        Commande(QStringLiteral("RdRect by center"));
        break;
    }
}

void Tools_Palette::DoSelect_Oval()
{
    switch (Tool_Selected) {
    case Outil_Ovale:
        Module1::Curseur_Courant = Module1::Curseur_Trace;
        Commande(QStringLiteral("Oval"));
        break;
    case Outil_Cercle_Diametre:
        Module1::Curseur_Courant = Module1::Curseur_Diametre;
        Commande(QStringLiteral("Circle by diameter"));
        break;
    case Outil_Cercle_Rayon:
        Module1::Curseur_Courant = Module1::Curseur_Centre;
        Commande(QStringLiteral("Circle by center"));
        break;
    default: // three points: no command of its own
        Module1::Curseur_Courant = Module1::Curseur_Trois_Points;
        break;
    }
}

void Tools_Palette::DoSelect_Arc()
{
    Module1::Curseur_Courant
        = Tool_Selected == Outil_Arc_Trois_Points ? Module1::Curseur_Trois_Points : Module1::Curseur_Trace;
    // The other three arcs send nothing, so the command line keeps what it showed before.
    if (Tool_Selected == Outil_Arc)
        Commande(QStringLiteral("Arc"));
}

void Tools_Palette::DoSelect_Polygon()
{
    Module1::Curseur_Courant = Module1::Curseur_Trace;
    // Within this family, only the regular polygon and the pencil answer the gesture.
    if ((Tool_Selected == Outil_Polygone_Regulier || Tool_Selected == Outil_Crayon) && Geste_Option()
        && Module1::Dessin_Courant)
        Display_Options_Tools();
}

void Tools_Palette::DoSelect_Cotation()
{
    Deselectionne_Tout();
    switch (Tool_Selected) {
    case Outil_Cote_Angulaire:
        Module1::Curseur_Courant = 0;
        break;
    case Outil_Cote_Rayon:
    case Outil_Cote_Diametre:
        Module1::Curseur_Courant = 1260;
        break;
    // Covers the single and multiple dimensions and the measure tool, which are traced like lines.
    default:
        Module1::Curseur_Courant = Module1::Curseur_Trace;
        break;
    }
    if (Geste_Option())
        Display_Options_Tools();
}

void Tools_Palette::DoSelect_Coupe_Prolonge()
{
    Module1::Curseur_Courant = Module1::Curseur_Coupe_Prolonge;
    switch (Tool_Selected) {
    case Outil_Chanfrein:
        // While the size is unset, the options are asked for at each choice; once type and value
        // are both non-zero, the gesture is needed.
        if (Raccord_Sans_Reglage(Module1::Chanfrein_Type, Module1::Valeur_Chanfrein) || Geste_Option())
            Display_Options_Tools();
        break;
    case Outil_Conge:
        if (Raccord_Sans_Reglage(Module1::Conge_Type, Module1::Valeur_Conge) || Geste_Option())
            Display_Options_Tools();
        break;
    default:
        if (Geste_Option())
            Display_Options_Tools();
        break;
    }
    // May come after the request because Display_Options_Tools only restarts a timer: the
    // selection is cleared before the options are asked for.
    Deselectionne_Tout();
}

void Tools_Palette::DoSelect_Parallel()
{
    Module1::Curseur_Courant = Module1::Curseur_Paralleles;
    // The cursor is already set at this point; without a drawing, the deselection and the options
    // request are both left out.
    if (!Module1::Dessin_Courant)
        return;
    Deselectionne_Tout();
    if (Paralleles_Sans_Reglage() || Geste_Option())
        Display_Options_Tools();
}

void Tools_Palette::DoSelect_Rotation()
{
    Module1::Curseur_Courant = 0;
}

void Tools_Palette::DoSelect_TextWithLine()
{
    Module1::Curseur_Courant = Module1::Curseur_Trace;
    if (Geste_Option())
        Display_Options_Tools();
    // Hands the line size kept for this family to the attributes palette, if there is one.
    if (Module1::Palette_Attributs)
        Module1::Palette_Attributs->SetLSize(Module1::LineSizePTTA);
}

// ---- Options request.

void Tools_Palette::Display_Options_Tools()
{
    // Whatever stopped the timer, the request starts a new count of a tenth of a second.
    mTimer1->setRunMode(vk::Timer::Single);
    // The period is 100 ms, set when the timer is made. A second request within that time restarts
    // the wait, so the two lead to one run.
    mTimer1->Reset();
}

// Runs after the delay and passes no tool number, so a request is not tied to the tool that was
// current when it was made.
void Tools_Palette::Timer1_Action()
{
    // A palette that is not (or no longer) the program's one asks for nothing.
    if (Module1::Palette_Outils.get() == this)
        Module1::Do_Tool_Options();
}
