// The LAYER table: each named DXF layer becomes a layer of the target drawing, in front of the
// layers already there and in the order of the file, so that a file read back lists its layers as
// it was written; DXF_LayerLTypeNames follows the same order, element i for layer i. A drawing
// whose one layer still bears its first name gives that layer to the first entry.
//
// The entries are gathered first and the layers made in one go at the end of the table, with one
// sort of the object list, where making them one by one in front of the others would move every
// layer and sort the list again for each entry; every index of a layer that moved is renumbered. A name the
// drawing already has (letter case ignored; while an external reference is read, also its name with the
// reference's prefix) makes nothing. At the end of the table a hidden layer 0 hands the active state to the
// first visible layer from 1 on, or is made visible and active itself when every layer is hidden.
// A layer that the file marks as not plotted (group 290 = 0) is not printed, nor is the layer
// Defpoints, on which producers put the definition points of their dimensions and which they show
// on screen only, whatever the file says of it.

#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/sections/DXF_Lookups.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ByteHash.h"
#include "platform/base/ErrorGuard.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace DXF_Module {

namespace {

// The name of an entry that has none yet.
const QString& Sans_Nom()
{
    static const QString marker = QStringLiteral("QZmauvaisnomdecalqueQZ");
    return marker;
}

struct Entree_Calque {
    QString name = Sans_Nom();
    QString lineType;
    int64_t colour = 0;
    QString hexColour; // a true colour (group 420), which outweighs the palette colour
    int64_t flags = 0;
    double lineweight = DXF_LineWeight_Default;
    bool plotted = true; // group 290: 0 for a layer that is not printed
    DXF_Own_Values own; // the program's exact colour
};

// Whether the layer of that name holds the definition points of dimensions, which stay off paper.
bool Calque_Points_De_Definition(const QString& name)
{
    return name.compare(QLatin1StringView("Defpoints"), Qt::CaseInsensitive) == 0;
}

// The lineweight of each layer that the LAYER tables of an import gave one, by layer.
QHash<const Layer*, double>& Largeurs()
{
    static QHash<const Layer*, double> widths;
    return widths;
}

// Gives every layer index that the import holds (objects, block objects, external references,
// the active layer) the new place of its layer: place[i] for the layer that was at i.
void Renumber_Layers(WDessin& drawing, const std::vector<int64_t>& place)
{
    const int64_t last = static_cast<int64_t>(place.size()) - 1;
    const auto moved
        = [&](int64_t index) { return index >= 0 && index <= last ? place[size_t(index)] : index; };
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
        Objet_Dessin& object = *drawing.Liste_Objet(i);
        object.Num_Layer = moved(object.Num_Layer);
    }
    for (int64_t b = 0; b <= DXF_Blocks.LastIndex(); ++b) {
        DXF_Block& block = *DXF_Blocks(b);
        for (int64_t i = 0; i <= block.LObjet.LastIndex(); ++i)
            block.LObjet(i)->Num_Layer = moved(block.LObjet(i)->Num_Layer);
    }
    for (int64_t i = 0; i <= DXF_XRefs.LastIndex(); ++i)
        DXF_XRefs(i)->Nb_Layer = moved(DXF_XRefs(i)->Nb_Layer);
    drawing.Actif_Layer = moved(drawing.Actif_Layer);
    drawing.Ordonne_Liste();
    Forget_DXF_Indexes();
}

// Makes the layers of the gathered entries in the target drawing: the table's layers first, in
// the file's order, then the drawing's others in theirs.
void Cree_Calques(const std::vector<Entree_Calque>& entries)
{
    WDessin& drawing = *Module1::Dernier_Dessin;
    // Asked a few times for each layer, here only: a QSet keeps its entries together, where a set
    // of nodes would put one between each two layers made here, which every entity then reads.
    QSet<QString> known;
    for (int64_t i = 0; i <= drawing.Tab_Layers.LastIndex(); ++i)
        known.insert(drawing.Tab_Layers(i)->NameLayer.toCaseFolded());
    const QString prefix = DXF_XRefName + QLatin1Char('|');

    bool reuseFirst = drawing.Tab_Layers.LastIndex() == 0
        && drawing.Tab_Layers(0)->NameLayer == Translation::dc_Layer() + QLatin1Char('0');
    bool reused = false;
    std::vector<std::shared_ptr<Layer>> table; // in file order, the reused layer in its place
    std::vector<QString> lineTypes; // of the same layers
    for (const Entree_Calque& entry : entries) {
        const QString folded = entry.name.toCaseFolded();
        if (entry.name == Sans_Nom() || known.contains(folded)
            || (Fl_DXF_InXRef && known.contains(QString(prefix + entry.name).toCaseFolded())))
            continue;
        // The layers of an external reference bear its name in front of their own, as the
        // entities of the reference look their layers up.
        const QString name = Fl_DXF_InXRef ? prefix + entry.name : entry.name;
        std::shared_ptr<Layer> layer;
        if (reuseFirst) {
            layer = drawing.Tab_Layers(0);
            known.remove(layer->NameLayer.toCaseFolded());
            reuseFirst = false;
            reused = true;
        } else {
            layer = std::make_shared<Layer>();
            layer->Init(drawing.w_Data_Prefs->echelle, name);
        }
        // The layer takes the file's colour (a negative one only marks the layer off), so that
        // the entities drawn in their layer's colour keep it; the reused first layer too.
        if (entry.colour != 0)
            layer->Couleur = Color_From_DXF(entry.colour < 0 ? -entry.colour : entry.colour);
        if (!entry.hexColour.isEmpty()) {
            layer->Couleur = DXF_True_Colour_Index(entry.hexColour);
            layer->hexCouleur = entry.hexColour;
        } else if (entry.colour != 0) {
            entry.own.applyColour(layer->Couleur, layer->hexCouleur);
        }
        layer->NameLayer = name;
        layer->Scale = DXF_LayerScale;
        // A frozen layer (flag 1) is hidden whatever the other flags say: frozen in new viewports
        // (2), locked (4), of an external reference (16, 32), referenced (64).
        if (entry.colour < 0 || (entry.flags & 1) != 0)
            layer->Fl_Visible = false;
        if (!entry.plotted || Calque_Points_De_Definition(entry.name))
            layer->Fl_AImprimer = false;
        layer->Fl_Color = false;
        if (entry.lineweight >= 0)
            Largeurs().insert(layer.get(), DXF_LineWeight_Width(entry.lineweight));
        // The layer keeps its weight, which its exports write again: a standard one, or the
        // reader's default for none, for by block and by layer.
        layer->mFileLineweight = entry.lineweight >= 0 && entry.lineweight <= 211 ? entry.lineweight : -3;
        known.insert(folded);
        if (Fl_DXF_InXRef)
            known.insert(name.toCaseFolded());
        table.push_back(layer);
        lineTypes.push_back(entry.lineType);
    }
    if (table.empty())
        return;

    // The drawing's layers keep their order behind the table's; the line types that earlier
    // tables gave stay with their layers, which lead the drawing's list.
    const vk::Array<std::shared_ptr<Layer>> old = drawing.Tab_Layers.Clone();
    const int64_t kept = reused ? 1 : 0;
    std::vector<int64_t> place(size_t(old.Count()), -1);
    if (reused)
        place[0] = std::find(table.begin(), table.end(), old(0)) - table.begin();
    vk::Array<std::shared_ptr<Layer>> layers;
    for (const auto& layer : table)
        layers.Append(layer);
    for (int64_t i = kept; i <= old.LastIndex(); ++i) {
        place[size_t(i)] = layers.Count();
        layers.Append(old(i));
    }
    vk::Array<QString> names;
    for (const QString& lineType : lineTypes)
        names.Append(lineType);
    for (int64_t i = kept; i <= DXF_LayerLTypeNames.LastIndex(); ++i)
        names.Append(DXF_LayerLTypeNames(i));

    // The layers take the places of the old ones in the same list, which the drawing's holders
    // of Tab_Layers see.
    drawing.Tab_Layers.ResizeTo(layers.LastIndex());
    for (int64_t i = 0; i <= layers.LastIndex(); ++i)
        drawing.Tab_Layers(i) = layers(i);
    DXF_LayerLTypeNames.ResizeTo(names.LastIndex());
    for (int64_t i = 0; i <= names.LastIndex(); ++i)
        DXF_LayerLTypeNames(i) = names(i);
    Renumber_Layers(drawing, place);
}

void Choisit_Calque_Actif()
{
    WDessin& drawing = *Module1::Dernier_Dessin;
    Layer& first = *drawing.Tab_Layers(0);
    if (first.Fl_Visible)
        return;
    first.Fl_Actif = false;
    for (int64_t i = 1; i <= drawing.Tab_Layers.LastIndex(); ++i) {
        if (drawing.Tab_Layers(i)->Fl_Visible) {
            drawing.Tab_Layers(i)->Fl_Actif = true;
            drawing.Actif_Layer = i;
            return;
        }
    }
    first.Fl_Actif = true;
    first.Fl_Visible = true;
    drawing.Actif_Layer = 0;
}

// The layers made for names that entities gave, in the order they were made, since the last
// ordering.
std::vector<std::shared_ptr<Layer>>& Calques_Nommes()
{
    static std::vector<std::shared_ptr<Layer>> made;
    return made;
}

} // namespace

bool DXF_Layer_Widths_Given()
{
    return !Largeurs().isEmpty();
}

double DXF_Layer_Width(int64_t layer)
{
    if (Largeurs().isEmpty())
        return 0.01;
    const WDessin& drawing = *Module1::Dernier_Dessin;
    if (layer < 0 || layer > drawing.Tab_Layers.LastIndex())
        return 0.01;
    return Largeurs().value(drawing.Tab_Layers(layer).get(), 0.01);
}

void DXF_Forget_Layer_Widths()
{
    Largeurs().clear();
}

int64_t DXF_Make_Named_Layer(const QString& name)
{
    WDessin& drawing = *Module1::Dernier_Dessin;
    auto layer = std::make_shared<Layer>();
    layer->Init(drawing.w_Data_Prefs->echelle, name);
    layer->Scale = DXF_LayerScale;
    layer->Fl_AImprimer = !Calque_Points_De_Definition(name);
    // A layer that the table leaves out has the reader's default weight.
    layer->mFileLineweight = -3;
    drawing.Tab_Layers.Append(layer);
    const int64_t index = drawing.Tab_Layers.LastIndex();
    while (DXF_LayerLTypeNames.LastIndex() < index)
        DXF_LayerLTypeNames.Append(QString());
    DXF_LayerLTypeNames(index) = QStringLiteral("CONTINUOUS");
    DXF_NbLayers = index;
    Calques_Nommes().push_back(layer);
    return index;
}

void DXF_Order_Named_Layers()
{
    std::vector<std::shared_ptr<Layer>> made;
    made.swap(Calques_Nommes());
    if (made.empty())
        return;
    WDessin& drawing = *Module1::Dernier_Dessin;
    const int64_t last = drawing.Tab_Layers.LastIndex();
    QHash<const Layer*, int64_t> madeRank;
    for (size_t k = 0; k < made.size(); ++k)
        madeRank.insert(made[k].get(), int64_t(k));
    // The made layers that the drawing holds, by the order they were made in.
    std::vector<std::pair<int64_t, int64_t>> found; // rank, index
    for (int64_t i = 0; i <= last; ++i) {
        const auto it = madeRank.constFind(drawing.Tab_Layers(i).get());
        if (it != madeRank.constEnd())
            found.emplace_back(*it, i);
    }
    if (found.empty())
        return;
    std::sort(found.begin(), found.end());
    // The new place of every layer: the made ones first, in the order they were made, then the
    // others in their order.
    const int64_t count = int64_t(found.size());
    std::vector<int64_t> place(size_t(last + 1), -1);
    for (int64_t k = 0; k < count; ++k)
        place[size_t(found[size_t(k)].second)] = k;
    int64_t next = count;
    for (int64_t i = 0; i <= last; ++i)
        if (place[size_t(i)] < 0)
            place[size_t(i)] = next++;

    const vk::Array<std::shared_ptr<Layer>> layers = drawing.Tab_Layers.Clone();
    for (int64_t i = 0; i <= last; ++i)
        drawing.Tab_Layers(place[size_t(i)]) = layers(i);
    if (DXF_LayerLTypeNames.LastIndex() >= last) {
        const vk::Array<QString> names = DXF_LayerLTypeNames.Clone();
        for (int64_t i = 0; i <= last; ++i)
            DXF_LayerLTypeNames(place[size_t(i)]) = names(i);
    }
    Renumber_Layers(drawing, place);
}

void Read_DXF_Layer(DXF_Stream& stream)
{
    std::vector<Entree_Calque> entries;
    // The layers share a few line types: equal names share one text, which the entities of every
    // layer then read where it already lies in the cache.
    vk::TextSet lineTypes;
    try {
        const QLatin1StringView kind("LAYER");
        bool takeNewPair = true;
        for (;;) {
            if (takeNewPair)
                Read_DXF_Pair(stream);
            takeNewPair = true;
            if (DXF_Code.toInt() == 0 && DXF_Value.is(kind)) {
                Entree_Calque& entry = entries.emplace_back();
                do {
                    Read_DXF_Pair(stream);
                    switch (DXF_Code.toInt()) {
                    case 2:
                        entry.name = DXF_Name(DXF_Value);
                        break;
                    case 6: {
                        const QString name = DXF_Name(DXF_Value);
                        entry.lineType = *lineTypes.insert(name).first;
                        break;
                    }
                    case 62:
                        entry.colour = DXF_Value.toInt();
                        break;
                    case 420:
                        entry.hexColour = DXF_True_Colour_Text(DXF_Value.toInt());
                        break;
                    case 70:
                        entry.flags = DXF_Value.toInt();
                        break;
                    case 370:
                        entry.lineweight = DXF_Value.toDouble();
                        break;
                    case 290:
                        entry.plotted = DXF_Value.toInt() != 0;
                        break;
                    default:
                        if (DXF_Code.toInt() >= 1000)
                            entry.own.take(DXF_Code.toInt());
                        break;
                    }
                } while (DXF_Code.toInt() != 0 && !stream.EndOfFile());
                takeNewPair = false;
            }
            // A layer may bear any name, "Layer" and "ENDTAB" too: only a code-0 pair ends it.
            if ((DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("ENDTAB"))) || stream.EndOfFile())
                break;
        }
        Cree_Calques(entries);
        Choisit_Calque_Actif();
    } catch (const vk::RuntimeException& e) {
        // The layers read before the fault are made; the active layer is left as it was.
        vk::reportError(&e, QStringLiteral("DXF_Module:Read_DXF_Layer"));
        try {
            Cree_Calques(entries);
        }
        VK_CATCH("DXF_Module:Read_DXF_Layer")
    }
}

} // namespace DXF_Module
