// The Action menu's "Apply attributes": the style of the object selected last goes to every
// selected object, as one undo step. The line colour always goes; a text gives the other texts its
// font, size, style and alignment; other kinds give their width and dash switch, and lines and
// arcs have everyone take the attributes palette's arrow heads; what is neither a line nor a
// texture object gives its fill. Opacities, patterns and the object scale never go. A picture
// gives nothing.

#include "drawing/WDessin.h"

#include "common/Palettes_Fenetre.h"
#include "drawing/attributes/Texte_Restyle.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pictures/Objet_Picture.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace {

// The colour text passed with a palette index, where the command stores a text.
const QString Couleur_Sans_Texte = QStringLiteral("&c000000");

} // namespace

void WDessin::Apply_Attributes()
{
    try {
        if (NbSelected < 2)
            return;
        const std::shared_ptr<Objet_Dessin> R = Liste_Objet(Liste_Selected(NbSelected));
        if (std::dynamic_pointer_cast<Objet_Picture>(R)) {
            vk::ui().beep();
            return;
        }
        ColorLine_Change(R->CLine, R->CLine == -1 ? R->Rares().hexColorLine : Couleur_Sans_Texte, false);
        const bool line = static_cast<bool>(std::dynamic_pointer_cast<Objet_Line>(R));
        if (const auto text = std::dynamic_pointer_cast<Objet_String>(R)) {
            const bool bold = Code_Style::Gras(text->Option1);
            const bool italic = Code_Style::Italique(text->Option1);
            const bool underline = Code_Style::Souligne(text->Option1);
            // The size is a whole number of points.
            const auto size = static_cast<int64_t>(std::trunc(text->Ep_Trait));
            for (int64_t i = 1; i <= NbSelected - 1; ++i) {
                const int64_t p = Liste_Selected(i);
                if (auto* other = dynamic_cast<Objet_String*>(Liste_Objet(p).get())) {
                    Change_Font(p, text->mFont, size, bold, italic, underline);
                    other->Option2 = text->Option2;
                }
            }
        } else {
            EpaisseurTrait_Change(R->Ep_Trait, false);
            Pointille_Change(R->isPointille, false);
        }
        if (line || std::dynamic_pointer_cast<Objet_Arc>(R)) {
            const Palettes_Fenetre::Porte_Attributs& palette
                = Palettes_Fenetre::Exige(Palettes_Fenetre::Attributs());
            ArrowLeft_Change(palette.Fleche_Debut(), false);
            ArrowRight_Change(palette.Fleche_Fin(), false);
        }
        if (!line && !std::dynamic_pointer_cast<Objet_Texture>(R)) {
            Rempli_Change(R->isRempli, false);
            ColorFond_Change(R->CFond, R->CFond == -1 ? R->Rares().hexColorBack : Couleur_Sans_Texte, false);
        }
        Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:Apply_Attributes")
}

void WDessin::Change_Font(
    int64_t index, const QString& fontName, int64_t size, bool bold, bool italic, bool underline)
{
    try {
        auto& text = dynamic_cast<Objet_String&>(*Liste_Objet(index));
        Texte_Restyle::Restyle(*this, text, [&](vk::StyledText& st, int64_t n) {
            st.SetBold(0, n, bold);
            st.SetUnderline(0, n, underline);
            st.SetItalic(0, n, italic);
            st.SetSize(0, n, static_cast<double>(static_cast<float>(size)));
            st.SetFont(0, n, fontName);
        });
        text.Option1 = Code_Style::Code(bold, italic, underline);
        text.mFont = fontName;
        text.Ep_Trait = static_cast<double>(size);
        Update_Menus_Font();
    }
    VK_CATCH("WDessin:Change_Font")
}
