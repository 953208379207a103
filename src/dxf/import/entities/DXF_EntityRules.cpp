/*
 * Turns the values of DXF groups into the colour, width, line type and dash an object gets. Values
 * come from the current pair (DXF_Code, DXF_Value). What an entity leaves by layer is then settled
 * from the layer tables or from the layers of Module1::Dernier_Dessin, while in a block it may
 * stay open until placement. The program's own extended data come last: they bring back an exact
 * value only where it still agrees with the rounded one in the ordinary groups, so an entity
 * changed elsewhere keeps what its groups say.
 */
#include "dxf/import/entities/DXF_EntityRules.h"

#include "dxf/import/entities/DXF_EntityGroups.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/DXF_OwnData.h"
#include "dxf/DXF_SoftWraps.h"
#include "dxf/export/DXF_Writer.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"
#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>

namespace DXF_Module {

namespace {

// The longest length a dash lengthened to keep its proportions may reach: the largest page.
constexpr double Longueur_Max_Allongee = 14400;

// An index of -1 (no dashed line type found), one past the table or an empty place gives an empty
// dash, which callers can take as solid.
vk::Array<double> DXF_LType_Dash_At(int64_t index, double scale)
{
    if (index < 0 || index > DXF_LTypes.LastIndex() || !DXF_LTypes(index))
        return {};
    return DXF_Dash_In_Points(DXF_LTypes(index)->valeurs, scale);
}

} // namespace

double DXF_LineWeight_Width(double lineweight)
{
    // The division by 1000 leaves hundredths of a point, which are rounded before the last
    // division. At 72 points to the inch, a lineweight of 25 (0.25 mm) is 70.87 hundredths, hence
    // 0.71.
    const double width = std::round(lineweight * Module1::Points_Par_Metre / 1000) / 100;
    return width > 0 && std::isfinite(width) ? width : 0.01;
}

// On 256 (by layer) the result is false and `colour` keeps its old value, so the caller must put
// its own default there. Number 0 is by block only inside a block; in the drawing it is converted
// like any other number.
bool DXF_Read_Colour(int64_t& colour, bool inBlock)
{
    const int64_t n = DXF_Value.toInt();
    if (n == 256)
        return false;
    colour = n == 0 && inBlock ? DXF_Colour_ByBlock : Color_From_DXF(n);
    return true;
}

QString DXF_True_Colour_Text(int64_t rgb)
{
    // The mask drops whatever lies above the 24 colour bits, a sign included. The digits are
    // padded to eight and capitalised, the prefix is not: 255 gives "&h000000FF". Colours are
    // compared as these texts, so the form must stay the same everywhere.
    const auto bits = static_cast<qulonglong>(rgb) & 0xFFFFFF;
    return QStringLiteral("&h") + QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0')).toUpper();
}

const QString& DXF_Page_Colour_Text()
{
    static const QString white = DXF_True_Colour_Text(0xFFFFFF);
    return white;
}

// White keeps palette index 7 and does not become the custom colour -1; the caller still holds its
// text in hexColour.
int64_t DXF_True_Colour_Index(const QString& hexColour)
{
    return hexColour == DXF_Page_Colour_Text() ? 7 : -1;
}

namespace {

// The name is the keyword (of ASCII capitals), letter case ignored. A name of another length is
// not: most names are not compared at all. One of ASCII characters is compared character by
// character; any other through the whole case folding, which folds some other characters onto
// ASCII letters.
bool isKeyword(const QString& name, QLatin1StringView keyword)
{
    if (name.size() != keyword.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0x80)
            return name.compare(keyword, Qt::CaseInsensitive) == 0;
        if ((c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c) != char16_t(keyword.at(i).unicode()))
            return false;
    }
    return true;
}

} // namespace

bool DXF_LType_ByLayer(const QString& name)
{
    return name.isEmpty() || isKeyword(name, QLatin1StringView("BYLAYER"));
}

bool DXF_LType_ByBlock(const QString& name)
{
    return isKeyword(name, QLatin1StringView("BYBLOCK"));
}

bool DXF_LType_Continuous(const QString& name)
{
    return isKeyword(name, QLatin1StringView("CONTINUOUS"));
}

// Gives the same answer as the three tests above together, but looks at the length first, so that
// most names cost one comparison. A further keyword of another length needs a case of its own.
bool DXF_LType_Undashed(const QString& name)
{
    switch (name.size()) {
    case 0:
        return true;
    case 7:
        return isKeyword(name, QLatin1StringView("BYLAYER")) || isKeyword(name, QLatin1StringView("BYBLOCK"));
    case 10:
        return isKeyword(name, QLatin1StringView("CONTINUOUS"));
    default:
        return false;
    }
}

bool DXF_Space_Is_Read(bool paperSpace)
{
    return paperSpace ? Fl_DXF_PaperSpace : Fl_DXF_ModelSpace;
}

vk::Array<double> DXF_Dash_In_Points(const vk::Array<double>& lengths, double scale)
{
    // Only lengths above 0 count here. A pattern without one, or a scale that is 0, negative or
    // not a number, leaves this at 0 and gives no dash.
    double shortest = 0;
    for (int64_t i = 0; i <= lengths.LastIndex(); ++i) {
        const double length = lengths(i) * scale;
        if (length > 0 && (shortest == 0 || length < shortest))
            shortest = length;
    }
    if (!(shortest > 0))
        return {};
    // A shortest length under 1 point would be lost in rounding, so the whole pattern is stretched
    // until that length is 1. Lengths 0.5 and 0.25 at scale 1 give a factor of 4 and the dash 2,
    // 1.
    const bool lengthened = shortest < 1;
    const double factor = lengthened ? scale / shortest : scale;
    vk::Array<double> dash;
    for (int64_t i = 0; i <= lengths.LastIndex(); ++i) {
        const double length = std::round(lengths(i) * factor);
        // Stretching can make the other lengths absurd: 0.001 beside 20 would turn the 20 into
        // 20000, past the limit, and the object stays solid. A pattern that was not stretched has
        // no such limit.
        if (!std::isfinite(length) || (lengthened && length > Longueur_Max_Allongee))
            return {};
        // Raises lengths of 0 or below to 1 point; the positive ones have already reached it.
        dash.Append(std::max(length, 1.0));
    }
    return dash;
}

vk::Array<double> DXF_LType_Values(int64_t index)
{
    return DXF_LType_Dash_At(index, 1);
}

vk::Array<double> DXF_LType_Dash(const QString& name, double scale)
{
    return DXF_LType_Dash_At(Find_DXF_Dashed_LType(name), scale);
}

namespace {

// Made as the program loads, so that the lookup for every entity asks no guard of its first use.
const QString Continuous = QStringLiteral("CONTINUOUS");

} // namespace

// The reference points into the table of layer line types, so it holds only until that table
// changes.
const QString& DXF_Layer_LType(int64_t layer)
{
    // The index is in range: the element is read without a second look at the size.
    return layer >= 0 && layer <= DXF_LayerLTypeNames.LastIndex() ? DXF_LayerLTypeNames.data()[layer]
                                                                  : Continuous;
}

int64_t DXF_Palette_Colour(int64_t colour, const QString& hexColour)
{
    return colour >= 0 ? colour
                       : Module1::Return_Color_Index(Module1::Couleur_Enregistree(colour, hexColour, 100));
}

// Reads a run of keyword and number pairs that must follow the application name directly. mNext
// says which value the next number sets, 0 for none. The result is true when the pair was used up
// here; on false the caller may still look at it.
bool DXF_Own_Values::take(int64_t code)
{
    if (code == 1001) {
        // Application names are the same in any letter case.
        mOurs = DXF_Value.text().compare(QLatin1StringView(DXF_Own_Application), Qt::CaseInsensitive) == 0;
        // Stays true while keywords and their numbers follow one another. The first other pair
        // ends it, so the same words further on are not taken for keywords.
        mFirst = true;
        mNext = 0;
        return false;
    }
    if (!mOurs || code < 1000)
        return false;
    if (mNext != 0 && (code == 1040 || code == 1070 || code == 1071)) {
        if (mNext == 1)
            width = DXF_Value.toDouble();
        else if (mNext == 2)
            colour = DXF_Value.toInt() & 0xFFFFFF;
        else if (mNext == 3)
            paletteIndex = DXF_Value.toInt();
        else if (mNext == 4)
            size = DXF_Value.toDouble();
        else if (mNext == 5)
            boxWidth = DXF_Value.toDouble();
        else if (mNext == 6)
            boxReference = DXF_Value.toDouble();
        else if (mNext == 7)
            fontPitchSpacing = DXF_Value.toDouble();
        else if (mNext == 8)
            contentCheck = DXF_Value.toInt();
        else
            softWraps.push_back(DXF_Value.toInt());
        // BOX has two numbers, so 5 leads to 6. WRAPS has its content check first, then any count
        // of positions, so it stays at 9 until a pair that is no number. The other keywords take
        // one number.
        mNext = mNext == 5 ? 6 : mNext >= 8 ? 9 : 0;
        return true;
    }
    mNext = 0;
    if (mFirst && code == 1000) {
        if (DXF_Value.bytes() == "WIDTH")
            mNext = 1;
        else if (DXF_Value.bytes() == "COLOUR")
            mNext = 2;
        else if (DXF_Value.bytes() == "PALETTE")
            mNext = 3;
        else if (DXF_Value.bytes() == "SIZE")
            mNext = 4;
        else if (DXF_Value.bytes() == "BOX")
            mNext = 5;
        else if (DXF_Value.bytes() == "FONTPITCH")
            mNext = 7;
        else if (DXF_Value.bytes() == "WRAPS") {
            mNext = 8;
            wrapsGiven = true;
            // A second WRAPS replaces the positions of the first.
            softWraps.clear();
        }
        if (mNext != 0)
            return true;
    }
    mFirst = false;
    return false;
}

void DXF_Own_Values::applyWidth(double lineweightCode, double& lineWidth) const
{
    // The exact width counts only if writing it would give the very lineweight that was read.
    if (width > 0 && std::isfinite(width) && DXF_LineWeight(width).toDouble() == lineweightCode)
        lineWidth = width;
}

double DXF_Own_Values::textBoxWidth(double referenceWidth) const
{
    // The tolerance is relative, so a reference of 0 matches only 0. A result of 0 means that
    // there is no usable box width.
    const bool kept = std::abs(referenceWidth - boxReference) <= 1e-9 * std::abs(boxReference);
    return kept && boxWidth > 0 && std::isfinite(boxWidth) ? boxWidth : 0.0;
}

bool DXF_Own_Values::textInFontPitch(double spacing) const
{
    return fontPitchSpacing >= 0 && std::abs(spacing - fontPitchSpacing) <= 1e-9 * fontPitchSpacing;
}

std::optional<QString> DXF_Own_Values::textWithSoftWraps(const QString& content) const
{
    // The positions fit one exact content, so they are dropped when the check of the encoded text
    // differs.
    if (!wrapsGiven || softWraps.empty() || DXF_Content_Check(Encode_DXF_Text(content)) != contentCheck)
        return std::nullopt;
    return DXF_Soft_Wraps_As_Spaces(content, softWraps);
}

double DXF_Own_Values::textSize(double height) const
{
    // A height of 10 gives 13.9: a stored size of 13.9 is returned as it is, and without one the
    // size becomes 14.
    const double exact = height * 1.39;
    if (size > 0 && std::isfinite(size) && std::abs(exact - size) <= 1e-9 * size)
        return size;
    return std::round(exact);
}

void DXF_Own_Values::applyColour(int64_t& colourIndex, QString& hexColour) const
{
    // The palette index is taken when its trip through a DXF number ends at the colour read. Index
    // 0 may also have been written as DXF_White_Background, hence the second test.
    if (paletteIndex >= 0 && paletteIndex < Module1::Nb_Couleurs_Palette
        && (Color_From_DXF(Color_To_DXF(paletteIndex)) == colourIndex
            || (paletteIndex == 0 && colourIndex == Color_From_DXF(DXF_White_Background))))
        colourIndex = paletteIndex;
    if (colour < 0)
        return;
    // Compared with colourIndex as the palette step left it. White only adds its text and keeps
    // index 7; another colour becomes custom when its nearest DXF number leads back to the same
    // index.
    const QString text = DXF_True_Colour_Text(colour);
    if (colourIndex == 7 && text == DXF_Page_Colour_Text()) {
        hexColour = text;
    } else if (Color_From_DXF(Color_To_DXF(-1, text)) == colourIndex) {
        colourIndex = -1;
        hexColour = text;
    }
}

bool DXF_Take_Common_Group(DXF_Common_Groups& groups)
{
    const int64_t code = DXF_Code.toInt();
    if (code >= 1000)
        return groups.own.take(code);
    switch (code) {
    case 8:
        groups.layer = Find_DXF_Layer(DXF_Value);
        groups.layerGiven = true;
        return true;
    case 6:
        groups.lineType = DXF_Name(DXF_Value);
        return true;
    case 60:
        // The flag is only ever cleared here, so it must be true before the entity's first pair is
        // read.
        if (DXF_Value.toInt() == 1)
            Fl_DXF_Visible = false;
        return true;
    case 62:
        // Only entities of the drawing read these groups: by block there is 7.
        groups.colourGiven = DXF_Read_Colour(groups.colour, false);
        if (!groups.colourGiven)
            groups.colour = 7;
        return true;
    case 420:
        groups.hexColour = DXF_True_Colour_Text(DXF_Value.toInt());
        return true;
    case 67:
        if (DXF_Value.toInt() == 1)
            groups.paperSpace = true;
        return true;
    case 370:
        // The raw code is kept beside the width, because by layer can no longer be told from the
        // width once converted.
        groups.lineweightCode = DXF_Value.toDouble();
        groups.width = DXF_LineWeight_Width(groups.lineweightCode);
        return true;
    default:
        return false;
    }
}

void DXF_Finish_Common_Groups(DXF_Common_Groups& groups)
{
    groups.width = DXF_Settled_Width(groups.layer, false, groups.lineweightCode, groups.width);
    DXF_Settle_Colour(groups.layer, false, groups.colourGiven, groups.colour, groups.hexColour);
    groups.own.apply(groups.lineweightCode, groups.width, groups.colourGiven, groups.colour, groups.hexColour);
}

// A true colour outweighs group 62, and that outweighs the layer. When the layer's colour is taken
// colourGiven stays false, which later keeps the program's own colour data from replacing it.
void DXF_Settle_Colour(int64_t layer, bool inBlock, bool& colourGiven, int64_t& colour, QString& hexColour)
{
    if (!hexColour.isEmpty()) {
        colour = DXF_True_Colour_Index(hexColour);
        colourGiven = true;
    }
    if (colourGiven)
        return;
    const WDessin& drawing = *Module1::Dernier_Dessin;
    if (layer < 0 || layer > drawing.Tab_Layers.LastIndex()) {
        // Without a usable layer, a block leaves the colour to the placement, while the drawing
        // keeps the caller's default.
        if (inBlock)
            colour = DXF_Colour_ByLayer;
        return;
    }
    const Layer& l = *drawing.Tab_Layers(layer);
    colour = l.Couleur;
    if (colour < 0)
        hexColour = l.hexCouleur;
}

double DXF_Settled_Width(int64_t layer, bool inBlock, double code, double width)
{
    // In a block the negative code itself is returned as the width, a mark that the placement
    // resolves.
    if (inBlock && code == DXF_LineWeight_ByBlock)
        return DXF_LineWeight_ByBlock;
    if (code != DXF_LineWeight_ByLayer)
        return width;
    if (inBlock)
        return layer >= 0 ? DXF_Layer_Width(layer) : DXF_LineWeight_ByLayer;
    // When the file gives no layer widths, the width already converted from the code stands.
    return layer >= 0 && DXF_Layer_Widths_Given() ? DXF_Layer_Width(layer) : width;
}

// Returns a reference either to `name` or into the layer table, so `name` must outlive its use. A
// name by block passes through unchanged.
const QString& DXF_Settled_LType(int64_t layer, const QString& name)
{
    return DXF_LType_ByLayer(name) ? DXF_Layer_LType(layer) : name;
}

void DXF_Own_Values::apply(
    double lineweightCode, double& lineWidth, bool colourGiven, int64_t& colourIndex, QString& hexColour) const
{
    applyWidth(lineweightCode, lineWidth);
    if (colourGiven && hexColour.isEmpty())
        applyColour(colourIndex, hexColour);
}

bool DXF_All_Finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v)) {
            // Noted once, at the first bad value, however many there are.
            DXF_Note_Not_Finite();
            return false;
        }
    }
    return true;
}

// The circle's two points are taken as opposite corners of its box, and the radius comes from the
// x side alone. Only the polygon's points are tested, not its edges; one without points passes.
bool DXF_Lies_On_Circle(const Objet_Dessin& polygon, const Objet_Dessin& circle, double part)
{
    const double cx = (circle.LPointsX(0) + circle.LPointsX(1)) / 2;
    const double cy = (circle.LPointsY(0) + circle.LPointsY(1)) / 2;
    const double r = std::abs(circle.LPointsX(1) - circle.LPointsX(0)) / 2;
    const int64_t n = std::min(polygon.LPointsX.LastIndex(), polygon.LPointsY.LastIndex());
    for (int64_t i = 0; i <= n; ++i) {
        // `part` is a share of the radius: 0.01 on a radius of 5 allows 0.05. The negated test
        // also refuses a distance that is not a number.
        if (!(std::abs(std::hypot(polygon.LPointsX(i) - cx, polygon.LPointsY(i) - cy) - r) <= r * part))
            return false;
    }
    return true;
}

} // namespace DXF_Module
