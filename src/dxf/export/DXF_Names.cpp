// The names and values that every DXF writer shares: layer names (made unique for one export),
// line types, lineweights and colour numbers.

#include "dxf/export/DXF_Writer.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <cstring>
#include <vector>

namespace DXF_Module {

namespace {

// The layer names of the export being written (Prepare_Layer_Names).
struct Layer_Names {
    const WDessin* window = nullptr;
    std::vector<QByteArray> names;
};
Layer_Names& layerNames()
{
    static Layer_Names names;
    return names;
}

// The index of DXF_LineTypes by exact lengths: the first entry of each pattern.
struct Line_Type_Index {
    QHash<QByteArray, int64_t> first;
    int64_t indexed = 0; // entries of DXF_LineTypes in the index
};
Line_Type_Index& lineTypeIndex()
{
    static Line_Type_Index index;
    return index;
}

QByteArray patternKey(const TPointille& pattern)
{
    QByteArray key;
    key.reserve(pattern.valeurs.Count() * 8);
    for (int64_t i = 0; i < pattern.valeurs.Count(); ++i) {
        double value = pattern.valeurs(i);
        if (value == 0.0)
            value = 0.0; // -0 is the same length
        char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        key.append(bytes, sizeof value);
    }
    return key;
}

// Brings the index in step with DXF_LineTypes, which a writer may have set whole.
Line_Type_Index& indexInStep()
{
    Line_Type_Index& index = lineTypeIndex();
    const int64_t count = DXF_NbLineTypes + 1;
    if (index.indexed > count) {
        index.first.clear();
        index.indexed = 0;
    }
    for (; index.indexed < count && index.indexed < DXF_LineTypes.Count(); ++index.indexed) {
        const vk::Ref<TPointille>& entry = DXF_LineTypes(index.indexed);
        if (entry)
            index.first.insert(patternKey(*entry), index.indexed);
    }
    return index;
}

} // namespace

QString DXF_Layer_Name(const QString& name)
{
    QString result = name;
    result.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (result.endsWith(QLatin1Char(' ')))
        result[result.size() - 1] = QLatin1Char('-');
    return result;
}

bool Same_Dash_Pattern(const TPointille& a, const TPointille& b)
{
    if (a.valeurs.LastIndex() != b.valeurs.LastIndex())
        return false;
    for (int64_t i = 0; i <= a.valeurs.LastIndex(); ++i)
        if (a.valeurs(i) != b.valeurs(i))
            return false;
    return true;
}

QByteArray DXF_LineWeight(double width)
{
    static constexpr int64_t standard[]
        = { 211, 200, 158, 140, 120, 106, 100, 90, 80, 70, 60, 53, 50, 40, 35, 30, 25, 20, 18, 15, 13, 9, 5 };
    const double hundredths = std::round(width / Module1::Points_Par_Metre * 100000.0);
    // Not a number, or beyond what a 64-bit integer holds, is treated as the extreme it tends to.
    if (!(hundredths >= 5.0))
        return QByteArrayLiteral("0");
    const int64_t b = hundredths >= 1e18 ? INT64_MAX : static_cast<int64_t>(hundredths);
    for (const int64_t value : standard)
        if (b >= value)
            return QByteArray::number(value);
    return QByteArrayLiteral("0");
}

DXF_Weight DXF_Weight_Of(double width)
{
    QByteArray code = DXF_LineWeight(width);
    const bool givenBack = DXF_LineWeight_Width(code.toDouble()) == width;
    return givenBack || !std::isfinite(width) || width <= 0 ? DXF_Weight(std::move(code))
                                                           : DXF_Weight(std::move(code), width);
}

DXF_Weight DXF_Weight_On(const Layer& layer, double width)
{
    if (layer.HasFileLineweight() && width == DXF_LineWeight_Width(layer.mFileLineweight))
        return DXF_Weight("-1");
    return DXF_Weight_Of(width);
}

QByteArray DXF_Layer_Weight(const Layer& layer)
{
    return layer.HasFileLineweight() ? QByteArray::number(static_cast<int64_t>(layer.mFileLineweight))
                                     : QByteArrayLiteral("-3");
}

int64_t Color_To_DXF(int64_t index, const QString& hexColour)
{
    if (index >= 1 && index <= 255)
        return index;
    // Index 0 and the colours beyond 255 have no DXF number of their own (0 and 256 mean "by
    // block" and "by layer"), and a custom colour has none at all: the nearest of the 255. The
    // palette is fixed, so the answer for each of its colours is worked out once.
    static int64_t nearestOfPalette[Module1::Nb_Couleurs_Palette] = {};
    const bool palette = index >= 0 && index < Module1::Nb_Couleurs_Palette;
    if (palette && nearestOfPalette[index] != 0)
        return nearestOfPalette[index];
    const vk::Color wanted = Module1::Couleur_Enregistree(index, hexColour, 100);
    int64_t best = 7;
    int64_t bestDistance = INT64_MAX;
    for (int64_t candidate = 1; candidate <= 255; ++candidate) {
        const vk::Color c = Module1::Couleur_Enregistree(candidate, QString(), 100);
        const int64_t distance = std::abs(int64_t(c.Red) - wanted.Red)
            + std::abs(int64_t(c.Green) - wanted.Green) + std::abs(int64_t(c.Blue) - wanted.Blue);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    if (palette)
        nearestOfPalette[index] = best;
    return best;
}

DXF_Colour DXF_Colour_Of(int64_t index, const QString& hexColour)
{
    const int64_t n = Color_To_DXF(index, hexColour);
    const QByteArray number = QByteArray::number(n);
    const bool readAsSeven = index == 7 && !hexColour.isEmpty();
    if (index >= 0 && !readAsSeven) {
        DXF_Colour colour(number);
        if (index < Module1::Nb_Couleurs_Palette && Color_From_DXF(n) != index)
            colour.paletteIndex = index;
        return colour;
    }
    const vk::Color c = Module1::Couleur_Enregistree(-1, hexColour, 100);
    // Colour 7 holds no other text but from a change that left it behind.
    if (readAsSeven && !(c.Red == 255 && c.Green == 255 && c.Blue == 255))
        return number;
    DXF_Colour colour(number, int64_t(c.Red) << 16 | int64_t(c.Green) << 8 | int64_t(c.Blue));
    // A colour of its own beyond the palette is the outside readers' too; colour 7 kept as the
    // true white it was read from stays the palette's, black on a white page.
    colour.inGroup = index < 0;
    return colour;
}

void Write_True_Colour(DXF_OutStream& stream, const DXF_Colour& colour)
{
    if (colour.inGroup && colour.trueColour >= 0)
        stream.GroupInt(420, colour.trueColour);
}

bool Layer_Exported(const Layer& layer)
{
    return DXF_AllLayers || layer.Fl_Visible;
}

void Prepare_Layer_Names(WDessin& window)
{
    Layer_Names& cache = layerNames();
    cache.window = &window;
    cache.names.clear();
    const int64_t count = window.Tab_Layers.Count();
    QSet<QString> taken;
    // The fixed layer "0" of the file holds its name unless an exported layer of the drawing
    // bears it.
    bool ownZero = false;
    for (int64_t k = 0; k < count; ++k) {
        const vk::Ref<Layer>& layer = window.Tab_Layers(k);
        if (layer && layer->NameLayer == QLatin1String("0") && Layer_Exported(*layer))
            ownZero = true;
    }
    if (!ownZero)
        taken.insert(QStringLiteral("0"));
    // The exported layers take their names first: a layer left out never pushes one that is
    // written to another name.
    cache.names.resize(static_cast<size_t>(count));
    for (const bool exported : { true, false }) {
        for (int64_t k = 0; k < count; ++k) {
            const vk::Ref<Layer>& layer = window.Tab_Layers(k);
            if ((layer && Layer_Exported(*layer)) != exported)
                continue;
            QString name = DXF_Layer_Name(layer ? layer->NameLayer : QString());
            // What a DXF name cannot hold: the characters the format forbids in names, like the
            // "/" above, become "-"; a line break (it would split the value line) and half a
            // surrogate pair alone become "_". A character the code page lacks is written in its
            // "\U+XXXX" form, as in texts (a character beyond sixteen bits as the forms of the
            // two halves of its pair), which readers decode.
            for (qsizetype i = 0; i < name.size(); ++i) {
                QChar& c = name[i];
                if (QStringView(u"<>\\\":;?*|=`").contains(c))
                    c = QLatin1Char('-');
                else if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
                    ++i;
                else if (c.unicode() < 0x20 || c.isSurrogate())
                    c = QLatin1Char('_');
            }
            if (name.isEmpty())
                name = QStringLiteral("-");
            // DXF names ignore letter case: two layers must not become one.
            QString unique = name;
            for (int n = 2; taken.contains(unique.toUpper()); ++n)
                unique = name + QLatin1Char('-') + QString::number(n);
            taken.insert(unique.toUpper());
            cache.names[static_cast<size_t>(k)] = Encode_DXF_Text(unique);
        }
    }
}

const QByteArray& Layer_Name_Text(WDessin& window, int64_t layerIndex)
{
    Layer_Names& cache = layerNames();
    if (cache.window != &window || static_cast<int64_t>(cache.names.size()) != window.Tab_Layers.Count())
        Prepare_Layer_Names(window);
    // Raises as the layer table does for an index outside it.
    window.Tab_Layers(layerIndex);
    return cache.names[static_cast<size_t>(layerIndex)];
}

void Reset_Line_Types()
{
    DXF_LineTypes.RemoveAll();
    DXF_NbLineTypes = -1;
    lineTypeIndex().first.clear();
    lineTypeIndex().indexed = 0;
}

void Collect_Line_Type(const vk::Ref<TPointille>& pattern)
{
    if (!pattern)
        return;
    Line_Type_Index& index = indexInStep();
    const QByteArray key = patternKey(*pattern);
    if (index.first.contains(key))
        return;
    DXF_NbLineTypes += 1;
    DXF_LineTypes.ResizeTo(DXF_NbLineTypes);
    DXF_LineTypes(DXF_NbLineTypes) = pattern;
    index.first.insert(key, DXF_NbLineTypes);
    index.indexed = DXF_NbLineTypes + 1;
}

QByteArray Line_Type_Name(const Objet_Dessin& object)
{
    if (!object.isPointille || !object.SPointille)
        return QByteArrayLiteral("CONTINUOUS");
    const Line_Type_Index& index = indexInStep();
    const auto found = index.first.constFind(patternKey(*object.SPointille));
    // A pattern that no line type holds is drawn solid rather than with a name the file lacks.
    if (found == index.first.constEnd())
        return QByteArrayLiteral("CONTINUOUS");
    return QByteArrayLiteral("DASH") + QByteArray::number(found.value());
}

} // namespace DXF_Module
