// The layout of the texts the DXF import makes. A text object breaks its lines itself, at the
// width of its box, with the words its layout measures in its own font; the import only gives the
// box that width and reads back what the layout made of it: the lines, each a run of whole
// words of one paragraph, with their widths and heights.

#include "dxf/import/entities/DXF_Text_Layout.h"

#include "common/Module1_DessinAffiche.h"
#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/entities/DXF_MText_Format.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/texts/Objet_String_Lines.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/FontNames.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/TextAdvances.h"
#include "platform/text/StyledText.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

namespace DXF_Module {

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();
// What the sums of a column's line heights may differ by from the same heights summed otherwise.
constexpr double kHeightRounding = 1e-9;
// The width of a box whose lines break only at their line ends.
constexpr double Wider_Than_Any_Text = 1e7;

// The surface the texts are measured and laid out on. Nothing drawn there is looked at: one
// pixel is enough, and every picture measures alike.
vk::Graphics& scratchSurface()
{
    static vk::Picture* const scratch = new vk::Picture(1, 1);
    return scratch->Graphics();
}

// The heights of a one-line text's line in its style. A file's texts come in few styles: those
// of the style asked for last are kept, while the installed fonts stay as they were (nothing is
// kept before the application object tells of their changes).
TexteLignes::LineHeights lineHeights(const Objet_String& text)
{
    vk::StyleRun run;
    run.Font = text.mFont;
    run.Size = text.Ep_Trait;
    run.Bold = Code_Style::Gras(text.Option1);
    run.Italic = Code_Style::Italique(text.Option1);
    run.Underline = Code_Style::Souligne(text.Option1);
    const double pitch = text.OwnLinePitch();
    struct Kept {
        QString font;
        uint64_t size = 0, pitch = 0, fonts = 0;
        bool bold = false, italic = false, underline = false, valid = false;
        TexteLignes::LineHeights line {};
    };
    static Kept kept;
    const std::optional<uint64_t> fonts = vk::TextAdvances::FontsGeneration();
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    if (fonts && kept.valid && kept.fonts == *fonts && kept.size == bits(run.Size)
        && kept.pitch == bits(pitch) && kept.bold == run.Bold && kept.italic == run.Italic
        && kept.underline == run.Underline && kept.font == run.Font)
        return kept.line;
    const TexteLignes::LineHeights line = TexteLignes::StyleLineHeights(scratchSurface(), run, pitch);
    if (fonts)
        kept = { run.Font, bits(run.Size), bits(pitch), *fonts, run.Bold, run.Italic, run.Underline, true,
            line };
    return line;
}

// Lays the text out as the drawing does at its next paint, which then keeps this layout: the
// box widened to the widest word when narrower, and its lower edge moved to the last line's. Its
// styled form is made again first, as the drawing window makes it, when its attributes changed
// or it has none. A text that cannot be laid out is reported and stays as it was made, with no
// lines to read.
void layOut(WDessin& w, Objet_String& text, bool restyle = false)
{
    try {
        const Module1::Dessin_En_Cours drawn(w);
        if (restyle || text.mRTFData.isEmpty())
            text.CreateST();
        TexteLignes::Trace_Texte(text, scratchSurface(), nullptr, 0, 0, 1.0);
        // The pieces shaped for the scratch picture are not the screen's.
        if (text.A_Une_Page())
            text.Page_Ecrite().mShapes.reset();
    }
    VK_CATCH("DXF_Module:Text_Layout")
}

// A text's width grows with its size in the proportion of its font's outlines, but the fonts
// are set in whole pixels: measured this large, the proportion is within a few parts in ten
// thousand.
constexpr double Measuring_Size = 1000;

// The width of the text's widest line at that size, in the font and styles the text object draws
// it with.
double widthAt(const Objet_String& text, double size)
{
    vk::StyleRun run;
    run.Font = text.mFont;
    run.Size = size;
    run.Bold = Code_Style::Gras(text.Option1);
    run.Italic = Code_Style::Italique(text.Option1);
    vk::Graphics& g = scratchSurface();
    TexteLignes::Pose_Style_Run(g, run, 1.0);
    return g.TextWidth(text.Texte);
}

// One line of the layout: words [firstWord, firstWord + words) of a paragraph.
struct Line {
    int64_t paragraph;
    int64_t firstWord;
    int64_t words;
    double width;
    double ascent;
    double height;
};

// The lines of the text as its last layout breaks them at its box's width: in each paragraph, as
// many whole words as fit, and at least one.
std::vector<Line> linesOf(Objet_String& text)
{
    std::vector<Line> lines;
    const double width = text.LPointsX(1) - text.LPointsX(0);
    for (int64_t p = 0; p <= text.Page().mTabPara.LastIndex(); ++p) {
        mStyledParagraph& metrics = *text.Page().mTabPara(p);
        const int64_t words = metrics.lg_cumul_mots.Count();
        for (int64_t first = 0; first < words;) {
            double lineWidth = 0, descent = 0, ascent = 0;
            const int64_t fit
                = std::max<int64_t>(1, metrics.nbMotsPossibles(first, width, lineWidth, descent, ascent));
            lines.push_back({ p, first, fit, lineWidth, ascent, ascent + descent });
            first += fit;
        }
    }
    return lines;
}

// How many lines the text is drawn in: those of its layout, and the empty one after a final line
// end, which the layout keeps in the last word of the paragraph before it.
int64_t lineCountOf(Objet_String& text)
{
    const bool finalLineEnd = text.Texte.endsWith(u'\n') || text.Texte.endsWith(u'\r');
    return std::max<int64_t>(1, static_cast<int64_t>(linesOf(text).size()) + (finalLineEnd ? 1 : 0));
}

// The paragraphs of a text and their words as its layout cuts them: a word ends at a blank, which
// belongs to neither word. The text ends with neither a blank nor a line end (the layout keeps
// those in its last word).
std::vector<QStringList> wordsOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    std::vector<QStringList> paragraphs;
    for (const QString& paragraph : text.split(u'\n'))
        paragraphs.push_back(paragraph.split(u' '));
    return paragraphs;
}

QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\r' || text.at(end - 1) == u'\n'))
        --end;
    text.truncate(end);
    return text;
}

// Where the box starts for a line start at x: at x, half its width or its width to the left.
double boxStart(double x, double width, int64_t alignment)
{
    return alignment == 1 ? x - width * 0.5 : alignment == 2 ? x - width : x;
}

// The point of the box (corners (x0, y0) top left and (x1, y1) bottom right) that the
// attachment point names, its rows top, middle, bottom, each left, centre, right; or `otherwise`.
QPointF attachmentPoint(int64_t attachment, double x0, double y0, double x1, double y1, QPointF otherwise)
{
    if (attachment < 1 || attachment > 9)
        return otherwise;
    const double xs[] = { x0, (x0 + x1) * 0.5, x1 };
    const double ys[] = { y0, (y0 + y1) * 0.5, y1 };
    return { xs[(attachment - 1) % 3], ys[(attachment - 1) / 3] };
}

// The alignment of the lines of each paragraph of the text: as it says, or as its box.
std::vector<int64_t> paragraphAlignmentsOf(const DXF_Attached_Text& t)
{
    std::vector<int64_t> aligned(wordsOf(t.text).size(), t.alignment);
    for (size_t p = 0; p < aligned.size() && p < t.paragraphAlignments.size(); ++p) {
        if (t.paragraphAlignments[p] >= 0)
            aligned[p] = t.paragraphAlignments[p];
    }
    return aligned;
}

// Gives each paragraph of the text its own alignment in its styled form.
void alignParagraphs(WDessin& w, Objet_String& text, const std::vector<int64_t>& alignments)
{
    try {
        const Module1::Dessin_En_Cours drawn(w);
        text.CreateST();
        vk::StyledText styled;
        styled.SetRTFData(text.mRTFData.Rtf());
        const auto count = std::min(styled.ParagraphCount(), static_cast<int64_t>(alignments.size()));
        for (int64_t p = 0; p < count; ++p)
            styled.SetParagraphAlignment(p, Code_Style::Alignement(alignments[static_cast<size_t>(p)]));
        text.mRTFData = styled.RTFData();
        text.fl_doCalcul = true;
    }
    VK_CATCH("DXF_Module:Text_Layout")
}

Objet_String& lastText(WDessin& w)
{
    return static_cast<Objet_String&>(*w.Liste_Objet(w.Dim_Liste));
}

} // namespace

int64_t DXF_Attachment_Alignment(int64_t attachment)
{
    if (attachment == 2 || attachment == 5 || attachment == 8)
        return 1;
    if (attachment == 3 || attachment == 6 || attachment == 9)
        return 2;
    return 0;
}

DXF_Glyph_Proportions DXF_Glyph_Proportions_Of(const QString& font)
{
    // The texts of a file come in a few fonts: the last one asked is kept.
    static QString last;
    static std::optional<DXF_Glyph_Proportions> kept;
    if (!kept || font != last) {
        constexpr int em = 1000;
        QFont f(vk::FontFamilyOf(font));
        f.setPixelSize(em);
        const QFontMetricsF metrics(f);
        const double capital = -metrics.tightBoundingRect(QStringLiteral("H")).top();
        const double descent = metrics.tightBoundingRect(QStringLiteral("gjpqy")).bottom();
        kept = capital > 0 && descent >= 0 ? DXF_Glyph_Proportions { capital / em, descent / capital }
                                           : DXF_Glyph_Proportions { 1 / 1.39, 1.0 / 3 };
        last = font;
    }
    return *kept;
}

double MTextSpacing(double factor)
{
    return factor >= 0.25 && factor <= 4 ? factor : 1.0;
}

double MTextPitch(double height, double spacing)
{
    return height * 5 / 3 * MTextSpacing(spacing);
}

double DXF_Placed_Text_Size(double height, double yScale)
{
    // A mirrored insert keeps the text's size: mirroring moves only where the text lands.
    const double s = std::round(height * std::abs(yScale) * 1.39 / DXF_Scale);
    return s >= 1 ? s : 1;
}

double TextRadians(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    if (std::isfinite(radians) || !std::isfinite(degrees))
        return radians;
    return std::fmod(degrees, 360.0) * std::numbers::pi / 180;
}

bool DXF_Add_Attached_Text(WDessin& w, const DXF_Attached_Text& t)
{
    const int64_t before = w.Dim_Liste;
    w.Add_String(t.text, t.at.x(), t.at.y(), t.size, t.alignment, t.bold, t.italic, t.underline, t.colour,
        t.hexColour, 0, QString(), t.font, false, false, t.angle, 100, 100);
    if (w.Dim_Liste == before)
        return false;
    Objet_String& s = lastText(w);
    if (t.pitch > 0 && s.Ep_Trait > 0)
        s.SetOwnLinePitch(t.pitch / s.Ep_Trait);
    // The box stands by the attachment point; its lines align in it as their paragraphs say.
    const std::vector<int64_t> aligned = paragraphAlignmentsOf(t);
    const bool realigned
        = std::any_of(aligned.begin(), aligned.end(), [&](int64_t a) { return a != t.alignment; });
    if (realigned) {
        s.Option2 = aligned.back();
        s.mRTFData.clear();
        if (std::any_of(aligned.begin(), aligned.end(), [&](int64_t a) { return a != aligned.front(); }))
            alignParagraphs(w, s, aligned);
    }
    const Creation::MesureTexte m
        = Creation::Mesure_Texte(t.text, s.Ep_Trait, t.font, t.bold, t.italic, false);
    int64_t lines = m.lignes;
    // A text whose lines all fit keeps the box made for them, as one without a width does, unless
    // lines align in it otherwise than the box: they do so in the whole width.
    if (t.wrapWidth > 0 && (realigned || widthAt(s, s.Ep_Trait) > t.wrapWidth)) {
        s.LPointsX(0) = boxStart(t.at.x(), t.wrapWidth, t.alignment);
        s.LPointsX(1) = s.LPointsX(0) + t.wrapWidth;
        layOut(w, s);
        lines = lineCountOf(s);
        // A word wider than the width widened the box to its right: the box is aligned again.
        const double width = s.LPointsX(1) - s.LPointsX(0);
        s.LPointsX(0) = boxStart(t.at.x(), width, t.alignment);
        s.LPointsX(1) = s.LPointsX(0) + width;
    }
    if (t.boxWidth > 0) {
        // The width the box went out with, which its lines were broken at.
        s.LPointsX(0) = boxStart(t.at.x(), t.boxWidth, t.alignment);
        s.LPointsX(1) = s.LPointsX(0) + t.boxWidth;
        if (t.wrapsInBox) {
            layOut(w, s);
            lines = lineCountOf(s);
        }
    }
    // The lower edge of the box (the last line's base line): the first line's capitals start
    // `gap` below the box's top, as the text object draws its lines; their tops lie on the point
    // for a top attachment, the middle between them and the lower edge for a middle one, the
    // lower edge itself for a bottom one.
    const double pitch = s.OwnLinePitch() > 0 ? s.OwnLinePitch() * s.Ep_Trait : m.hauteur;
    const double tall = pitch * static_cast<double>(lines - 1) + m.ascendante;
    double gap = 0;
    if (t.attachment >= 1 && t.attachment <= 6) {
        layOut(w, s);
        const std::vector<Line> laid = linesOf(s);
        if (!laid.empty())
            gap = std::clamp(
                laid.front().ascent - DXF_Glyph_Proportions_Of(t.font).capital * s.Ep_Trait, 0.0, tall);
    }
    double y = t.at.y();
    if (t.attachment >= 1 && t.attachment <= 3)
        y += tall - gap;
    else if (t.attachment >= 4 && t.attachment <= 6)
        y += 0.5 * (tall - gap);
    s.LPointsY(0) = y - tall;
    s.LPointsY(1) = y;
    s.Min_Max();
    const double x0 = s.LPointsX(0), y0 = s.LPointsY(0), x1 = s.LPointsX(1), y1 = s.LPointsY(1);
    // The box is brought to the one the text is drawn in (down to one descent below its last
    // line) now rather than at the drawing's first paint: its bounds are the same whether the
    // drawing has been drawn since or not.
    layOut(w, s);

    // The attachment point, turned with the text about the middle of the box it is drawn in, is
    // brought back to where it lay.
    if (t.angle == 0)
        return true;
    // The point named lies `gap` (a middle one half of it) below the box's edge.
    const double below = t.attachment >= 1 && t.attachment <= 3 ? gap
        : t.attachment >= 4 && t.attachment <= 6                ? 0.5 * gap
                                                                : 0;
    const QPointF a = attachmentPoint(t.attachment, x0, y0, x1, y1, QPointF(t.at.x(), y)) + QPointF(0, below);
    const QPointF pivot((s.LPointsX(0) + s.LPointsX(1)) * 0.5, (s.LPointsY(0) + s.LPointsY(1)) * 0.5);
    const double d = Geometrie::Distance(pivot, a);
    const double psi = Geometrie::Angle2Pt(pivot, a) + t.angle / Geometrie::Degres_Par_Radian;
    s.Deplace(a.x() - (pivot.x() + d * std::cos(psi)), a.y() - (pivot.y() + d * std::sin(psi)));
    return true;
}

double FitLineBox(Objet_String& text)
{
    const TexteLignes::LineHeights line = lineHeights(text);
    // As the Min_Max of its making would leave them: the points in order, the angle folded.
    text.OrderPoints();
    text.angle = Replie_Angle_Boite(text.angle);
    // As the layout places it: the base line one ascent below the top, the edge one descent below.
    const QPointF middle((text.LPointsX(0) + text.LPointsX(1)) * 0.5, text.LPointsY(0) + line.ascent);
    text.LPointsY(1) = (text.LPointsY(0) + line.ascent) + line.descent;
    if (text.angle != 0) {
        // Turned about the box's middle, the base line's middle lands there; it is moved back.
        const QPointF centre(middle.x(), (text.LPointsY(0) + text.LPointsY(1)) * 0.5);
        const QPointF arm = middle - centre;
        const double a = text.angle / Geometrie::Degres_Par_Radian;
        const QPointF turned(arm.x() * std::cos(a) - arm.y() * std::sin(a), arm.x() * std::sin(a) + arm.y() * std::cos(a));
        const QPointF move = middle - centre - turned;
        text.ShiftPoints(move.x(), move.y());
    }
    return line.ascent;
}

bool DXF_Add_Spanning_Text(WDessin& w, const QString& text, QPointF from, QPointF to, double size,
    int64_t colour, const QString& hexColour, const QString& font, bool underline)
{
    const double span = Geometrie::Distance(from, to);
    const double angle = Geometrie::Angle2Pt(from, to) * Geometrie::Degres_Par_Radian;
    const int64_t before = w.Dim_Liste;
    w.Add_String(text, from.x(), from.y(), size, 0, false, false, underline, colour, hexColour, 0, QString(),
        font, false, false, angle, 100, 100);
    if (w.Dim_Liste == before)
        return false;
    Objet_String& s = lastText(w);
    // The text has no width of its own to stretch: its size makes it as long as the span.
    const double proportion = widthAt(s, Measuring_Size) / Measuring_Size;
    if (proportion > 0 && span > 0) {
        s.Ep_Trait = span / proportion;
        // As wide as the whole text, with room to spare, so that it stays on one line.
        s.LPointsX(1) = s.LPointsX(0) + std::ceil(span * 1.1) + 1;
    }
    layOut(w, s, true);
    // The base line starts at the box's left end, one ascent below its top; the text turns about
    // the middle of its box. The box is moved so that the turned start lies on `from`.
    const std::vector<Line> lines = linesOf(s);
    const double ascent = lines.empty() ? 0 : lines.front().ascent;
    const QPointF centre((s.LPointsX(0) + s.LPointsX(1)) * 0.5, (s.LPointsY(0) + s.LPointsY(1)) * 0.5);
    const QPointF start = QPointF(s.LPointsX(0), s.LPointsY(0) + ascent) - centre;
    const double a = angle / Geometrie::Degres_Par_Radian;
    const QPointF turned(
        start.x() * std::cos(a) - start.y() * std::sin(a), start.x() * std::sin(a) + start.y() * std::cos(a));
    const QPointF move = from - centre - turned;
    s.Deplace(move.x(), move.y());
    return true;
}

std::vector<DXF_Column_Text> DXF_Column_Texts(
    WDessin& w, const QString& plain, const DXF_Attached_Text& style, const DXF_MText_Columns& columns)
{
    // Dynamic columns are as many as the text needs, within a bound a hostile file cannot pass.
    const int64_t most = columns.type == 1 && columns.count > 0 ? columns.count : 1000;
    // Columns of their own heights: dynamic ones whose height is not the one of them all, and
    // static ones that give them.
    const bool ownHeights = !columns.autoHeight && !columns.heights.empty();
    const auto limit = [&](int64_t c) {
        if (c + 1 >= most)
            return Unbounded;
        if (ownHeights) {
            // The last column of its own height takes what is left.
            if (c + 1 >= static_cast<int64_t>(columns.heights.size()))
                return Unbounded;
            const double h = columns.heights[static_cast<size_t>(c)];
            return h > 0 ? h / DXF_Scale : Unbounded;
        }
        return columns.height > 0 ? columns.height / DXF_Scale : Unbounded;
    };

    std::vector<DXF_Column_Text> texts;
    DXF_Column_Text current;
    int64_t held = 0; // lines in the current column
    double filled = 0; // their height
    // How high the lines held stand with one more: the first at the text's height, each further
    // one a pitch lower.
    const auto filledWith = [&](const Line& line, int64_t lines, double height) {
        if (lines == 0)
            return style.height > 0 ? style.height : line.height;
        return height + (style.pitch > 0 ? style.pitch : line.height);
    };
    // A column exactly as high as its lines, its height worked out by the file's writer, holds
    // them all.
    const auto overLimit
        = [&](double height, int64_t c) { return height > limit(c) * (1 + kHeightRounding); };
    const auto nextColumn = [&] {
        texts.push_back(std::move(current));
        current = {};
        held = 0;
        filled = 0;
    };
    const auto alignmentOf = [&](int64_t paragraph) {
        const auto& given = style.paragraphAlignments;
        return paragraph < static_cast<int64_t>(given.size()) ? given[static_cast<size_t>(paragraph)] : -1;
    };
    // A piece of paragraphs [first, first + count) of the text, the first of them continued
    // from the line before unless `newParagraph`; the column's lines stand `height` high with it.
    const auto hold = [&](const QString& piece, bool newParagraph, double height, int64_t first, int64_t count) {
        if (held > 0)
            current.text += newParagraph ? QStringLiteral("\r\n") : QStringLiteral(" ");
        current.text += piece;
        for (int64_t p = held > 0 && !newParagraph ? 1 : 0; p < count; ++p)
            current.paragraphAlignments.push_back(alignmentOf(first + p));
        ++held;
        filled = height;
    };

    QStringList pieces = plain.split(DXF_Column_Break);
    while (pieces.size() > 1 && pieces.back().isEmpty())
        pieces.removeLast();
    const auto columnCount = [&] { return static_cast<int64_t>(texts.size()); };
    int64_t base = 0; // the paragraph of the text that the piece starts
    for (qsizetype i = 0; i < pieces.size(); base += static_cast<int64_t>(wordsOf(pieces.at(i++)).size())) {
        if (i > 0 && columnCount() + 1 < most)
            nextColumn();
        if (columnCount() + 1 >= most) {
            // The last column takes what is left, as it comes.
            const QString rest
                = withoutTrailingBlanks(QStringList(pieces.mid(i)).join(QStringLiteral("\r\n")));
            if (!rest.isEmpty())
                hold(rest, true, filled, base, static_cast<int64_t>(wordsOf(rest).size()));
            break;
        }
        const QString piece = withoutTrailingBlanks(pieces.at(i));
        if (piece.isEmpty())
            continue;
        // The lines break where they will in the column's text; its alignment moves none.
        auto measured = std::make_shared<Objet_String>();
        measured->Constructor(nullptr);
        measured->Texte = piece;
        measured->mFont = style.font;
        measured->Ep_Trait = style.size;
        measured->Option1 = Code_Style::Code(style.bold, style.italic, false);
        if (style.pitch > 0 && style.size > 0)
            measured->SetOwnLinePitch(style.pitch / style.size);
        measured->LPointsX(1) = style.wrapWidth > 0 ? style.wrapWidth : Wider_Than_Any_Text;
        layOut(w, *measured);
        const std::vector<Line> lines = linesOf(*measured);
        const std::vector<QStringList> words = wordsOf(piece);
        bool cut = static_cast<int64_t>(words.size()) == measured->Page().mTabPara.Count();
        for (size_t p = 0; cut && p < words.size(); ++p)
            cut = words[p].size()
                == measured->Page().mTabPara(static_cast<int64_t>(p))->lg_cumul_mots.Count();
        if (!cut) {
            // A text the layout reads otherwise than its words stays whole.
            double height = filled;
            for (size_t l = 0; l < lines.size(); ++l)
                height = filledWith(lines[l], held + static_cast<int64_t>(l), height);
            hold(piece, true, height, base, static_cast<int64_t>(words.size()));
            continue;
        }
        for (const Line& line : lines) {
            if (held > 0 && overLimit(filledWith(line, held, filled), columnCount())
                && columnCount() + 1 < most)
                nextColumn();
            const QStringList& paragraph = words[static_cast<size_t>(line.paragraph)];
            hold(QStringList(paragraph.mid(line.firstWord, line.words)).join(u' '), line.firstWord == 0,
                filledWith(line, held, filled), base + line.paragraph, 1);
        }
    }
    texts.push_back(std::move(current));
    return texts;
}

} // namespace DXF_Module
