// The text's styled form built from its object-wide attributes, and its characters as the body
// of a PostScript string literal.

#include "model/texts/Objet_String.h"

#include "app/module1/Module1_DessinAffiche.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "platform/ui/DesktopTextArea.h"

namespace {

// The one style of every character, in single precision as the styled text holds the size.
vk::StyleRun Style_Uniforme(Objet_String& text)
{
    vk::StyleRun style;
    style.Font = text.mFont;
    style.Size = static_cast<double>(static_cast<float>(text.Ep_Trait));
    style.TextColor = Module1::Couleur_Enregistree(text.CLine, text.Rares().hexColorLine, text.TrLine);
    style.Bold = Code_Style::Gras(text.Option1);
    style.Italic = Code_Style::Italique(text.Option1);
    style.Underline = Code_Style::Souligne(text.Option1);
    return style;
}

// The RTF form written straight from the one style, without going over the characters' styles.
void Ecrit_RTF_Uniforme(Objet_String& text, const vk::StyleRun& style, vk::TextAlignment alignment)
{
    // The RTF is in the text's undo record: the next snapshot must see it.
    text.Marque_Change();
    if (!text.Texte.isEmpty()) {
        text.mRTFData = vk::StyledText::UniformRTFData(text.Texte, style, alignment);
        // Written piece by piece: the room left over would stay with the text.
        text.mRTFData.squeeze();
    }
    text.fl_doCalcul = true;
}

} // namespace

// Every character gets the same font, size, colour and style, whatever its line breaks are, so
// the whole text is styled as one range. The window's scratch area is left holding that styled
// text.
void Objet_String::CreateST()
{
    WDessin* window = Module1::Dessin_Affiche();
    if (window == nullptr || !window->mCachedTA)
        return;
    vk::StyledText& st = window->mCachedTA->StyledText();
    st.SetText(Texte);
    const int64_t length = st.Length();
    const vk::StyleRun style = Style_Uniforme(*this);
    st.SetFont(0, length, style.Font);
    st.SetSize(0, length, style.Size);
    st.SetTextColor(0, length, style.TextColor);
    if (style.Bold)
        st.SetBold(0, length, true);
    if (style.Italic)
        st.SetItalic(0, length, true);
    if (style.Underline)
        st.SetUnderline(0, length, true);

    const vk::TextAlignment alignment = Code_Style::Alignement(Option2);
    for (int64_t i = 0; i < st.ParagraphCount(); ++i)
        st.SetParagraphAlignment(i, alignment);
    Ecrit_RTF_Uniforme(*this, style, alignment);
}

// The same RTF as CreateST writes, under the same condition (a drawing window shown), but the
// scratch area is left as it was: a new text made whole, with nothing to edit afterwards, needs
// only its RTF.
void Objet_String::CreateRTF()
{
    WDessin* window = Module1::Dessin_Affiche();
    if (window == nullptr || !window->mCachedTA)
        return;
    Ecrit_RTF_Uniforme(*this, Style_Uniforme(*this), Code_Style::Alignement(Option2));
}

// Parentheses and the characters from 127 to 377 become three-digit octal escapes; the two
// ligatures and the euro sign have their own forms, and any other character beyond 377 a "?".
QString Objet_String::Convertit(const QString& source)
{
    QString result;
    for (const uint code : source.toUcs4()) {
        if (code == 338)
            result += QStringLiteral("\\200");
        else if (code == 339)
            result += QStringLiteral("\\201");
        else if (code == 8364)
            result += QStringLiteral("euro");
        else if (code > 377)
            result += u'?';
        else if (code == U'(' || code == U')' || code >= 127)
            result += u'\\' + QString::number(code, 8).rightJustified(3, u'0');
        else
            result += QChar(static_cast<char16_t>(code));
    }
    return result;
}
