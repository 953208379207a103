// Text records of the property-list import: an RTF document packed in Base64. The first
// character's font, size, bold, italic and underline become the text object's own style; the
// whole RTF, from its first "{" to its last "}", stays in the object with its runs, colours and
// alignments. The object is always centred, coloured by the record's attributes, turned by the
// record's rotation, and its box is the record's bounds exactly. A payload that holds no RTF
// group at all makes no text.

#include "xmlimport/PCXML_Import.h"

#include "drawing/WDessin.h"
#include "model/texts/Objet_String.h"
#include "platform/base/Exceptions.h"
#include "platform/text/Base64.h"
#include "platform/text/StyledText.h"
#include "xmlimport/PCXML_Values.h"

namespace PCXML_class {

void LoadPCText(WDessin& w, const PCNode* advancedText)
{
    const PCNode* boundsNode = PCValueForKey(advancedText, QStringLiteral("bounds"), 2).Noeud();
    if (boundsNode == nullptr)
        throw vk::NilObjectException(QStringLiteral("The text record has no bounds."));
    const PCRect bounds = ReadPCRect(boundsNode);
    vk::StyledText styled;
    const QByteArray payload
        = vk::DecodeBase64(PCValueForKey(advancedText, QStringLiteral("RTFData"), 1).Texte());
    const qsizetype first = payload.indexOf('{');
    const qsizetype last = payload.lastIndexOf('}');
    if (first < 0 || last < first)
        return;
    // RTF is 7-bit text; its escapes name the characters beyond, so each byte stands for itself.
    const QString rtf = QString::fromLatin1(payload.mid(first, last - first + 1));
    styled.SetRTFData(rtf);
    const double degrees
        = PCValueForKey(advancedText, QStringLiteral("rotation"), 1).Nombre() * Degres_Par_Radian;
    // A text without a character is no object of a drawing.
    if (styled.Text().isEmpty())
        return;
    const vk::StyleRun style = styled.StyleAt(0);
    const int64_t before = w.Liste_Objet.LastIndex();
    w.Add_String(styled.Text(), (bounds.left + bounds.right()) / 2, bounds.bottom(), style.Size, 1,
        style.Bold, style.Italic, style.Underline, PC_PenColor, QString(), PC_FillColor, QString(),
        style.Font, false, PC_HasFillPattern, degrees, PC_PenAlpha, PC_FillAlpha);
    if (w.Liste_Objet.LastIndex() <= before)
        return;
    auto* text = dynamic_cast<Objet_String*>(w.Liste_Objet(w.Dim_Liste).get());
    if (text == nullptr)
        throw vk::IllegalCastException(QStringLiteral("The text was not made."));
    text->mRTFData = rtf;
    text->LPointsX(0) = bounds.left;
    text->LPointsY(0) = bounds.top;
    text->LPointsX(1) = bounds.right();
    text->LPointsY(1) = bounds.bottom();
    text->Min_Max();
}

} // namespace PCXML_class
