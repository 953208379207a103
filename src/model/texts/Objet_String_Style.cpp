// The text's styled form built from its object-wide attributes, and its characters as the body
// of a PostScript string literal.

#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Uniforme.h"

#include "common/DrawingWindowDoor.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "platform/ui/DesktopTextArea.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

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

// The RTF form written straight from the one style, without going over the characters' styles,
// or held implied, to be written so when asked for.
void Ecrit_RTF_Uniforme(
    Objet_String& text, const vk::StyleRun& style, vk::TextAlignment alignment, bool implied)
{
    // The RTF is in the text's undo record: the next snapshot must see it.
    text.Marque_Change();
    if (text.Texte.isEmpty()) {
        // An empty text keeps the RTF it had.
    } else if (implied) {
        text.mRTFData.Implique(text.Texte, { style, alignment });
    } else {
        QString rtf = vk::StyledText::UniformRTFData(text.Texte, style, alignment);
        // Written piece by piece: the room left over would stay with the text.
        rtf.squeeze();
        text.mRTFData = std::move(rtf);
    }
    text.fl_doCalcul = true;
}

} // namespace

// Every character gets the same font, size, colour and style, whatever its line breaks are, so
// the whole text is styled as one range. The window's scratch area is left holding that styled
// text.
void Objet_String::CreateST()
{
    vk::DesktopTextArea* area = windowdoor::DrawnScratchTextArea();
    if (area == nullptr)
        return;
    vk::StyledText& st = area->StyledText();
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
    Ecrit_RTF_Uniforme(*this, style, alignment, false);
}

// The same RTF as CreateST writes, under the same condition (a drawing window shown), but the
// scratch area is left as it was: a new text made whole, with nothing to edit afterwards, needs
// only its RTF, and holds it implied until something asks for it.
void Objet_String::CreateRTF()
{
    if (windowdoor::DrawnScratchTextArea() == nullptr)
        return;
    Ecrit_RTF_Uniforme(*this, Style_Uniforme(*this), Code_Style::Alignement(Option2), true);
}

namespace {

// The characters and the one style `held` is the RTF of, when it is the RTF CreateRTF would imply
// from the text's characters (or from them with line feeds for their line breaks) and attributes.
template <class View> std::optional<Forme_Uniforme> Trouve_Uniforme(Objet_String& text, View held)
{
    if (text.Texte.isEmpty())
        return std::nullopt;
    // A palette colour can be told only once the palette is filled; a text read before (the
    // composed lines can be) keeps the bytes it was read with.
    if (text.CLine >= 0 && text.CLine < Module1::Nb_Couleurs_Palette
        && text.CLine > Module1::Tab_Couleurs.LastIndex())
        return std::nullopt;
    Forme_Uniforme forme { text.Texte, { Style_Uniforme(text), Code_Style::Alignement(text.Option2) } };
    const auto written = [&] {
        return vk::StyledText::IsUniformRTFData(
            held, forme.characters, forme.style.style, forme.style.alignment);
    };
    if (written())
        return forme;
    // A file holds line feeds where the text had other line breaks; its reader may give them
    // back otherwise.
    if (!text.Texte.contains(u'\r'))
        return std::nullopt;
    forme.characters.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    forme.characters.replace(u'\r', u'\n');
    if (written())
        return forme;
    return std::nullopt;
}

// Holds the text's RTF implied when `held` is the RTF of its characters in its one style;
// whether it does.
template <class View> bool Implique_Si_Uniforme(Objet_String& text, View held)
{
    const std::optional<Forme_Uniforme> forme = Trouve_Uniforme(text, held);
    if (!forme)
        return false;
    text.mRTFData.Implique(forme->characters, forme->style);
    return true;
}

} // namespace

std::optional<Forme_Uniforme> Forme_Uniforme_De(Objet_String& text, QStringView rtf)
{
    return rtf.isEmpty() ? std::nullopt : Trouve_Uniforme(text, rtf);
}

void Implique_RTF_Uniforme(Objet_String& text)
{
    const RTF_Texte& rtf = text.mRTFData;
    if (rtf.Implicite() || rtf.isEmpty())
        return;
    Implique_Si_Uniforme(text, QStringView(rtf.Tenu()));
}

bool Implique_RTF_Uniforme(Objet_String& text, QLatin1StringView rtf)
{
    return !rtf.isEmpty() && Implique_Si_Uniforme(text, rtf);
}

bool RTF_Texte::Style_Unique::operator==(const Style_Unique& other) const
{
    return style.Font == other.style.Font && style.Size == other.style.Size
        && style.TextColor == other.style.TextColor && style.Bold == other.style.Bold
        && style.Italic == other.style.Italic && style.Underline == other.style.Underline
        && alignment == other.alignment;
}

// A file's texts mostly come in a few styles: the texts of one style share its block, found
// again among the last ones made by the style's size, colour and flags (a font of its own only
// makes another block).
void RTF_Texte::Implique(const QString& text, const Style_Unique& style)
{
    static std::array<vk::SlimRef<const Style_Unique>, 4096> made;
    const vk::StyleRun& s = style.style;
    const vk::Color c = s.TextColor;
    uint64_t key = std::bit_cast<uint64_t>(s.Size)
        ^ (uint64_t(c.Red) | uint64_t(c.Green) << 8 | uint64_t(c.Blue) << 16 | uint64_t(c.Alpha) << 24)
        ^ (uint64_t(s.Bold) << 32 | uint64_t(s.Italic) << 33 | uint64_t(s.Underline) << 34)
        ^ static_cast<uint64_t>(style.alignment) << 36;
    key *= 0x9E3779B97F4A7C15ull;
    vk::SlimRef<const Style_Unique>& slot = made[key >> 52];
    if (!slot || !(*slot == style))
        slot = std::make_shared<const Style_Unique>(style);
    Implique(text, slot);
}

void RTF_Texte::Implique(const QString& text, vk::SlimRef<const Style_Unique> style)
{
    if (text.isEmpty() || !style) {
        *this = QString();
        return;
    }
    mTenu = text;
    mStyle = std::move(style);
}

QString RTF_Texte::Rtf() const
{
    if (!mStyle)
        return mTenu;
    return vk::StyledText::UniformRTFData(mTenu, mStyle->style, mStyle->alignment);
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
