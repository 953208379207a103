#pragma once

// How the texts that the DXF import makes are laid out in the drawing, in the drawing's units:
// - a text laid down by an attachment point (an MTEXT, or a text of a placed block), its lines
//   broken at a wrap width when the entity gives one;
// - the columns of an MTEXT, each a text of its own;
// - a TEXT fitted or aligned between two points, which it spans.
// Every measure is the text object's own: the object is laid out on a scratch surface as the
// next drawing lays it out, so the lines counted and the widths met are those the user sees, and
// the layout made is the one the drawing then keeps.

#include "model/texts/Objet_String.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class WDessin;

namespace DXF_Module {

// A text of a block definition, with what its placement needs besides a text object's fields.
// Values in the file's units.
class DXF_Block_Text : public Objet_String {
public:
    double wrapWidth = 0; // an MTEXT's width, at which its lines break; 0: only at line ends
    // A TEXT fitted or aligned from its point 0 to this point.
    bool spans = false;
    double spanX = 0;
    double spanY = 0;
    std::vector<int64_t> paragraphAlignments; // as DXF_Attached_Text's
    double lineSpacing = 0; // an MTEXT's line-spacing factor; 0: a TEXT, in its font's pitch
};

// A text laid down by its attachment point.
struct DXF_Attached_Text {
    QString text;
    QPointF at; // the attachment point
    double size = 9;
    // Numbered as an MTEXT's: 1 top left, 2 top centre ... 9 bottom right; any other value names
    // the lower left end of the last line.
    int64_t attachment = 8;
    int64_t alignment = 1; // of the box about the point: 0 left, 1 centred, 2 right
    // Of the lines of each paragraph in the box, the same values; -1, or a paragraph past the
    // last given: as the box's.
    std::vector<int64_t> paragraphAlignments;
    double wrapWidth = 0; // the width the lines break at; 0: only at line ends
    // The distance from one base line to the next (MTextPitch); 0: the font's line pitch.
    double pitch = 0;
    // The text's height (an MTEXT's group 40, its capitals'), which the first line of a column
    // takes of the column's height (DXF_Column_Texts); 0: as high as the layout makes that line.
    double height = 0;
    // The box's own width, which the program's data keep; 0: as wide as its lines make it.
    double boxWidth = 0;
    // Its paragraphs break in that box as the program lays them out, into the lines the box is as
    // high as.
    bool wrapsInBox = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int64_t colour = 7; // -1: the custom colour hexColour
    QString hexColour;
    QString font;
    double angle = 0; // degrees, the drawing's sense
};

// The alignment of the lines of an attachment point: centred for the middle column, right for
// the right one, left otherwise.
int64_t DXF_Attachment_Alignment(int64_t attachment);

// The proportions of a font's glyphs as the drawing draws them: the height of its capitals per unit
// of its size (the em), and the depth of its descenders below the base line per unit of that
// height. A font that draws no capital is taken as the file's own measure has it: capitals of the
// size over 1.39, descenders a third of them.
struct DXF_Glyph_Proportions {
    double capital;
    double descent;
};
DXF_Glyph_Proportions DXF_Glyph_Proportions_Of(const QString& font);

// The distance between the base lines of an MTEXT of that height and line-spacing factor
// (group 44, within the 0.25 to 4 the format allows; any other value reads as 1): 5/3 of the
// height times the factor, whatever font the text is drawn in.
double MTextPitch(double height, double spacing);
// The factor as the reader takes it from group 44.
double MTextSpacing(double factor);

// The size of a block's text of that height placed with that y scale: whole, at least 1.
double DXF_Placed_Text_Size(double height, double yScale);

// A text's turn in degrees in radians, as degrees × π / 180 gives it. A turn so large that the
// product overflows (only damaged data holds one) loses its whole turns first, so that its sine
// and cosine stay numbers.
double TextRadians(double degrees);

// Appends the text to the drawing: its box starts at, is centred on or ends at the point by its
// alignment (as wide as the wrap width when a line is wider, or when a paragraph's lines align
// otherwise than the box), its paragraphs' lines aligned in it as they say; by the attachment's row, the tops of
// its first line's capitals lie on the point, or the middle between them and the base line of its
// last line, or that base line (the box's lower edge), as other programs lay the text down; the
// box is as high as the lines it shows, and it is then moved so that its attachment point, turned with the
// text about the middle of the box's lower edge, stays where it was. False when no text was made.
bool DXF_Add_Attached_Text(WDessin& w, const DXF_Attached_Text& text);

// Gives a text of one line in one style (as a TEXT makes), made and not yet appended, the lower
// edge that its first drawing would give it, its line's descent and gap below the base line,
// without laying it out: its bounds are the same whether the drawing has been drawn since or
// not. A turned text, which turns about the middle of its box, is then moved so that the middle
// of its turned base line stays where it was. Its points are left in order and its angle folded,
// as Min_Max leaves them; the bounds wait for the Min_Max of its appending. Answers where the
// base line lies in the box (its distance below the top).
double FitLineBox(Objet_String& text);

// Appends the text turned along the line from `from` to `to` and sized so that its base line
// runs from the one to the other, as the drawing shows it. False when no text was made.
bool DXF_Add_Spanning_Text(WDessin& w, const QString& text, QPointF from, QPointF to, double size,
    int64_t colour, const QString& hexColour, const QString& font, bool underline = false);

// The columns of an MTEXT, as the file gives them (lengths in its units).
struct DXF_MText_Columns {
    int64_t type = 0; // 0 none, 1 static, 2 dynamic
    int64_t count = 0; // of static columns
    double width = 0;
    double gutter = 0; // the space between two columns
    double height = 0; // of every column; 0: as high as the text
    bool autoHeight = false; // dynamic columns all of the height above
    bool reversed = false; // the columns follow one another leftwards
    std::vector<double> heights; // of each column of its own height (the last: what is left)
};

// The text of a column, and the alignment of each of its paragraphs (as DXF_Attached_Text's).
struct DXF_Column_Text {
    QString text;
    std::vector<int64_t> paragraphAlignments;
};

// The texts of the columns, in order: the text is cut at its column breaks, and a column that
// its height cannot hold passes its lines on to the next one (the last static column takes what
// is left). A column holds its first line at the text's height and each further line at its
// pitch (the style's, else the line's own as laid out): n lines stand height + (n - 1) x pitch
// high. `style` gives the font, size, styles and wrap width the columns' texts will have, and the
// alignments of the paragraphs of `plain` (parted by line ends and column breaks), which go with
// them into the columns. Lengths of `columns` are divided by DXF_Scale.
std::vector<DXF_Column_Text> DXF_Column_Texts(
    WDessin& w, const QString& plain, const DXF_Attached_Text& style, const DXF_MText_Columns& columns);

} // namespace DXF_Module
