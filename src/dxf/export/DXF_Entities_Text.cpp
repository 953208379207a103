// Texts as MTEXT entities: the object's font (a shape font by its file's name), bold, italic,
// underline and a palette colour other than its layer's travel as codes at the head of the
// content, a true colour as the entity's own (groups 62 and 420); line breaks, and the breaks the
// text's box makes, become "\P", the program's data naming those of the box
// (dxf/DXF_SoftWraps.h). A filled text writes the solid HATCH of its box first, associated with
// the MTEXT: a reader folds the pair into one filled text.
//
// The content goes out in pieces of at most 250 bytes, the last one in group 1 and those before
// it in groups 3, none cutting an escape. It is escaped so that every reader gets the characters
// back: "\" "{" "}" in the text are written "\\" "\{" "\}", a caret "^ " and a tab "^I" (a
// caret before another character names a control character), and the font name loses the "|"
// and ";" that would end its code.
// Two escapes of characters are read before the codes, in the file's text as it stands:
// "\U+XXXX" (and "\M+" with five characters), which a backslash of the text followed by "U+"
// would start even doubled, and the "%%" codes. Such a backslash is followed by an empty group
// "{}", which keeps the "U+" from it and is no character; a "%" followed by another "%" is
// written "%%%", the code of a percent sign (a text "%%c" goes out as "%%%%c").

#include "dxf/export/DXF_Entities.h"

#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "dxf/DXF_OwnData.h"
#include "dxf/DXF_SoftWraps.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Lines.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace DXF_Module {

namespace {

std::unique_ptr<vk::Picture>& scratchPicture()
{
    static std::unique_ptr<vk::Picture> picture;
    return picture;
}

} // namespace

vk::Picture& DXF_Scratch()
{
    std::unique_ptr<vk::Picture>& picture = scratchPicture();
    if (!picture) {
        picture = std::make_unique<vk::Picture>(200, 200);
        // It goes with the application, while the fonts it uses are still there.
        qAddPostRoutine([] { scratchPicture().reset(); });
    }
    return *picture;
}

namespace {

struct Text_Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

Text_Style styleOf(int64_t option)
{
    return { Code_Style::Gras(option), Code_Style::Italique(option), Code_Style::Souligne(option) };
}

// Whether the text after a backslash would make it the start of a character escape.
bool startsEscape(QStringView after)
{
    return after.size() >= 2
        && (after[0].toUpper() == QLatin1Char('U') || after[0].toUpper() == QLatin1Char('M'))
        && after[1] == QLatin1Char('+');
}

// The text's lines joined by "\P", its own backslashes, braces, carets, tabs and percent signs
// escaped. The line feeds at the places `wraps` of the text (ascending), its soft wraps, have
// their "\P" places in the result put into `wrapEnds`. Each paragraph (the lines between two line
// feeds that are no soft wrap) starts with its code of `paragraphCodes`, by order, if it has one.
QString contentText(QString text, std::vector<int64_t> wraps = {}, std::vector<qsizetype>* wrapEnds = nullptr,
    const std::vector<QLatin1StringView>& paragraphCodes = {})
{
    // Gone first, so that what stands on either side of one is told as neighbours.
    if (text.contains(QChar(0x2028))) {
        for (int64_t& at : wraps)
            at -= QStringView(text).left(static_cast<qsizetype>(at)).count(QChar(0x2028));
        text.remove(QChar(0x2028));
    }
    size_t wrap = 0;
    size_t paragraph = 0;
    QString t;
    t.reserve(text.size() + 8);
    const auto startParagraph = [&] {
        if (paragraph < paragraphCodes.size())
            t += paragraphCodes[paragraph];
        ++paragraph;
    };
    startParagraph();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            while (wrap < wraps.size() && wraps[wrap] < i)
                ++wrap;
            const bool softWrap = wrap < wraps.size() && wraps[wrap] == i;
            if (softWrap && wrapEnds)
                wrapEnds->push_back(t.size());
            // CR LF, a lone CR and a lone LF are each one line break.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            t += QLatin1String("\\P");
            if (!softWrap)
                startParagraph();
            continue;
        }
        if (c == QLatin1Char('^')) {
            t += QLatin1String("^ ");
            continue;
        }
        if (c == QLatin1Char('\t')) {
            t += QLatin1String("^I");
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] == QLatin1Char('%')) {
            t += QLatin1String("%%%");
            continue;
        }
        if (c == QLatin1Char('\\')) {
            t += QLatin1String("\\\\");
            if (startsEscape(QStringView(text).mid(i + 1)))
                t += QLatin1String("{}");
            continue;
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            t += QLatin1Char('\\');
        t += c;
    }
    return t;
}

// The length of the piece of encoded content at `at` that a chunk boundary must not cut: a
// "\U+XXXX" escape (both halves of a pair together), a backslash or a caret with the character
// it escapes, or one byte.
qsizetype tokenAt(const QByteArray& bytes, qsizetype at)
{
    const auto escapeAt = [&](qsizetype i) {
        return i + 7 <= bytes.size() && bytes[i] == '\\' && bytes[i + 1] == 'U' && bytes[i + 2] == '+';
    };
    if (escapeAt(at)) {
        // The writer's escapes are in upper-case hexadecimal: D800 to DBFF opens a pair, DC00 to
        // DFFF closes it.
        const auto half = [&](qsizetype i, QByteArrayView fourth) {
            return escapeAt(i) && bytes[i + 3] == 'D' && fourth.contains(bytes[i + 4]);
        };
        return half(at, "89AB") && half(at + 7, "CDEF") ? 14 : 7;
    }
    if ((bytes[at] == '\\' || bytes[at] == '^') && at + 1 < bytes.size())
        return 2;
    return 1;
}

// The content as the file holds it: pieces of at most 250 bytes in groups 3, the last one in
// group 1, each piece ending where an escape ends.
void writeContent(DXF_OutStream& stream, const QByteArray& bytes)
{
    constexpr qsizetype Chunk = 250;
    qsizetype from = 0;
    while (bytes.size() - from > Chunk) {
        qsizetype end = from;
        for (qsizetype next = end; next - from <= Chunk; next += tokenAt(bytes, next))
            end = next;
        stream.Group(3, QByteArrayView(bytes).sliced(from, end - from));
        from = end;
    }
    stream.Group(1, QByteArrayView(bytes).sliced(from));
}

// The box a reader draws an MTEXT's lines in: as wide as its width, the lines a pitch apart (the
// text's, or the reader's when the spacing factor could not reach it), from the first line's
// ascent above the top base line to a descent below the last one, in the text's font or in a
// reader's, whose accented capitals may reach half their height higher; turned about the
// attachment point (x, y), in file units, as the MTEXT is. The extents of the file take it in.
void extendByReadersBox(const Creation::MesureTexte& measure, double linePitch, double size, double spacing,
    double boxWidth, int64_t alignment, double angle, double x, double y)
{
    const double lineCount = static_cast<double>(std::max<int64_t>(measure.lignes, 1));
    const double height = size / 1.39;
    const double pitch = std::max(linePitch, height * 5 / 3 * spacing);
    const double above = pitch * (lineCount - 1) + std::max(measure.ascendante, height * 1.5);
    const double below = std::max(measure.hauteur - measure.ascendante, height * 0.5);
    const double left = alignment == 1 ? -boxWidth * 0.5 : alignment == 2 ? -boxWidth : 0.0;
    const double a = angle / Geometrie::Degres_Par_Radian;
    const double s = DXF_Scale;
    for (const double ux : { left, left + boxWidth })
        for (const double uy : { -above, below })
            DXF_Extend(
                x + (ux * std::cos(a) - uy * std::sin(a)) * s, y - (ux * std::sin(a) + uy * std::cos(a)) * s);
}

// The soft wraps among the paragraph ends of the content, by their orders, with the check of its
// bytes: `wrapEnds` are their places in the lines, which start at `linesStart`. None beyond what
// the data of an entity hold: the text then comes back in the lines it went out in.
void markSoftWraps(const QString& content, qsizetype linesStart, const std::vector<qsizetype>& wrapEnds,
    const QByteArray& bytes, DxfOwnText& own)
{
    constexpr size_t kMostMarked = 2000;
    if (wrapEnds.empty() || wrapEnds.size() > kMostMarked)
        return;
    const std::vector<qsizetype> ends = DXF_Paragraph_Ends(content);
    size_t order = 0;
    for (const qsizetype wrap : wrapEnds) {
        while (order < ends.size() && ends[order] < linesStart + wrap)
            ++order;
        if (order == ends.size() || ends[order] != linesStart + wrap) {
            own.softWraps.clear();
            return;
        }
        own.softWraps.push_back(static_cast<int64_t>(order));
    }
    own.contentCheck = DXF_Content_Check(bytes);
}

// How much wider than the text's box an MTEXT whose paragraphs carry their own alignments goes
// out: a reader breaks the lines in its own font, which may run wider than the program's (a
// shape font and the font standing in for it differ by up to a tenth).
constexpr double Readers_Box_Allowance = 1.125;

// How the paragraphs of a text go out: the column of the attachment point (0 left, 1 centre, 2
// right) and, for a text whose paragraphs are not all aligned alike, the alignment code of each
// paragraph whose alignment is not the one before it: "\\pxql;", "\\pxqc;" or "\\pxqr;". The
// attachment is the text's own, which its alignment gives, but for paragraphs aligned otherwise:
// then it is the first one's, which takes no code (a reader that does not know the codes shows
// them as text). None for a text whose paragraphs are all aligned alike.
struct Paragraph_Alignments {
    int64_t attachment = 0;
    std::vector<QLatin1StringView> codes;
};

Paragraph_Alignments paragraphAlignments(const Objet_String& text)
{
    Paragraph_Alignments out;
    out.attachment = text.Option2 == 1 || text.Option2 == 2 ? text.Option2 : 0;
    const auto& cache = text.Page().mStyledCache;
    if (!cache)
        return out;
    const vk::StyledText& styled = cache->runs;
    const auto codeOf = [](vk::TextAlignment a) {
        return a == vk::TextAlignment::Center ? 1 : a == vk::TextAlignment::Right ? 2 : 0;
    };
    std::vector<int64_t> aligned;
    for (int64_t p = 0; p < styled.ParagraphCount(); ++p)
        aligned.push_back(codeOf(styled.ParagraphAt(p).Alignment));
    if (aligned.empty())
        return out;
    if (std::all_of(aligned.begin(), aligned.end(), [&](int64_t a) { return a == out.attachment; }))
        return out;
    out.attachment = aligned.front();
    int64_t running = out.attachment;
    bool any = false;
    for (const int64_t a : aligned) {
        out.codes.push_back(a == running ? QLatin1StringView()
                : a == 1                 ? QLatin1StringView("\\pxqc;")
                : a == 2                 ? QLatin1StringView("\\pxqr;")
                                         : QLatin1StringView("\\pxql;"));
        any = any || a != running;
        running = a;
    }
    if (!any)
        out.codes.clear();
    return out;
}

} // namespace

void DXF_Write_Objet_String(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& object, WDessin& window)
{
    const auto text = vk::cast<Objet_String>(object);
    vk::Graphics& g = DXF_Scratch().Graphics();
    const QByteArray& layerName = Layer_Name_Text(window, text->Num_Layer);
    const std::optional<Hatch_Link> link = Fill_Link(*text);
    if (link) {
        // Laying the text out fits its box to the lines; the MTEXT below uses the fitted box.
        text->Dessine(g, 0, 0, 1.0, true);
        text->Calcul_Lx_Ly(g, 0, 0, 1.0, text->angle / Geometrie::Degres_Par_Radian);
        DXF_Points.RemoveAll();
        for (int i = 1; i <= 4; ++i)
            DXF_Points.Append(QPointF(File_X(text->Page().Lx(i)), File_Y(text->Page().Ly(i))));
        DXF_Colour fill = Fill_Colour(*text);
        if (text->CFond == 0) {
            fill = DXF_Colour(QByteArray::number(DXF_White_Background));
            fill.paletteIndex = 0;
        }
        DXF_Write_Hatch(stream, layerName, fill, &*link);
    }
    const Text_Style style = styleOf(text->Option1);
    g.SetFontName(text->mFont);
    g.SetFontSize(text->Ep_Trait);
    g.SetBold(style.bold);
    g.SetItalic(style.italic);
    g.SetUnderline(style.underline);
    // The lines as the program lays them out in the box: a reader breaks no line of the MTEXT
    // (its width holds the whole text), so the spaces where the box breaks lines become line
    // breaks, and a paragraph wrapped in a narrow box keeps its lines.
    std::vector<int64_t> wraps;
    const QString lines = TexteLignes::Texte_En_Lignes(*text, &wraps);
    std::vector<qsizetype> wrapEnds;
    // A reader aligns each paragraph within the MTEXT's width: where the paragraphs carry their
    // own alignments, that is the box the text is laid out in (readersWidth below), and a text
    // without such a box goes out with all of its paragraphs aligned as its first one.
    Paragraph_Alignments aligned = paragraphAlignments(*text);
    const auto hasBox = [&] {
        const double across = text->LPointsX(1) - text->LPointsX(0);
        return across > 0 && std::isfinite(across);
    };
    if (!hasBox())
        aligned.codes.clear();
    const QString t = contentText(lines, wraps, &wrapEnds, aligned.codes);
    // The codes take no room on the line.
    const double width = g.TextWidth(aligned.codes.empty() ? t : contentText(lines, wraps));

    // A turned text turns about the middle of the box it is laid out in.
    if (!link && text->angle != 0.0)
        text->Dessine(g, 0, 0, 1.0, true);
    const double s = DXF_Scale;
    const double X0 = text->LPointsX(0);
    const double X1 = text->LPointsX(1);
    // The bottom attachment point of an MTEXT is the base line of its last line (a line is as
    // high as its capitals, descenders below): the box's top plus the lines above the last and
    // the last one's ascent, as the text is measured in its own font. The box's lower edge lies a
    // descent lower once the text is laid out, and not before: it would move the text.
    const Creation::MesureTexte measure
        = Creation::Mesure_Texte(lines, text->Ep_Trait, text->mFont, style.bold, style.italic, false);
    // The lines' pitch: the text's own, or its font's.
    const bool ownPitch = text->OwnLinePitch() > 0;
    const double pitch = ownPitch ? text->OwnLinePitch() * text->Ep_Trait : measure.hauteur;
    const double Y1 = text->LPointsY(0) + pitch * static_cast<double>(std::max<int64_t>(measure.lignes, 1) - 1)
        + measure.ascendante;
    const int64_t alignment = aligned.attachment;
    double x;
    double y;
    if (text->angle == 0.0) {
        x = File_X(alignment == 1 ? (X0 + X1) * 0.5 : alignment == 2 ? X1 : X0);
        y = File_Y(Y1);
    } else {
        // The attachment point on the last base line, turned as the text is drawn: about the
        // middle of its box.
        const double cx = (X0 + X1) * 0.5;
        const double cy = (text->LPointsY(0) + text->LPointsY(1)) * 0.5;
        const double ux = (alignment == 1 ? cx : alignment == 2 ? X1 : X0) - cx;
        const double uy = Y1 - cy;
        const double a = text->angle / Geometrie::Degres_Par_Radian;
        x = File_X(cx + ux * std::cos(a) - uy * std::sin(a));
        y = File_Y(cy + ux * std::sin(a) + uy * std::cos(a));
    }

    // A reader sets the lines of an MTEXT 5/3 of its height apart, times the spacing factor: a
    // text of several lines, or one with a pitch of its own, takes the factor that sets them the
    // text's line pitch apart (within the 0.25 to 4 the format allows), or its upper lines stand
    // higher than drawn.
    const bool spaced = (measure.lignes > 1 || ownPitch) && text->Ep_Trait > 0;
    const double spacing = spaced ? std::clamp(pitch * 1.39 * 3 / (5 * text->Ep_Trait), 0.25, 4.0) : 1.0;
    // Where the paragraphs carry their own alignments the width is the box, an eighth wider (from
    // the attachment point on) so that a reader whose font runs wider than the program's breaks
    // none of the lines the box made; else it holds the whole text on one line with room to
    // spare: a reader breaks none.
    const double readersWidth
        = aligned.codes.empty() || !hasBox() ? width * 1.5 : (X1 - X0) * Readers_Box_Allowance;
    extendByReadersBox(measure, pitch, text->Ep_Trait, spacing, readersWidth, alignment, text->angle, x, y);

    QString font = text->mFont;
    font.remove(QLatin1Char('|'));
    font.remove(QLatin1Char(';'));
    // A shape font goes out by the name of its file ("txt.shx"), in the code of a font's name that
    // every reader takes: some readers (LibreCAD 2.2) show the code of a font file ("\\F") as text.
    QString content = QLatin1String("{\\f") + font + QLatin1String(style.bold ? "|b1|i" : "|b0|i")
        + QLatin1String(style.italic ? "1|c0|p18;" : "0|c0|p18;");
    if (style.underline)
        content += QLatin1String("\\L");
    const Layer& layer = *window.Tab_Layers(text->Num_Layer);
    const DXF_Colour colour = Line_Colour(layer, *text);
    // A colour of its own beyond the palette is the entity's, whose number and true colour every
    // reader takes; a palette colour is the content's code.
    if (!colour.byLayer() && !colour.inGroup)
        content += QLatin1String("\\C") + QString::fromLatin1(colour.number) + QLatin1Char(';');
    const qsizetype linesStart = content.size();
    content += t + QLatin1Char('}');
    const QByteArray bytes = Encode_DXF_Text(content);

    stream.Group(0, "MTEXT");
    stream.GroupHandle(5, link ? link->outline : ++DXF_Handle);
    Write_Outline_Reactor(stream, link ? &*link : nullptr);
    stream.Group(330, "1F");
    stream.Group(100, "AcDbEntity");
    stream.Group(8, layerName);
    if (colour.inGroup) {
        stream.Group(62, colour.number);
        Write_True_Colour(stream, colour);
    }
    stream.Group(100, "AcDbMText");
    stream.GroupNumber(10, x);
    stream.GroupNumber(20, y);
    stream.Group(30, "0.0");
    stream.GroupNumber(40, text->Ep_Trait * s / 1.39);
    const double referenceWidth = readersWidth * s;
    stream.GroupNumber(41, referenceWidth);
    stream.Group(71, alignment == 1 ? "8" : alignment == 2 ? "9" : "7");
    stream.Group(72, "5");
    if (text->angle != 0.0)
        stream.GroupNumber(50, -text->angle);
    writeContent(stream, bytes);
    stream.Group(73, "1");
    if (spaced)
        stream.GroupNumber(44, spacing);
    else
        stream.Group(44, "1.0");
    DxfOwnText own;
    own.size = text->Ep_Trait;
    markSoftWraps(content, linesStart, wrapEnds, bytes, own);
    // A reader makes the box as wide as its lines, or as the width: one the user made wider keeps
    // its width, one whose paragraphs come back whole breaks them at its width again, and one of
    // paragraphs aligned their own ways is not the width's.
    if (X1 - X0 != measure.largeur || !own.softWraps.empty() || readersWidth != width * 1.5) {
        own.boxWidth = (X1 - X0) * s;
        own.referenceWidth = referenceWidth;
    }
    // Lines in the font's pitch come back in it, not in the pitch the factor gives.
    if (!ownPitch)
        own.fontPitchSpacing = spaced ? spacing : 1.0;
    Write_Own_Values(stream, {}, colour, own);
}

} // namespace DXF_Module
