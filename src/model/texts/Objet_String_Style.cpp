// The text's styled form built from its object-wide attributes, and its characters as the body
// of a PostScript string literal.

#include "model/texts/Objet_String.h"

#include "common/Module1_Colors.h"
#include "common/Module1_DessinAffiche.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "platform/ui/DesktopTextArea.h"

// Every character gets the same font, size (in single precision, as the styled text holds it),
// colour and style, whatever its line breaks are, so the whole text is styled as one range. The
// window's scratch area is left holding that styled text; its RTF form is written straight from
// the one style, without going over the characters' styles again.
void Objet_String::CreateST()
{
    WDessin* window = Module1::Dessin_Affiche();
    if (window == nullptr || !window->mCachedTA)
        return;
    vk::StyledText& st = window->mCachedTA->StyledText();
    st.SetText(Texte);
    const int64_t length = st.Length();
    vk::StyleRun style;
    style.Font = mFont;
    style.Size = static_cast<double>(static_cast<float>(Ep_Trait));
    style.TextColor = Module1::Couleur_Enregistree(CLine, Rares().hexColorLine, TrLine);
    style.Bold = Code_Style::Gras(Option1);
    style.Italic = Code_Style::Italique(Option1);
    style.Underline = Code_Style::Souligne(Option1);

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

    if (!Texte.isEmpty())
        mRTFData = vk::StyledText::UniformRTFData(Texte, style, alignment);
    fl_doCalcul = true;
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
