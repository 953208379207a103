// The tool buttons: a click makes the button's tool current, a double-click asks for its
// options, Shift with a click switches the one-time mode; the line and rectangle buttons get
// composed tooltips; each button paints its face and its tool's icon, and in the narrow palette
// a family head shows the icon of its family's current member.

#include "palettes/tools/Tools_Palette.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Painting.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/scripts/ScriptTools.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Text.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Ui.h"

// A press and its release share the work of choosing a tool: Tools_MouseDown moves Tool_Selected
// to the button's index and repaints the old and new buttons, then Tools_MouseUp hands that number
// to DoSelectTools. A double press takes the same path after raising Fl_L_doubleclick. Tools_Paint
// reads Tool_Selected, so the new button can look pressed before DoSelectTools has run.
bool Tools_Palette::Tools_MouseDown(Bouton_Outil& button)
{
    try {
        const int64_t i = button.Index();
        // The Shift switch comes before the checks, so it also takes effect when the press is then
        // refused with a beep or falls on the current tool.
        if (vk::KeyboardState::AsyncShiftKey())
            Module1::Fl_BackToArrow = !Module1::Fl_BackToArrow;
        if (!Module1::Dessin_Courant || !Module1::Dessin_Courant->No_action_en_cours()) {
            vk::ui().beep();
            return false;
        }
        Before = Tool_Selected;
        if (i == Tool_Selected)
            return true;
        Tool_Selected = i;
        // A negative Before is a state without a button, and Tools(Before) would raise
        // OutOfBoundsException; the neighbouring palettes are updated instead.
        if (Before >= 0) {
            Tools(Before).Refresh(false);
        } else {
            if (Voisins_Outils::ScriptTools_Visible())
                Voisins_Outils::ScriptTools_DrawUp_BScript();
            Voisins_Outils::ComposedLines_setSelectedCL(-1);
        }
        Tools(Tool_Selected).Refresh(false);
        return true;
    }
    VK_CATCH("Tools_Palette:Tools().MouseDown", false)
}

void Tools_Palette::Tools_MouseUp(Bouton_Outil&)
{
    try {
        DoSelectTools(Tool_Selected);
    }
    VK_CATCH("Tools_Palette:Tools().MouseUp")
}

void Tools_Palette::Tools_DoublePressed(Bouton_Outil&)
{
    // The flag has to be up before the call, since the option gesture counts a double-click.
    Fl_L_doubleclick = true;
    DoSelectTools(Tool_Selected);
}

void Tools_Palette::Tools_Opening(Bouton_Outil& button)
{
    // With help tags off, the empty text also removes a tooltip set earlier.
    if (!Module1::Fl_HelpTags) {
        button.setToolTip(QString());
        return;
    }
    using namespace Translation;
    const QString eol = vk::EndOfLine;
    const QString none;
    switch (button.Index()) {
    case Outil_Ligne:
        button.setToolTip(dc_FreeLinetool(none) + QStringLiteral(" (L)") + eol + dc_2_tips(none));
        break;
    case Outil_Ligne_Centre:
        button.setToolTip(dc_FreeLinetool(none) + eol + dc_center_tip(none));
        break;
    case Outil_Ligne_Contrainte:
        button.setToolTip(dc_ConstrainLinetool(none) + eol + dc_2_tips(none) + eol + dc_clic_option(none));
        break;
    case Outil_Ligne_Contrainte_Centre:
        button.setToolTip(
            dc_ConstrainLinetool(none) + eol + dc_center_tip(none) + eol + dc_clic_option(none));
        break;
    case Outil_Rect:
        button.setToolTip(dc_Recttool(none) + QStringLiteral(" (R)") + eol + dc_2_tips(none));
        break;
    case Outil_Rect_Centre:
        button.setToolTip(dc_Recttool(none) + eol + dc_center_tip(none));
        break;
    case Outil_RRect:
        button.setToolTip(dc_RRecttool(none) + eol + dc_2_tips(none));
        break;
    case Outil_RRect_Centre:
        button.setToolTip(dc_RRecttool(none) + eol + dc_center_tip(none));
        break;
    // The other buttons keep whatever tooltip they already have.
    default:
        break;
    }
}

void Tools_Palette::Tools_Paint(Bouton_Outil& button, vk::Graphics& g)
{
    try {
        const int64_t i = button.Index();
        int64_t offset = 0;
        // The face is drawn before the icon in both layouts, because the icon uses the colour that
        // the face left.
        if (!Est_Etroite()) {
            Module1::Draw_Fond_Bouton(i == Tool_Selected, g, offset);
            Dessine_Icone(i, g, offset);
            return;
        }
        if (Tete_Famille(i) != i)
            return; // out of view in the narrow palette
        // A negative Tool_Selected gives the family head -1, which equals no button index, so no
        // head looks pressed.
        const bool pressed = Tete_Famille(Tool_Selected) == i;
        Module1::Draw_Fond_Bouton(pressed, g, offset);
        Dessine_Icone(pressed ? Tool_Selected : i, g, offset);
    }
    VK_CATCH("Tools_Palette:Tools().Paint")
}
