#pragma once

// The rules that the readers of hatches, dimensions, texts, leaders and converted entities share:
// the width of a DXF lineweight, whether an entity's space is imported, the dash of a line-type
// name, what an entity takes by layer and by block, and the check that keeps values that are not
// finite out of the drawing.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/sections/DXF_GroupPair.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "platform/base/Array.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class Objet_Dessin;

namespace DXF_Module {

// The width in drawing units of a lineweight in hundredths of a millimetre (group 370), rounded
// to hundredths; 0.01 for 0 and the negative codes (by layer, by block, default).
double DXF_LineWeight_Width(double lineweight);

// The colours a block object keeps for its placement to decide: the colour of the insert that
// places it (by block), and the colour of the layer the placed object lands on (by layer, for an
// object of layer 0 or of no layer, which takes the insert's layer).
constexpr int64_t DXF_Colour_ByBlock = 256;
constexpr int64_t DXF_Colour_ByLayer = 257;

// The colour of group 62 (the current value) into `colour`: false for 256, by layer, which is as
// if the entity gave none (it takes its layer's colour); 0, by block, is DXF_Colour_ByBlock in a
// block and 7 outside any; any other number is its palette colour (Color_From_DXF).
bool DXF_Read_Colour(int64_t& colour, bool inBlock);
// A true colour (red, green and blue in the three low bytes of group 420's number) as the text
// of a custom colour that goes with the colour index -1: "&h" and eight hexadecimal digits.
QString DXF_True_Colour_Text(int64_t rgb);
// The colour index that goes with such a text: -1, the custom colour it holds, but 7 for white,
// the colour of the page. White is what colour 7 is in a DXF file, the foreground colour drawn
// black on a light page (some writers store colour 7 so), and drawn as white it would not show:
// it draws as colour 7, on screen, in PDF and in print, and keeps its text for the export.
int64_t DXF_True_Colour_Index(const QString& hexColour);
// The text of white, the page's colour, as DXF_True_Colour_Text gives it.
const QString& DXF_Page_Colour_Text();

// The lineweights of group 370 that name no width: by layer, by block, the default.
constexpr double DXF_LineWeight_ByLayer = -1, DXF_LineWeight_ByBlock = -2, DXF_LineWeight_Default = -3;

// Whether a line-type name of group 6 stands for the layer's line type ("BYLAYER", letter case
// ignored, as an empty name does) or for the insert's ("BYBLOCK").
bool DXF_LType_ByLayer(const QString& name);
bool DXF_LType_ByBlock(const QString& name);
// Whether it names the solid line ("CONTINUOUS", letter case ignored).
bool DXF_LType_Continuous(const QString& name);
// Whether the name gives an object no dash of its own: by layer, by block or the solid line, as
// the three above tell, in one look at its length.
bool DXF_LType_Undashed(const QString& name);

// Whether an entity of paper space (group 67 = 1) or of model space is imported.
bool DXF_Space_Is_Read(bool paperSpace);

// The dash of a line in whole points made from a line type's lengths in points times `scale`
// (an entity's own line type scale, group 48): when the shortest length comes below one point,
// every length is lengthened alike until it is one, and a dot (0) is a dash of one point, so that
// the line stays dashed in the proportions the file gives it. Empty for no lengths, or for
// lengths so unlike that, the shortest lengthened to one point, the longest would pass the largest
// page.
vk::Array<double> DXF_Dash_In_Points(const vk::Array<double>& lengths, double scale);
// Find_DXF_LType (DXF_Lookups.h) gives the index in DXF_LTypeNames of a line-type name.
// The dash of that line type at the scale of 1.
vk::Array<double> DXF_LType_Values(int64_t index);
// The dash of the line type of that name at `scale`; empty for a solid line and for a name the
// LTYPE table did not define.
vk::Array<double> DXF_LType_Dash(const QString& name, double scale);
// The line type of a layer read from the LAYER table: "CONTINUOUS" past the end of
// DXF_LayerLTypeNames.
const QString& DXF_Layer_LType(int64_t layer);

// A colour as a palette colour: a custom one (negative, with its text) as the palette colour
// nearest to it. For what can only hold a palette colour: an insert's colour that its block's
// objects take by block, a dimension's.
int64_t DXF_Palette_Colour(int64_t colour, const QString& hexColour);
// The line width of the lineweight (group 370) that the LAYER table gave the target drawing's
// layer at that index; 0.01, as for no lineweight, when it gave none.
double DXF_Layer_Width(int64_t layer);
// Whether the LAYER tables gave any layer a lineweight: most files give none.
bool DXF_Layer_Widths_Given();

// What an entity takes by layer and by block, settled once its groups are read. `layer` is the
// layer whose values "by layer" stand for; in a block (`inBlock`) -1 leaves them to the placement,
// as for an object of layer 0, which takes the layer of the insert that places it.
// The colour: a true colour (`hexColour`) outweighs group 62 and counts as given; one not given
// (none, or 256) becomes the layer's, with the layer's custom colour text, or DXF_Colour_ByLayer
// for the placement.
void DXF_Settle_Colour(int64_t layer, bool inBlock, bool& colourGiven, int64_t& colour, QString& hexColour);
// The width of the lineweight `code` (group 370 as read) that gave `width`: by layer, the layer's,
// outside a block only when the LAYER tables gave any layer a lineweight; in a block, by block and
// by layer for the placement stay the codes (DXF_LineWeight_ByBlock, DXF_LineWeight_ByLayer).
double DXF_Settled_Width(int64_t layer, bool inBlock, double code, double width);
// The line type that the name of group 6 gives an entity on `layer`: by layer (or no name), the
// layer's (DXF_Layer_LType); any other name, itself.
const QString& DXF_Settled_LType(int64_t layer, const QString& name);

// True when every value is a finite number. Otherwise notes (DXF_Note_Not_Finite, the one problem
// every reader notes for such values) that the entity was left out, and answers false.
bool DXF_All_Finite(std::initializer_list<double> values);
// Whether every point of the polygon lies on the circle (an oval given by the corners of its
// square) that the shape recognition found in it, within `part` of its radius: the recognition
// judges by the points' mean distance from the circle, and would take an ellipse of axes not far
// apart, or a round outline with a few corners far off it, for a circle.
bool DXF_Lies_On_Circle(const Objet_Dessin& polygon, const Objet_Dessin& circle, double part);

} // namespace DXF_Module

namespace DXF_Module {

// The width and the colour that the program's own extended data (dxf/DXF_OwnData.h) give an
// entity or a layer beyond its lineweight and colour number, and a text's size beyond its height;
// they come first in the data.
class DXF_Own_Values {
public:
    double width = 0; // in points; 0: none
    int64_t colour = -1; // red, green and blue; -1: none
    int64_t paletteIndex = -1; // a palette colour whose number reads as another; -1: none
    double size = 0; // a text's size that is not whole; 0: none
    double boxWidth = 0; // the width of a text's box, file units; 0: none
    double boxReference = 0; // the reference width (group 41) that the box went out with
    double fontPitchSpacing = -1; // the factor (group 44) of a text in its font's pitch; -1: none
    // The orders of a text's soft wraps among its paragraph ends, and the check of the content
    // they were written in (dxf/DXF_SoftWraps.h); none given: no orders.
    std::vector<int64_t> softWraps;
    int64_t contentCheck = 0;
    bool wrapsGiven = false;

    // Looks at the current pair of extended data (codes 1000 and above; 1001 names the
    // application): true when it was one of these values, or the name that announces one, which
    // no other reader then needs.
    bool take(int64_t code);
    // What they change of what the groups gave, once they are read: the width, while the
    // lineweight (group 370 as read) is the one it went out with; the colour, while the colour
    // (a palette index read from group 62) is its nearest number's, or 7 beside white: colour 7
    // that was read from a true colour white; the palette index, while the colour is the one
    // its number reads as (white also while it is a text background's DXF_White_Background).
    void applyWidth(double lineweightCode, double& lineWidth) const;
    void applyColour(int64_t& colourIndex, QString& hexColour) const;
    // The size of a text of that height (in drawing units): 1.39 times it, rounded to a whole
    // size, but the size of the data while the height is still the one it went out with, read at
    // the scale it was written at.
    double textSize(double height) const;
    // The width of a text's box (file units), while its reference width (group 41 as read) is
    // still the one it went out with; 0 otherwise.
    double textBoxWidth(double referenceWidth) const;
    // Whether a text's lines went out in its font's pitch, and its factor (group 44 as read) is
    // still the one it went out with.
    bool textInFontPitch(double spacing) const;
    // The content of a text (groups 3 and 1 as read) with its soft wraps as the spaces they were,
    // while it is still the content they went out in; none otherwise.
    std::optional<QString> textWithSoftWraps(const QString& content) const;
    // Both, on what the groups gave once settled: the colour only when the groups gave it as a
    // palette number.
    void apply(double lineweightCode, double& lineWidth, bool colourGiven, int64_t& colourIndex,
        QString& hexColour) const;
    // Whether the extended data being read are the program's own.
    bool ours() const { return mOurs; }

private:
    bool mOurs = false;
    bool mFirst = false; // no item of the kind read yet
    // The value the next number is: 1 the width, 2 the colour, 3 the index, 4 the size, 5 and 6 the
    // box's width and reference width, 7 the factor of a text in its font's pitch, 8 the content's
    // check of the soft wraps, 9 the order of one of them (every number up to the next name).
    int mNext = 0;
};

// The groups that entities share, as a reader gathers them: layer (8), line type (6), visibility
// (60, into Fl_DXF_Visible), colour (62), space (67: once paper space, always) and lineweight
// (370). The start values are those of an entity that gives none of them.
struct DXF_Common_Groups {
    bool layerGiven = false;
    int64_t layer = 0; // Find_DXF_Layer of group 8, -1 for a layer the drawing has not
    QString lineType;
    bool colourGiven = false;
    int64_t colour = 7; // DXF_Read_Colour of group 62; -1 with a true colour
    QString hexColour; // the true colour of group 420, which outweighs group 62
    bool paperSpace = false;
    double width = 0.01; // DXF_LineWeight_Width of group 370
    // Group 370 as read: no group is by layer, as -1 is.
    double lineweightCode = DXF_LineWeight_ByLayer;
    DXF_Own_Values own; // the program's width and colour
};

// Takes the current pair into `groups` when it is one of theirs; false when it is not.
bool DXF_Take_Common_Group(DXF_Common_Groups& groups);
// Once the entity's groups are read: what it gives by layer becomes its layer's (a colour it gave
// none, with its custom colour text; a lineweight by layer), a true colour the colour, and then
// the program's own values apply.
void DXF_Finish_Common_Groups(DXF_Common_Groups& groups);

// Reads the pairs of the current entity up to the next pair with code 0 or the end of the stream,
// Fl_DXF_Visible set first: the shared groups go into `common`, the code of every other pair to
// `take`, which reads its value from DXF_Value.
template <class Take> void DXF_Read_Entity_Groups(DXF_Stream& stream, DXF_Common_Groups& common, Take take)
{
    Fl_DXF_Visible = true;
    do {
        Read_DXF_Pair(stream);
        if (!DXF_Take_Common_Group(common))
            take(DXF_Code.toInt());
    } while (DXF_Code.toInt() != 0 && !stream.EndOfFile());
    DXF_Finish_Common_Groups(common);
}

// A new object of that kind with the defaults of a new object, for a reader to fill.
template <class Kind> std::shared_ptr<Kind> DXF_New_Object()
{
    auto object = std::make_shared<Kind>();
    object->Constructor(nullptr);
    return object;
}

} // namespace DXF_Module
