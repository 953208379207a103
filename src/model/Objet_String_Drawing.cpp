// The text on screen, its hit tests, and its scaling with the font sizes of its styled text.

#include "model/Objet_String.h"

#include "geometry/Geometrie_PolygonHits.h"
#include "model/Objet_String_Lines.h"
#include "platform/ErrorGuard.h"
#include "platform/Graphics.h"

#include <charconv>
#include <cmath>

void Objet_String::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool)
{
    VK_TRY
    {
        if (TexteLignes::Trace_Texte(*this, g, nullptr, dx, dy, zoom) && isSelected)
            Dessine_Poignees(g, dx, dy, zoom);
    }
    VK_CATCH("Objet_String:Dessine")
}

// The bounds first; a turned text then by its turned outline, inside included.
bool Objet_String::Clic_On(double x, double y, double tolerance)
{
    VK_TRY
    {
        if (!Test_PtInObjet(x, y, tolerance))
            return false;
        if (angle == 0.0)
            return true;
        int64_t edge = -1;
        return Geometrie::Clic_On_Polygon(x, y, LocalPointsX, LocalPointsY, true, tolerance, edge, true);
    }
    VK_CATCH("Objet_String:Clic_on", false)
}

bool Objet_String::Clic_OnText(double x, double y)
{
    if (!Clic_On(x, y, 0.0))
        return false;
    isSelected = true;
    return true;
}

// The box about the drawing origin and, on request, the text size and every font size of the
// styled text by the mean of the two factors. The layout is stale either way.
void Objet_String::Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows)
{
    VK_TRY
    {
        Objet_Dessin::Scale(factorX, factorY, scaleTextSizes, scaleArrows);
        if (scaleTextSizes) {
            const double factor = (factorX + factorY) * 0.5;
            Ep_Trait = (factorX + factorY) * Ep_Trait * 0.5;
            mRTFData = Module1::Echelle_RTF(mRTFData, factor);
        }
        fl_doCalcul = true;
    }
    VK_CATCH("Objet_String:Scale")
}

namespace {

bool Est_Chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A size as the RTF writer writes it: the shortest decimal that reads back to the same value,
// never an exponent.
QString Texte_Taille(double halfPoints)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, halfPoints, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QStringLiteral("24");
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

namespace Module1 {

QString Echelle_RTF(const QString& rtf, double factor)
{
    QString result;
    result.reserve(rtf.size());
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c != QLatin1Char('\\')) {
            result += c;
            ++i;
            continue;
        }
        // An escaped character (a backslash, a brace) is text, never the start of a word.
        if (i + 1 < n && !rtf.at(i + 1).isLetter()) {
            result += rtf.mid(i, 2);
            i += 2;
            continue;
        }
        const bool size = rtf.mid(i + 1, 2) == QLatin1String("fs") && i + 3 < n
            && (Est_Chiffre(rtf.at(i + 3)) || rtf.at(i + 3) == QLatin1Char('.'));
        if (!size) {
            result += c;
            ++i;
            continue;
        }
        qsizetype end = i + 3;
        while (end < n && (Est_Chiffre(rtf.at(end)) || rtf.at(end) == QLatin1Char('.')))
            ++end;
        bool ok = false;
        const double halfPoints = rtf.mid(i + 3, end - (i + 3)).toDouble(&ok);
        const double scaled = halfPoints * factor;
        result += QStringLiteral("\\fs");
        result += ok && std::isfinite(scaled) ? Texte_Taille(scaled) : rtf.mid(i + 3, end - (i + 3));
        i = end;
    }
    return result;
}

} // namespace Module1
