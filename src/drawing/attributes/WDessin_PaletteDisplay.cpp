// The palettes around the selection: the Edit palette emptied and the palettes left to fold when
// the selection goes, the Attributes and Edit palettes opened out when objects are selected, and
// a text's font, size, style and alignment shown on the Text palette; an object shown in the
// palettes that are made.

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"

#include <QTextEdit>

void WDessin::Efface_EditPalette(bool collapse)
{
    try {
        // The program began to quit less than half a second ago: the palettes stay as they are.
        if (vk::Ticks() - Module1::Quit_Ticks <= 30)
            return;
        if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
            palette->Efface_Donnees(collapse);
        Num_Displayed = 0;
        // The text being edited in place takes the editor's text back; an editor left over a
        // list where that text no longer is has nothing to write.
        if (EditField1 != nullptr && EditField1->isVisible() && Texte_Liste(NumStringEdit))
            Ferme_EditField1();
        if (Palettes_Fenetre::Porte_Attributs* attributes = Palettes_Fenetre::Attributs())
            attributes->Replie();
        // The Text palette stays open while a text is still selected or the text tool is current.
        Palettes_Fenetre::Porte_Texte* text = Palettes_Fenetre::Texte();
        if (String_Selected() == 0 && text != nullptr && text->Depliee()
            && Module1::Outil_Courant() != Module1::Outil_Texte)
            text->ChangeTaille(false);
    }
    VK_CATCH("WDessin:Efface_EditPalette")
}

void WDessin::Expand_Attribut_and_Edit_Palette()
{
    Palettes_Fenetre::Porte_Attributs* attributes = Palettes_Fenetre::Attributs();
    if (attributes == nullptr)
        return;
    attributes->Deplie();
    if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
        palette->Deplie();
}

void WDessin::Affiche_Attributs_String(int64_t index)
{
    Palettes_Fenetre::Porte_Texte* palette = Palettes_Fenetre::Texte();
    const auto text = std::dynamic_pointer_cast<Objet_String>(Liste_Objet(index));
    if (palette == nullptr || !text)
        return;
    if (!palette->Depliee())
        palette->ChangeTaille(true);
    // A hidden palette is opened out but not filled.
    if (!appmenus::IsChecked(appmenus::WindowItem::kText))
        return;
    const int64_t style = text->Option1;
    palette->Affiche_Donnees(text->mFont, text->Ep_Trait, Code_Style::Gras(style),
        Code_Style::Italique(style), Code_Style::Souligne(style), text->Option2);
}

double Affichage_Palettes::Donnees(const WDessin& w, Objet_Dessin& o)
{
    const Data_Prefs& prefs = *w.w_Data_Prefs;
    if (Palettes_Fenetre::Edition() == nullptr)
        return prefs.echelle;
    return o.Affiche_Donnees(prefs.unite, static_cast<int64_t>(prefs.unite_Angle), prefs.nb_virgule,
        w.dx_origine, w.dy_origine, prefs.fl_invert_Y_axis);
}

void Affichage_Palettes::Attributs(Objet_Dessin& o)
{
    if (Palettes_Fenetre::Attributs() != nullptr)
        o.Affiche_Attributs();
}
