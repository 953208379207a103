// The text's layout: its paragraphs and words measured once into the paragraph metrics, the
// number of words that fit a line, and the outline of its box on a surface.

#include "model/texts/Objet_String.h"

#include "common/Module1_DessinAffiche.h"
#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/texts/Objet_String_Lines.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/DesktopTextArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The space a text area leaves between lines of the run's font beyond the surface's text height
// (the run's font set on the surface): the area's line pitch less that height. Fonts of 2 units
// or less get 1.
double Ecart_Lignes(vk::Graphics& g, const vk::StyleRun& run)
{
    if (!(run.Size / 2.0 > 1.0))
        return 1.0;
    return vk::DesktopTextArea::LinePitch(run.Font, run.Size, run.Bold, run.Italic) - g.TextHeight();
}

// A finished paragraph, its word arrays in blocks of their own size: appended word by word they
// would keep the room they grew into as long as the layout is kept. The descents and ascents,
// one each a word, share one block.
void Ajoute_Paragraphe(vk::Array<vk::Ref<mStyledParagraph>>& paragraphs, const vk::Ref<mStyledParagraph>& p)
{
    const int64_t last = p->ds_mot.LastIndex();
    if (last >= 0 && p->ht_mot.LastIndex() == last) {
        vk::Array<double> descents;
        vk::Array<double> ascents;
        vk::Array<double>::MakeTogether(descents, ascents, last, static_cast<size_t>(last + 1));
        std::copy(p->ds_mot.begin(), p->ds_mot.end(), descents.begin());
        std::copy(p->ht_mot.begin(), p->ht_mot.end(), ascents.begin());
        p->ds_mot = descents;
        p->ht_mot = ascents;
    } else {
        p->ds_mot = p->ds_mot.Clone();
        p->ht_mot = p->ht_mot.Clone();
    }
    p->lg_cumul_mots = p->lg_cumul_mots.Clone();
    paragraphs.Append(p);
}

} // namespace

TexteLignes::LineHeights TexteLignes::StyleLineHeights(vk::Graphics& g, const vk::StyleRun& run, double pitch)
{
    Pose_Style_Run(g, run, 1.0);
    const double ascent = g.FontAscent();
    // A pitch of the text's own sets the next base line that far below this one: the descent
    // takes the rest of it.
    if (pitch > 0)
        return { ascent, pitch * run.Size - ascent };
    return { ascent, (g.TextHeight() - ascent) + Ecart_Lignes(g, run) };
}

int64_t mStyledParagraph::nbMotsPossibles(
    int64_t first, double width, double& lineWidth, double& descent, double& ascent)
{
    if (first > ds_mot.LastIndex() - 1)
        first = ds_mot.LastIndex();
    descent = ds_mot(first);
    ascent = ht_mot(first);
    const double base = first > 0 ? lg_cumul_mots(first - 1) : 0.0;
    int64_t i = first;
    while (i <= lg_cumul_mots.LastIndex() && !(lg_cumul_mots(i) - base > width)) {
        ascent = std::max(ascent, ht_mot(i));
        descent = std::max(descent, ds_mot(i));
        lineWidth = lg_cumul_mots(i) - base;
        ++i;
    }
    return i - first;
}

// A word ends at a space or a line feed (which it does not hold) or at the last character
// (which it does); the word after a space starts with one space, measured with it. A word
// that spans runs adds the widths of its pieces, each measured in its own run's font.
void Objet_String::DoCalculSText(vk::Graphics& g, const vk::StyledText& text)
{
    Boite_Ajustee = 0; // a box fitted to the layout before is no more
    try {
        if (Module1::Dessin_Affiche() == nullptr)
            return;
        const int64_t runCount = text.StyleRunCount();
        const double pitch = OwnLinePitch();
        QString characters = text.Text();
        characters.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        characters.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const int64_t last = characters.size() - 1;
        vk::Array<QChar> singles(last);
        std::copy(characters.cbegin(), characters.cend(), singles.begin());
        Mise_En_Page& page = Page_Ecrite();
        page.mCaracteres = singles;

        auto paragraph = vk::Ref<mStyledParagraph>::make();
        double& lmini = page.lmini;
        lmini = 0.0;
        page.descenteGlyphes = 0.0;
        vk::Array<vk::Ref<mStyledParagraph>>& mTabPara = page.mTabPara;
        mTabPara = vk::Array<vk::Ref<mStyledParagraph>>();
        int64_t p = 0;
        int64_t paragraphEnd = text.ParagraphAt(0).EndPosition;
        int64_t k = 0;
        int64_t runEnd = -1;
        // The word, or the piece of it in the run, measured next: a stretch of the characters
        // (a word after a space starts at the space).
        qsizetype pendingStart = 0;
        qsizetype pendingLength = 0;
        const auto pending
            = [&] { return QString::fromRawData(characters.constData() + pendingStart, pendingLength); };
        const auto take = [&](int64_t at) {
            if (pendingLength == 0)
                pendingStart = static_cast<qsizetype>(at);
            ++pendingLength;
        };
        double carriedWidth = 0.0;
        double runningWidth = 0.0;
        // A pitch of the text's own may leave a descent below zero (lines closer than the font's
        // ascent and descent): the first word's is its run's, as every other word's.
        const double none = pitch > 0 && runCount > 0 ? std::numeric_limits<double>::lowest() : 0.0;
        double largestAscent = none;
        double largestDescent = none;
        double runAscent = 0.0;
        double runDescent = 0.0;

        for (int64_t l = 0; l <= last; ++l) {
            if (paragraphEnd < l) {
                ++p;
                paragraphEnd = text.ParagraphAt(p).EndPosition;
            }
            if (runEnd < l && k < runCount) {
                // The piece of the word in the run before (none at a word's start).
                if (pendingLength > 0)
                    carriedWidth += g.TextWidthOfMany(pending());
                pendingLength = 0;
                const vk::StyleRun run = text.StyleRunAt(k);
                runEnd = text.StyleRunRange(k).EndPosition() - 1;
                ++k;
                const TexteLignes::LineHeights heights = TexteLignes::StyleLineHeights(g, run, pitch);
                page.descenteGlyphes = std::max(page.descenteGlyphes, g.TextHeight() - heights.ascent);
                runAscent = heights.ascent;
                runDescent = heights.descent;
                largestDescent = std::max(largestDescent, runDescent);
                largestAscent = std::max(largestAscent, runAscent);
            }
            const QChar ch = characters.at(l);
            const bool lineFeed = ch == u'\n';
            if (!lineFeed && ch != u' ' && l != last) {
                take(l);
                continue;
            }
            if (l == last)
                take(l);
            const double wordWidth = g.TextWidthOfMany(pending()) + carriedWidth;
            carriedWidth = 0.0;
            lmini = std::max(lmini, wordWidth);
            runningWidth += wordWidth;
            paragraph->lg_cumul_mots.Append(runningWidth);
            paragraph->ht_mot.Append(largestAscent);
            paragraph->ds_mot.Append(largestDescent);
            paragraph->setTextAlignt(text.ParagraphAt(p).Alignment);
            pendingStart = static_cast<qsizetype>(l); // the space the next word starts with
            pendingLength = 1;
            largestAscent = runAscent;
            largestDescent = runDescent;
            if (lineFeed && l != last) {
                pendingLength = 0;
                paragraph->setTextAlignt(text.ParagraphAt(p).Alignment);
                Ajoute_Paragraphe(mTabPara, paragraph);
                paragraph = vk::Ref<mStyledParagraph>::make();
                runningWidth = 0.0;
            }
        }
        paragraph->setTextAlignt(text.ParagraphAt(p).Alignment);
        Ajoute_Paragraphe(mTabPara, paragraph);
        mTabPara = mTabPara.Clone();
    }
    VK_CATCH("Objet_String:DoCalculSText")
}

// Unturned, the four corners of the box. Turned, the box grown by the font's descent at the
// bottom, turned by `rotation` about the middle of its bottom edge.
void Objet_String::Calcul_Lx_Ly(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, double rotation)
{
    const auto sx = [&](double v) { return (v + static_cast<double>(dx)) * zoom; };
    const auto sy = [&](double v) { return (v + static_cast<double>(dy)) * zoom; };
    const double x0 = sx(LPointsX(0));
    const double y0 = sy(LPointsY(0));
    const double x1 = sx(LPointsX(1));
    const double y1 = sy(LPointsY(1));
    vk::Array<double>& Lx = Page_Ecrite().Lx;
    vk::Array<double>& Ly = Page_Ecrite().Ly;
    if (Lx.Count() != 6 || Ly.Count() != 6)
        vk::Array<double>::MakeTogether(Lx, Ly, 5, 6);
    if (angle == 0.0) {
        const double xs[] = { x0, x1, x1, x0 };
        const double ys[] = { y0, y0, y1, y1 };
        for (int64_t n = 1; n <= 4; ++n) {
            Lx(n) = xs[n - 1];
            Ly(n) = ys[n - 1];
        }
    } else {
        const double descent = g.TextHeight() - g.FontAscent();
        const QPointF pivot((x0 + x1) / 2.0, y1);
        const QPointF corners[] = { { x0, y0 }, { x0, y1 + descent }, { x1, y1 + descent }, { x1, y0 } };
        for (int64_t n = 1; n <= 4; ++n) {
            const double a = Geometrie::Angle2Pt(pivot, corners[n - 1]);
            const double r = Geometrie::Distance(pivot, corners[n - 1]);
            Lx(n) = std::cos(a + rotation) * r + pivot.x();
            Ly(n) = std::sin(a + rotation) * r + pivot.y();
        }
    }
    Lx(0) = Lx(1);
    Lx(5) = Lx(1);
    Ly(0) = Ly(1);
    Ly(5) = Ly(1);
    for (int64_t n = 2; n <= 4; ++n) {
        Lx(0) = std::min(Lx(0), Lx(n));
        Lx(5) = std::max(Lx(5), Lx(n));
        Ly(0) = std::min(Ly(0), Ly(n));
        Ly(5) = std::max(Ly(5), Ly(n));
    }
}
