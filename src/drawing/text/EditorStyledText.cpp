// Between the in-place editor's document and the drawing's styled text (see the header).

#include "drawing/text/EditorStyledText.h"

#include "platform/graphics/FontNames.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace Editeur_Texte {
// Format_De writes this family on loading and Style_De compares against it on reading, so both
// directions must go through this one mapping.
QString Famille(const QString& fontName);
}

namespace {

// The drawing's own name of a character's font, kept beside the family that draws it.
constexpr int Propriete_Nom_Police = QTextFormat::UserProperty + 1;

// Editor sizes are in points of the editor's screen; the drawing counts sizes in surface units,
// as its canvas draws them.
double Points_Par_Unite(const QWidget& editor)
{
    // A screen that reports no usable dpi counts as 72, which makes the factor 1 and avoids a
    // division by zero. At 96 dpi the factor is 0.75, so a size of 12 at zoom 2 is loaded as 18
    // points.
    const int dpi = editor.logicalDpiY();
    return 72.0 / (dpi > 0 ? dpi : 72);
}

double Arrondi_Taille(double size)
{
    // Absorbs the floating-point dust of multiplying and dividing by the same factor: 11.9999999
    // has 12 as its nearest half and becomes 12, while 12.3 is 0.2 away from 12.5 and stays 12.3.
    const double halves = std::round(size * 2.0) / 2.0;
    return std::abs(size - halves) <= 1e-6 ? halves : size;
}

QTextCharFormat Format_De(const vk::StyleRun& style, double pointSize)
{
    QTextCharFormat format;
    format.setFontFamilies({ Editeur_Texte::Famille(style.Font) });
    // The family alone could not be turned back into the drawing's name, so Style_De reads the
    // name from this property.
    format.setProperty(Propriete_Nom_Police, style.Font);
    // The size comes from the argument, already scaled to points; style.Size is not read here, so
    // a caller may leave it unset.
    format.setFontPointSize(pointSize);
    format.setFontWeight(style.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.Italic);
    format.setFontUnderline(style.Underline);
    format.setForeground(QColor(style.TextColor.Red, style.TextColor.Green, style.TextColor.Blue));
    return format;
}

Qt::Alignment Alignement_Qt(vk::TextAlignment alignment)
{
    switch (alignment) {
    case vk::TextAlignment::Center:
        return Qt::AlignHCenter;
    case vk::TextAlignment::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

vk::TextAlignment Alignement_Texte(const QTextBlockFormat& format)
{
    // An unset alignment must be told apart from an explicit left one, because alignment() answers
    // left for both.
    if (!format.hasProperty(QTextFormat::BlockAlignment))
        return vk::TextAlignment::Default;
    const Qt::Alignment a = format.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return vk::TextAlignment::Center;
    if (a & Qt::AlignRight)
        return vk::TextAlignment::Right;
    if (a & Qt::AlignLeft)
        return vk::TextAlignment::Left;
    // Justified text has no counterpart here and reads back as the default.
    return vk::TextAlignment::Default;
}

QTextBlockFormat Format_Paragraphe(const vk::StyledText& text, int64_t paragraph)
{
    QTextBlockFormat format;
    // Charge counts line breaks itself, so an index past the last paragraph gets a plain format
    // instead of an invalid access.
    if (paragraph < text.ParagraphCount()) {
        const vk::TextAlignment alignment = text.ParagraphAt(paragraph).Alignment;
        // A default alignment is left unset rather than written as left, which lets
        // Alignement_Texte give Default back.
        if (alignment != vk::TextAlignment::Default)
            format.setAlignment(Alignement_Qt(alignment));
    }
    return format;
}

// The style of characters of that format; what the format leaves out comes from the editor's
// default font, and black.
vk::StyleRun Style_De(const QTextCharFormat& f, const QFont& base, double k)
{
    vk::StyleRun style;
    // The drawing's name while the family is still the one it stands for; a family chosen
    // since (the Text palette's font menu) wins.
    const QStringList families = f.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? QString() : families.constFirst();
    const QString named = f.property(Propriete_Nom_Police).toString();
    if (!named.isEmpty() && (family.isEmpty() || family == Editeur_Texte::Famille(named)))
        style.Font = named;
    else if (!family.isEmpty())
        style.Font = family;
    else
        style.Font = base.family();
    // The default font's size is divided by k as well, since Police_Saisie stores it already
    // zoomed.
    const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base.pointSizeF();
    style.Size = Arrondi_Taille(points / k);
    // The drawing knows only bold or not: weights from DemiBold up become bold, lighter ones
    // normal.
    style.Bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : base.bold();
    style.Italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base.italic();
    // Either property counts as an explicit choice, so an underline switched off is not overridden
    // by an underlined default font.
    style.Underline = f.hasProperty(QTextFormat::FontUnderline) || f.hasProperty(QTextFormat::TextUnderlineStyle)
        ? f.fontUnderline()
        : base.underline();
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        style.TextColor = vk::Color::fromQColor(f.foreground().color());
    style.TextColor.Alpha = 0;
    return style;
}

} // namespace

namespace Editeur_Texte {

QString Famille(const QString& fontName)
{
    return vk::FontFamilyOf(fontName);
}

void Charge(QTextEdit& editor, const vk::StyledText& text, double zoom)
{
    const double k = Points_Par_Unite(editor) * zoom;
    QTextDocument& document = *editor.document();
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    int64_t paragraph = 0;
    // A cleared document still holds one empty block, so the first paragraph is formatted in place
    // and only later ones are inserted.
    cursor.setBlockFormat(Format_Paragraphe(text, paragraph));
    const QString characters = text.Text();
    for (int64_t r = 0; r < text.StyleRunCount(); ++r) {
        const vk::StyleRun style = text.StyleRunAt(r);
        const vk::TextRange range = text.StyleRunRange(r);
        const QTextCharFormat format = Format_De(style, style.Size * k);
        QString piece;
        for (int64_t i = range.StartPos; i < range.EndPosition(); ++i) {
            const QChar c = characters.at(static_cast<qsizetype>(i));
            // CR LF is one line break, the LF's.
            if (c == QLatin1Char('\r') && i + 1 < characters.size()
                && characters.at(static_cast<qsizetype>(i + 1)) == QLatin1Char('\n'))
                continue;
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                // The characters gathered so far belong to the paragraph being closed, so they go
                // in before the new block.
                cursor.insertText(piece, format);
                piece.clear();
                // The run's format also becomes the new block's character format, from which Lit
                // takes the style of the line break.
                cursor.insertBlock(Format_Paragraphe(text, ++paragraph), format);
                continue;
            }
            piece += c;
        }
        cursor.insertText(piece, format);
        // Only the first run sets the editor's current format; later runs leave it alone.
        if (r == 0)
            editor.setCurrentCharFormat(format);
    }
    cursor.endEditBlock();
}

vk::StyledText Lit(const QTextEdit& editor, double zoom)
{
    // Sizes come back right only with the zoom given to Charge; a zoom of zero or less counts as
    // 1.
    const double k = Points_Par_Unite(editor) * (zoom > 0 ? zoom : 1.0);
    const QFont base = editor.document()->defaultFont();
    // Positions count in the joined text, line breaks included. The pieces wait in a list because
    // the styles can be applied only once the whole text is set.
    struct Morceau {
        int64_t start;
        int64_t length;
        vk::StyleRun style;
    };
    std::vector<Morceau> pieces;
    std::vector<vk::TextAlignment> alignments;
    QString characters;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        // Breaks stand between blocks, so the first block has none before it.
        if (block != editor.document()->begin()) {
            // The line break takes the format the block was opened with, as it was loaded.
            pieces.push_back({ characters.size(), 1, Style_De(block.charFormat(), base, k) });
            characters += QLatin1Char('\n');
        }
        const vk::TextAlignment alignment = Alignement_Texte(block.blockFormat());
        alignments.push_back(alignment);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QString piece = fragment.text();
            for (QChar& c : piece) {
                // A line separator stays inside one block but starts a new paragraph in the
                // drawing, so the block's alignment is repeated. A block "a", separator, "b"
                // followed by a block "c" gives "a\nb\nc" and three alignments. Swapping one
                // character for one keeps the piece's length.
                if (c == QChar::LineSeparator) {
                    c = QLatin1Char('\n');
                    alignments.push_back(alignment);
                }
            }
            const vk::StyleRun style = Style_De(fragment.charFormat(), base, k);
            // The start is the length before appending, so this must precede the next line.
            pieces.push_back({ characters.size(), piece.size(), style });
            characters += piece;
        }
    }
    vk::StyledText text;
    text.SetText(characters);
    for (const Morceau& m : pieces) {
        text.SetFont(m.start, m.length, m.style.Font);
        text.SetSize(m.start, m.length, m.style.Size);
        text.SetTextColor(m.start, m.length, m.style.TextColor);
        text.SetBold(m.start, m.length, m.style.Bold);
        text.SetItalic(m.start, m.length, m.style.Italic);
        text.SetUnderline(m.start, m.length, m.style.Underline);
    }
    for (int64_t j = 0; j < text.ParagraphCount() && j < static_cast<int64_t>(alignments.size()); ++j)
        text.SetParagraphAlignment(j, alignments[static_cast<size_t>(j)]);
    return text;
}

void Police_Selection(QTextEdit& editor, const QString& fontName)
{
    QTextCharFormat format;
    format.setFontFamilies({ Famille(fontName) });
    // The name must change along with the family; a stale one would no longer match, and Style_De
    // would return the family instead of the name chosen.
    format.setProperty(Propriete_Nom_Police, fontName);
    editor.mergeCurrentCharFormat(format);
}

void Taille_Selection(QTextEdit& editor, double size)
{
    QTextCharFormat format;
    // No zoom enters here, as the size is already zoomed: 24 at 96 dpi becomes 18 points, and Lit
    // divides the zoom out later.
    format.setFontPointSize(size * Points_Par_Unite(editor));
    editor.mergeCurrentCharFormat(format);
}

void Couleur_Selection(QTextEdit& editor, const vk::Color& colour)
{
    QTextCharFormat format;
    format.setForeground(QColor(colour.Red, colour.Green, colour.Blue));
    editor.mergeCurrentCharFormat(format);
}

double Taille_Saisie(const QTextEdit& editor)
{
    const QTextCharFormat format = editor.currentCharFormat();
    const double points = format.hasProperty(QTextFormat::FontPointSize)
        ? format.fontPointSize()
        : editor.document()->defaultFont().pointSizeF();
    // The inverse of Taille_Selection: 18 points at 96 dpi give 24, still zoomed.
    return Arrondi_Taille(points / Points_Par_Unite(editor));
}

void Police_Saisie(
    QTextEdit& editor, const QString& fontName, double size, bool bold, bool italic, bool underline)
{
    vk::StyleRun style;
    style.Font = fontName;
    style.Bold = bold;
    style.Italic = italic;
    style.Underline = underline;
    const QTextCharFormat format = Format_De(style, size * Points_Par_Unite(editor));
    QFont font(Famille(fontName));
    font.setPointSizeF(format.fontPointSize());
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // The default font serves characters that carry no format, which Lit resolves through it; the
    // current format below serves those typed next. Both get the same family, size and style, so
    // either route reads back alike.
    editor.document()->setDefaultFont(font);
    editor.setCurrentCharFormat(format);
}

} // namespace Editeur_Texte
