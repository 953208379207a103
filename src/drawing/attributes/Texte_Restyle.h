#pragma once

// Restyling a stored text as a whole: its styled form is loaded into the window's scratch text
// area, the change is made on every character (so each run keeps its other attributes: a bold
// word stays bold when the font changes), and the result is written back as RTF. The layout is
// not touched: fl_doCalcul makes the text lay itself out again at its next drawing.
//
// A change of font, size or style changes the width of the lines: a text whose lines all fitted
// its box before keeps them whole, its box widened by what they grew (Restyle_Lignes). A text
// whose lines broke keeps its box, and breaks them again to fit.

#include "drawing/WDessin.h"

#include "model/texts/Objet_String.h"
#include "platform/ui/DesktopTextArea.h"

#include <QTextEdit>

#include <cstdint>
#include <utility>

namespace Texte_Restyle {

// change(styled text, n) with n the number of characters. A text whose styled form was never
// made (read from an old file, say) gets it from its object-wide attributes first.
template <class Change> void Restyle(WDessin& w, Objet_String& text, Change&& change)
{
    if (text.mRTFData.isEmpty() && !text.Texte.isEmpty())
        text.CreateST();
    vk::StyledText& st = w.mCachedTA->StyledText();
    st.SetRTFData(text.mRTFData.Rtf());
    change(st, st.Length());
    text.mRTFData = st.RTFData();
    text.fl_doCalcul = true;
}

// The widest paragraph of the styled text, laid out on one line: from the text's layout while it
// is current, else from a new one in the text's measures (fl_doCalcul stays as it was).
double Ligne_La_Plus_Large(Objet_String& text, const vk::StyledText& styled);
// The box widened, by its alignment, when the lines fitted it at `before` and no longer do at
// `after`, by what they grew; otherwise it stays.
void Suit_Les_Lignes(Objet_String& text, double before, double after);

// Restyle for a change of the lines' width: the box follows lines that fitted it.
template <class Change> void Restyle_Lignes(WDessin& w, Objet_String& text, Change&& change)
{
    if (text.mRTFData.isEmpty() && !text.Texte.isEmpty())
        text.CreateST();
    vk::StyledText& st = w.mCachedTA->StyledText();
    st.SetRTFData(text.mRTFData.Rtf());
    const double before = Ligne_La_Plus_Large(text, st);
    Restyle(w, text, std::forward<Change>(change));
    // Lines that broke before break again: only a text that fitted is measured once more.
    if (before <= text.LPointsX(1) - text.LPointsX(0))
        Suit_Les_Lignes(text, before, Ligne_La_Plus_Large(text, w.mCachedTA->StyledText()));
    text.fl_doCalcul = true;
}

// The text at position i of the selection, or null for another kind.
inline Objet_String* Texte_Selectionne(WDessin& w, int64_t i)
{
    return dynamic_cast<Objet_String*>(w.Liste_Objet(w.Liste_Selected(i)).get());
}

// The in-place styled editor counts as open while it is both shown and enabled.
inline bool Editeur_Ouvert(const WDessin& w)
{
    return w.EditField1 != nullptr && w.EditField1->isVisible() && w.EditField1->isEnabled();
}

} // namespace Texte_Restyle
