#pragma once

// The formatting codes of MTEXT texts, reduced to one plain text and one set of attributes for
// the whole text: the last font and colour named win, bold and italic once switched on stay on,
// stacked fractions are written inline ("\S1/2;" gives "^1/2"), paragraph ends ("\P") become line
// ends, and the codes of alignment, height, tracking, obliquing and width go. Codes are found in
// either letter case. A code whose ";" is missing takes the rest of the text with it (a stacking
// code keeps the rest as its value).

#include <QString>

#include <cstdint>

namespace DXF_Module {

struct DXF_MText_Format {
    QString font; // the font of the last font code, when fontGiven
    bool fontGiven = false;
    int64_t colour = 0; // the palette colour of the last colour code, when colourGiven
    bool colourGiven = false;
    bool bold = false;
    bool italic = false;
};

// The text with its codes applied, ready for a text object: overline and underline switches
// removed, "\~" a no-break space, grouping braces removed and "\{" "\}" literal braces, the codes
// applied into `format`, "\P" a line end, and the "%%" character codes decoded.
QString DXF_MText_Plain(const QString& text, DXF_MText_Format& format);

// The number of lines of the text as read: its paragraph codes plus one.
int64_t DXF_MText_LineCount(const QString& text);

} // namespace DXF_Module
