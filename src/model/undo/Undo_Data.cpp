// The undo state: its cursors, the checks of the counts it carries, the writers of the entries
// that every kind shares (dash, arrow head, common part), and the window's layer and layout
// sections.

#include "model/undo/Undo_Data.h"

#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"

#include "platform/base/Exceptions.h"

Undo_Data::Undo_Data() = default;

int64_t Undo_Data::Octets(const std::vector<std::shared_ptr<Undo_Data>>& states)
{
    std::unordered_set<const void*> seen;
    int64_t bytes = 0;
    for (const std::shared_ptr<Undo_Data>& state : states) {
        if (!state || !seen.insert(state.get()).second)
            continue;
        bytes += static_cast<int64_t>(sizeof(Undo_Data)) + state->UD_Objets.Octets(seen)
            + state->UD_TabInteger.Count() * 8 + state->UD_TabDouble.Count() * 8 + state->UD_TabBoolean.Count()
            + state->UD_TabPicture.Count() * 16;
        for (const QString& text : state->UD_TabString)
            bytes += static_cast<int64_t>(sizeof(QString)) + text.size() * 2;
    }
    return bytes;
}

void Undo_Data::Init_Compteurs()
{
    i_int = 0;
    i_doub = 0;
    i_bool = 0;
    i_str = 0;
    i_pict = 0;
}

void Undo_Data::throwDernierIndex(int64_t n, int64_t items)
{
    throw vk::OutOfBoundsException(
        QStringLiteral("The undo state announces the last index %1 where it holds %2 items")
            .arg(n)
            .arg(items));
}

vk::Ref<Undo_Data> Undo_Data::Soi()
{
    std::shared_ptr<Undo_Data> self = weak_from_this().lock();
    if (!self)
        throw vk::NilObjectException(QStringLiteral("An undo state must be made with std::make_shared"));
    return self;
}

void Undo_Data::Ajoute_Pointille(bool isPointille, const vk::Ref<TPointille>& pattern)
{
    if (isPointille)
        pattern->Enregistre_Undo(Soi());
    else
        Ajoute_Boolean(false);
}

void Undo_Data::Ajoute_Fleche(const vk::Ref<TArrow>& arrow)
{
    if (!arrow) {
        Ajoute_Integer(0);
        return;
    }
    // A head that draws nothing keeps its values all the same: a file gives one to the end
    // without an arrow, and its record writes them.
    if (arrow->Type <= 0)
        Ajoute_Integer(Marque_Fleche_Sans_Trait);
    arrow->Enregistre_Undo(Soi());
}

void Undo_Data::Ajoute_Partie_Commune(const Objet_Dessin& object, bool withFill)
{
    Ajoute_Boolean(object.isGrouped);
    if (object.isGrouped) {
        Ajoute_Integer(object.Num_Group.LastIndex());
        for (const int64_t group : object.Num_Group)
            Ajoute_Integer(group);
    }
    Ajoute_Integer(object.Num_Layer);
    Ajoute_Boolean(object.isLocked);
    Ajoute_String(object.Rares().hexColorBack);
    Ajoute_String(object.Rares().hexColorLine);

    if (withFill && object.Rares().mType_Hatch) {
        const THachure& hatch = *object.Rares().mType_Hatch;
        Ajoute_Integer(1);
        Ajoute_Double(object.Rares().ep_Hatch);
        Ajoute_Double(object.Rares().textureScale);
        Ajoute_Double(hatch.Angle1);
        Ajoute_Double(hatch.Space1);
        Ajoute_Double(hatch.Space2);
        Ajoute_Double(hatch.Angle2);
        Ajoute_Double(hatch.Space3);
        Ajoute_Double(hatch.Space4);
    } else if (withFill && object.Rares().mType_Texture) {
        const TTexture& texture = *object.Rares().mType_Texture;
        Ajoute_Integer(2);
        Ajoute_Double(object.Rares().ep_Hatch);
        Ajoute_Double(object.Rares().textureScale);
        Ajoute_Double(texture.PasdeduplicationX);
        Ajoute_Double(texture.PasdeduplicationY);
        Ajoute_Integer(texture.TabLines.LastIndex());
        for (const TLine& line : texture.TabLines) {
            Ajoute_Double(line.Pt1X);
            Ajoute_Double(line.Pt1Y);
            Ajoute_Double(line.Pt2X);
            Ajoute_Double(line.Pt2Y);
        }
    } else {
        Ajoute_Integer(0);
    }
}

void Undo_Data::Ecrit_Layers(const vk::Array<std::shared_ptr<Layer>>& layers)
{
    Ajoute_Integer(layers.LastIndex());
    for (const vk::Ref<Layer> entry : layers) {
        const Layer& layer = *entry;
        Ajoute_String(layer.NameLayer);
        Ajoute_Double(layer.Scale);
        Ajoute_Double(layer.mFileLineweight);
        Ajoute_Integer(layer.Couleur);
        Ajoute_Boolean(layer.Fl_Actif);
        Ajoute_Boolean(layer.Fl_AImprimer);
        Ajoute_Boolean(layer.Fl_Visible);
        Ajoute_Boolean(layer.Fl_Color);
        Ajoute_Integer(layer.first_object);
        Ajoute_Integer(layer.nombre_object);
        Ajoute_String(layer.hexCouleur);
        Ajoute_Integer(layer.Trans);
    }
}

void Undo_Data::Ecrit_Layouts(const vk::Array<std::shared_ptr<Layout>>& layouts)
{
    Ajoute_Integer(layouts.LastIndex());
    for (const vk::Ref<Layout> entry : layouts) {
        const Layout& layout = *entry;
        Ajoute_String(layout.Name);
        Ajoute_Integer(layout.Activ_Layer);
        Ajoute_Integer(layout.Tab_Num_Layers.LastIndex());
        for (const int64_t number : layout.Tab_Num_Layers)
            Ajoute_Integer(number);
    }
}

vk::Array<std::shared_ptr<Layer>> Undo_Data::Lit_Layers(
    int64_t& intCursor, int64_t& doubleCursor, int64_t& boolCursor, int64_t& stringCursor) const
{
    const int64_t last = Lit_Integer(intCursor);
    Verifie_Dernier_Index(last, UD_TabString, stringCursor, 2);
    vk::Array<std::shared_ptr<Layer>> layers;
    for (int64_t i = 0; i <= last; ++i) {
        auto layer = std::make_shared<Layer>();
        layer->NameLayer = Lit_String(stringCursor);
        layer->Scale = Lit_Double(doubleCursor);
        layer->mFileLineweight = Lit_Double(doubleCursor);
        layer->Couleur = Lit_Integer(intCursor);
        layer->Fl_Actif = Lit_Boolean(boolCursor);
        layer->Fl_AImprimer = Lit_Boolean(boolCursor);
        layer->Fl_Visible = Lit_Boolean(boolCursor);
        layer->Fl_Color = Lit_Boolean(boolCursor);
        layer->first_object = Lit_Integer(intCursor);
        layer->nombre_object = Lit_Integer(intCursor);
        layer->hexCouleur = Lit_String(stringCursor);
        layer->Trans = Lit_Integer(intCursor);
        layers.Append(layer);
    }
    return layers;
}

vk::Array<std::shared_ptr<Layout>> Undo_Data::Lit_Layouts(int64_t& intCursor, int64_t& stringCursor) const
{
    const int64_t last = Lit_Integer(intCursor);
    Verifie_Dernier_Index(last, UD_TabString, stringCursor, 1);
    vk::Array<std::shared_ptr<Layout>> layouts;
    for (int64_t i = 0; i <= last; ++i) {
        auto layout = std::make_shared<Layout>();
        layout->Name = Lit_String(stringCursor);
        layout->Activ_Layer = Lit_Integer(intCursor);
        const int64_t lastNumber = Lit_Integer(intCursor);
        Verifie_Dernier_Index(lastNumber, UD_TabInteger, intCursor, 1);
        for (int64_t j = 0; j <= lastNumber; ++j)
            layout->Tab_Num_Layers.Append(Lit_Integer(intCursor));
        layouts.Append(layout);
    }
    return layouts;
}
