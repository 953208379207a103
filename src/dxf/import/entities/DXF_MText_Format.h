#pragma once

// The formatting codes of MTEXT texts, reduced to one plain text and one set of attributes for
// the whole text: the last font and colour named win, bold and italic once switched on stay on,
// an underline ("\L") that runs under every character shown underlines the text, paragraph ends
// ("\P") become line ends, and the codes of alignment, height, tracking, obliquing, width,
// paragraph layout ("\p...;"), underline, overline and strike-through go.
// Letter case does not matter in a code, except where it tells two codes apart: "\P" ends a
// paragraph and "\p" lays one out, "\C" names a palette colour and "\c" a true colour. "\\" is a
// backslash and never starts a code. A code's value ends where the producers end it: a number
// (of "\A", "\C", "\c", "\H", "\Q", "\T", "\W") at the first character that cannot belong to
// it, an "x" after the number of "\H", "\T" and "\W", and the ";" after it, if any, with it
// ("\C1red" is "red" in colour 1); a font, a paragraph's layout or a stack at its ";" or at the
// end of its group ("{\fArial|b1}bold"), whichever comes first. A paragraph layout names the
// alignment of the lines ("\pxqc;" centred): of its own paragraph, wherever in it it stands, and
// of the paragraphs after it until another one names another.
//
// Stacked text ("\S1/2;", "\S+0.1^-0.2;") is written as a drafter reads it on one line: "1/2",
// "+0.1/-0.2", a space before it when it follows a letter or a digit ("70 +0.1/-0.2", "1 1/2"),
// an upper part alone as a superscript, a lower part alone as a subscript. A tolerance stack
// ("^") that stands alone on its line keeps its upper part above its lower part, as two lines.

#include <QString>

#include <cstdint>
#include <vector>

namespace DXF_Module {

struct DXF_MText_Format {
    QString font; // the font of the last font code, when fontGiven
    bool fontGiven = false;
    // The colour of the last colour code, when colourGiven: a palette colour, or -1 for the true
    // colour of a "\c" code, whose custom colour text is hexColour.
    int64_t colour = 0;
    QString hexColour;
    bool colourGiven = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // The alignment of the lines that the last paragraph code named: 0 left, 1 centred, 2 right;
    // -1 when none did (the attachment point's then).
    int64_t alignment = -1;
    // The alignment of each paragraph of the plain text, as a text object cuts it (at each line
    // end and column break), in the same numbers: the one in force at the end of the paragraph
    // of the file's it is part of ("\P" and "\N" end those).
    std::vector<int64_t> paragraphAlignments;
};

// Where the plain text breaks to the next column ("\N"): the columns are cut there, and a text
// without columns takes it for a line end (DXF_Without_Column_Breaks).
inline constexpr char16_t DXF_Column_Break = u'\f';

// The text with its codes applied, ready for a text object: the codes applied into `format`,
// "\~" a no-break space, grouping braces removed and "\{" "\}" literal braces, "\P" and "\X" line
// ends, "\N" a DXF_Column_Break, stacks written out, and the "%%" character codes decoded.
QString DXF_MText_Plain(const QString& text, DXF_MText_Format& format);

// The plain text of a text without columns: its column breaks are line ends, and those that end
// the text end nothing.
QString DXF_Without_Column_Breaks(QString plain);

} // namespace DXF_Module
