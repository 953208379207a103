// The Text menu's and the text palette's formatting commands: bold, italic and underline, the font,
// the size and the alignment. With nothing selected the font, size and alignment become the
// drawing's defaults for new texts; while the in-place editor is open they go to its selected
// characters; otherwise every selected text is restyled as a whole (each run keeps its other
// attributes) and the change is one undo step, also when the selection holds no text.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/attributes/Texte_Restyle.h"
#include "drawing/text/EditorStyledText.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using Texte_Restyle::Editeur_Ouvert;
using Texte_Restyle::Restyle;
using Texte_Restyle::Restyle_Lignes;
using Texte_Restyle::Texte_Selectionne;

namespace {

enum class Style { Gras, Italique, Souligne };

// Styles on or off on every selected text, one undo step; the other styles of its code stay as
// the code had them.
void Bascule_Styles(WDessin& w, std::initializer_list<Style> styles, bool on)
{
    const auto touched = [&styles](Style style) {
        return std::find(styles.begin(), styles.end(), style) != styles.end();
    };
    for (int64_t i = 1; i <= w.NbSelected; ++i) {
        Objet_String* text = Texte_Selectionne(w, i);
        if (text == nullptr)
            continue;
        Restyle_Lignes(w, *text, [&](vk::StyledText& st, int64_t n) {
            if (touched(Style::Gras))
                st.SetBold(0, n, on);
            if (touched(Style::Italique))
                st.SetItalic(0, n, on);
            if (touched(Style::Souligne))
                st.SetUnderline(0, n, on);
        });
        const int64_t old = text->Option1;
        text->Option1 = Code_Style::Code(touched(Style::Gras) ? on : Code_Style::Gras(old),
            touched(Style::Italique) ? on : Code_Style::Italique(old),
            touched(Style::Souligne) ? on : Code_Style::Souligne(old));
    }
    w.Redraw_Selected();
    w.Empile_Undo();
}

// The size that the size prompt proposes and gives back; nullopt when it is cancelled.
std::optional<int64_t> Taille_Demandee(WDessin& w)
{
    DialogFontSize& prompt = DialogFontSize::Instance();
    for (int64_t i = w.NbSelected; i >= 1; --i) {
        if (const Objet_String* text = Texte_Selectionne(w, i)) {
            prompt.EditField1.setText(vk::Str(text->Ep_Trait));
            break;
        }
    }
    prompt.Fl_FontSize = true;
    prompt.ShowModal();
    std::optional<int64_t> size;
    // A typed 12.7 gives 12; the full stop is the decimal mark whatever the system's.
    if (prompt.isOK)
        size = static_cast<int64_t>(std::trunc(vk::Val(prompt.EditField1.text())));
    prompt.Close();
    return size;
}

} // namespace

void WDessin::DoFontBold(bool on)
{
    Bascule_Styles(*this, { Style::Gras }, on);
}

void WDessin::DoFontItalic(bool on)
{
    Bascule_Styles(*this, { Style::Italique }, on);
}

void WDessin::DoFontUnderline(bool on)
{
    Bascule_Styles(*this, { Style::Souligne }, on);
}

void WDessin::DoFontPlain()
{
    Bascule_Styles(*this, { Style::Gras, Style::Italique, Style::Souligne }, false);
}

void WDessin::DoFontFontName(int64_t index)
{
    // A font the list no longer holds (an entry or a row of a list since shortened) is refused.
    if (index < 0 || index > Module1::Liste_Fonts_Menu.LastIndex()) {
        vk::ui().beep();
        return;
    }
    const QString name = Module1::Liste_Fonts_Menu(index);
    if (NbSelected <= 0) {
        // New texts of this drawing and of the drawings opened from now on.
        w_Data_Prefs->s_DFName = name;
        Module1::Gbl_Data_Prefs->s_DFName = name;
    } else if (Editeur_Ouvert(*this)) {
        Editeur_Texte::Police_Selection(*EditField1, name);
        DoRedimEditField1();
    } else {
        for (int64_t i = 1; i <= NbSelected; ++i) {
            Objet_String* text = Texte_Selectionne(*this, i);
            if (text == nullptr)
                continue;
            Restyle_Lignes(*this, *text, [&](vk::StyledText& st, int64_t n) { st.SetFont(0, n, name); });
            text->mFont = name;
        }
        Redraw_Selected();
        Empile_Undo();
    }
    Update_Menus_Font();
    String_Selected();
}

void WDessin::DoFontSize(int64_t index)
{
    // A size of 0 or less would make texts nobody can see; a table too short has no size there.
    if (index < 0
        || (index < 9
            && (index > Module1::Tab_TextSizes.LastIndex() || Module1::Tab_TextSizes(index) <= 0))) {
        vk::ui().beep();
        return;
    }
    std::optional<int64_t> size;
    if (index < 9)
        size = Module1::Tab_TextSizes(index);
    else
        size = Taille_Demandee(*this);
    if (size && NbSelected <= 0) {
        // This drawing's new texts only; the palette shows the defaults now in force.
        const Data_Prefs& prefs = *w_Data_Prefs;
        w_Data_Prefs->s_DFSize = *size;
        if (Palettes_Fenetre::Porte_Texte* palette = Palettes_Fenetre::Texte())
            palette->Affiche_Donnees(prefs.s_DFName, static_cast<double>(prefs.s_DFSize), prefs.fl_DFBold,
                prefs.fl_DFItalic, prefs.fl_DFUnderline, prefs.s_DFOption2);
    } else if (size && Editeur_Ouvert(*this)) {
        // The editor shows the text at the view's zoom.
        Editeur_Texte::Taille_Selection(*EditField1, static_cast<double>(*size) * Coef_Zoom);
        DoRedimEditField1();
    } else if (size) {
        // Each run holds its size in single precision.
        const double points = static_cast<double>(static_cast<float>(*size));
        for (int64_t i = 1; i <= NbSelected; ++i) {
            Objet_String* text = Texte_Selectionne(*this, i);
            if (text == nullptr)
                continue;
            Restyle_Lignes(*this, *text, [&](vk::StyledText& st, int64_t n) { st.SetSize(0, n, points); });
            text->Ep_Trait = static_cast<double>(*size);
        }
        Redraw_Selected();
        Empile_Undo();
    }
    Update_Menus_Font();
    String_Selected();
}

void WDessin::Change_Pos_of_String(int64_t code)
{
    try {
        if (NbSelected <= 0) {
            w_Data_Prefs->s_DFOption2 = code;
            return;
        }
        const Module1::WaitCursor waiting;
        const vk::TextAlignment alignment = Code_Style::Alignement(code);
        if (EditField1 != nullptr && EditField1->isVisible()) {
            // Only the editor: the edited text takes its alignment when the editor closes.
            const Qt::Alignment qt[] = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight };
            const Qt::Alignment a = code >= 0 && code <= 2 ? qt[code] : Qt::Alignment();
            EditField1->document()->setDefaultTextOption(QTextOption(a));
            EditField1->setAlignment(a);
            EditField1->update();
        } else {
            if (QAction* submenu = TextStyle(); submenu != nullptr && submenu->menu() != nullptr) {
                const QList<QAction*> items = submenu->menu()->actions();
                for (qsizetype p = 5; p <= 7 && p < items.size(); ++p) {
                    items[p]->setCheckable(true);
                    items[p]->setChecked(p == 5 + code);
                }
            }
            for (int64_t i = 1; i <= NbSelected; ++i) {
                Objet_String* text = Texte_Selectionne(*this, i);
                if (text == nullptr)
                    continue;
                Restyle(*this, *text, [&](vk::StyledText& st, int64_t) {
                    for (int64_t k = 0; k < st.ParagraphCount(); ++k)
                        st.SetParagraphAlignment(k, alignment);
                });
                text->Option2 = Objet_String::Option_Tenue(code);
            }
        }
        Redraw_Selected();
        String_Selected();
        Empile_Undo();
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:Change_Pos_of_String")
}
