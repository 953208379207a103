#pragma once

// Styled text: characters with a font, size, colour and bold/italic/underline per character,
// cut into paragraphs that each carry an alignment, and its RTF form.
//
// Positions and lengths count characters (UTF-16 code units of QString), from 0.
//
// Paragraphs: a paragraph ends with its line break (a line feed; a carriage return, alone or
// followed by a line feed, counts as one line break) or with the end of the text; the line
// break belongs to the paragraph it ends. A text of n line breaks has n + 1 paragraphs, the
// last one possibly empty; an empty text has one empty paragraph.
//   Paragraph(i).StartPosition  the position of its first character
//   Paragraph(i).Length         its characters, line break included
//   Paragraph(i).EndPosition    StartPosition + Length - 1: the position of its last character
//                               (its line break when it has one)
//
// Style runs: the text cut into maximal spans of characters that share every style attribute.
// StyleRunRange(i).EndPosition() is the position just past the run (StartPos + Length). An
// empty text has no runs.
//
// RTF: SetRTFData reads everything RTFData writes and the common subset of other writers
// (font table, colour table, \f \fs \cf \b \i \ul \ulnone \plain \pard \par \line \ql \qc \qr
// \qj, \uN with \ucN, \'hh in the declared code page (Windows-1252 and Mac Roman), a backslash
// before a line end as a paragraph break, destinations it does not know skipped whole). Text
// that is not RTF (not starting "{\rtf") is taken as plain text. RTFData writes a font table,
// a colour table, one \pard with its alignment per paragraph and every run's attributes, sizes
// as \fs in half points (a fraction written as a decimal, so any size comes back exactly), and
// every character outside ASCII as \uN (with \uc0). Reading what RTFData wrote gives the same
// text, runs and paragraph alignments.
//   - RTFData is one line of ASCII: no carriage return or line feed anywhere. A line feed is
//     written \par, a carriage return \u13, so texts with CR LF or lone CR come back exactly.
//   - Reading, \par, \line and a backslash before a line end give a line feed ("\n"); a final
//     \par gives a final line feed (and so an empty last paragraph).
//   - \ql reads as Left, \qc Center, \qr Right; \pard, \qj and \qd as Default. RTFData writes
//     nothing for Default, \ql for Left.
//   - Font names are kept as the font table spells them ("Helvetica", "DejaVuSans-Bold"); a
//     character without \f (and no \deff) gets DefaultFont "System", without \fs DefaultSize 12.
//   - Colours carry red, green and blue only: a colour's Alpha is not written and reads back 0.
//   - \fs writes twice the size as the shortest decimal that reads back exactly: \fs24 for 12,
//     \fs7 for 3.5, \fs0.5 for 0.25, \fs21.2 for 10.6.

#include "platform/base/InlineVector.h"
#include "platform/graphics/Color.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vk {

// The numbers of the paragraph alignments, as drawing files store them.
enum class TextAlignment : int64_t { Default = 0, Left = 1, Center = 2, Right = 3 };

struct TextRange {
    int64_t StartPos = 0;
    int64_t Length = 0;
    int64_t EndPosition() const { return StartPos + Length; }
};

// The attributes of one style run, and its characters.
struct StyleRun {
    QString Font;
    double Size = 12.0;
    Color TextColor;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QString Text;
};

struct Paragraph {
    int64_t StartPosition = 0;
    int64_t Length = 0;
    int64_t EndPosition = -1;
    TextAlignment Alignment = TextAlignment::Default;
};

class StyledText {
public:
    // The style a character gets when nothing else is said (SetText, RTF without attributes).
    static constexpr const char* DefaultFont = "System";
    static constexpr double DefaultSize = 12.0;

    StyledText() = default;

    // The plain characters.
    QString Text() const;
    // Replaces the whole text: every character takes the default style and every paragraph the
    // default alignment.
    void SetText(const QString& text);
    int64_t Length() const;

    // The RTF form of the whole styled text.
    QString RTFData() const;
    // The RTF form of `text` with every character in the style of `style` (its Text unused) and
    // every paragraph in `alignment`: what RTFData gives after SetText and the setters over the
    // whole text, without a style per character.
    static QString UniformRTFData(const QString& text, const StyleRun& style, TextAlignment alignment);
    // Whether `rtf` is UniformRTFData(text, style, alignment), told without writing it out.
    static bool IsUniformRTFData(
        QStringView rtf, const QString& text, const StyleRun& style, TextAlignment alignment);
    // The same for an RTF held as Latin-1 bytes (the writer writes ASCII alone).
    static bool IsUniformRTFData(
        QLatin1StringView rtf, const QString& text, const StyleRun& style, TextAlignment alignment);
    // Replaces the whole styled text with the one the RTF describes. Raises
    // UnsupportedFormatException for RTF whose groups do not close (the text is then left as it
    // was).
    void SetRTFData(const QString& rtf);
    // What SetRTFData(UniformRTFData(text, style, alignment)) reads, the same text, runs and
    // alignments. A text of printable ASCII with nothing to escape, as the writer writes it
    // after the style words unchanged, is read in the style and alignment that those words read
    // to, taken once for a run of texts in the same style rather than from each text's RTF.
    static StyledText ReadUniform(const QString& text, const StyleRun& style, TextAlignment alignment);
    // Lets go of the openings (font and colour tables, style words) that UniformRTFData keeps for
    // the styles of the texts it wrote: for when the drawing those styles came from has gone.
    static void ForgetKeptOpenings();

    // Makes the characters, and the font names, that equal `text` and `font` share their
    // storage: a text read from the RTF of an object that holds both keeps no copies of them.
    void ShareStrings(const QString& text, const QString& font);

    int64_t StyleRunCount() const;
    // Raise OutOfBoundsException for an index outside 0 .. StyleRunCount() - 1.
    StyleRun StyleRunAt(int64_t index) const;
    TextRange StyleRunRange(int64_t index) const;

    int64_t ParagraphCount() const;
    // Raise OutOfBoundsException for an index outside 0 .. ParagraphCount() - 1.
    Paragraph ParagraphAt(int64_t index) const;
    void SetParagraphAlignment(int64_t index, TextAlignment alignment);

    // Attribute setters over the characters start .. start + length - 1; the range is clipped
    // to the text (a range wholly outside it changes nothing). Every other attribute of those
    // characters stays as it was.
    void SetFont(int64_t start, int64_t length, const QString& font);
    void SetSize(int64_t start, int64_t length, double size);
    void SetTextColor(int64_t start, int64_t length, Color color);
    void SetBold(int64_t start, int64_t length, bool on);
    void SetItalic(int64_t start, int64_t length, bool on);
    void SetUnderline(int64_t start, int64_t length, bool on);

    // The attributes of the character at `position` (the last character's for a position at or
    // past the end; the default style for an empty text).
    StyleRun StyleAt(int64_t position) const;

    // Replaces the characters start .. start + length - 1 (clipped to the text) by `text`, as
    // typing over a selection does: the new characters take the style of the first character
    // replaced (with none replaced, of the character before, else of the one after), and the
    // characters after the range keep theirs, moved by the change of length. Every paragraph
    // keeps its alignment; a paragraph that a line break of `text` starts takes the alignment of
    // the one it is cut from.
    void Replace(int64_t start, int64_t length, const QString& text);

    friend bool operator==(const StyledText&, const StyledText&) = default;

private:
    struct CharStyle {
        QString font = QString::fromLatin1(DefaultFont);
        double size = DefaultSize;
        Color color;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        friend bool operator==(const CharStyle&, const CharStyle&) = default;
    };
    // The characters from `start` to the next run's start (the last run's to the end of the
    // text) in one style.
    struct CharRun {
        int64_t start = 0;
        CharStyle style;
        friend bool operator==(const CharRun&, const CharRun&) = default;
    };
    // Characters and their styles, in runs that cover the text in order, none empty and no two
    // neighbours alike (none for an empty text); alignments one per paragraph. A text in one
    // style and one paragraph, as most are, keeps its run, its alignment and the start of its
    // paragraph within the object: a text drawn keeps its styled text, and a block of its own
    // for each would cost more than the room.
    using Runs = InlineVector<CharRun, 1>;
    using Alignments = InlineVector<TextAlignment, 1>;
    using Starts = InlineVector<int64_t, 1>;
    QString mText;
    Runs mRuns;
    Alignments mAlignments { TextAlignment::Default };

    // Where the paragraphs start, worked out at the first query after a change. Not part of the
    // value: copies compare equal whatever their cache holds. (Like the rest of the program, a
    // StyledText is used from one thread at a time.)
    struct Layout {
        Starts paragraphStarts;
        bool valid = false;
        friend bool operator==(const Layout&, const Layout&) { return true; }
    };
    mutable Layout mLayout;

    friend class RtfReader;
    friend class RtfWriter;
    template <class Change> void changeRange(int64_t start, int64_t length, Change&& change);
    // The run holding the character at `position` (0 .. Length() - 1).
    size_t runOf(int64_t position) const;
    // Makes a run start at `position` (0 .. Length()); the index of that run (the run count at
    // the end of the text).
    size_t splitAt(int64_t position);
    // Joins neighbouring runs alike and drops the empty ones.
    void joinRuns();
    void syncParagraphs();
    const Layout& layout() const;
    // The style of every character of a text written or read in one style.
    static CharStyle styleOf(const StyleRun& run);
};

} // namespace vk
