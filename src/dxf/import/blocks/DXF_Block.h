#pragma once

// One block definition of the BLOCKS section while a file is imported: its name, its base point
// and its objects, kept in the file's own coordinates (not scaled, y not negated) until an
// insert or a dimension places a copy of them in the drawing. The objects belong to the record
// only; they are never entries of a drawing's object list.

#include "platform/base/Array.h"

#include <QString>

#include <cstdint>

#include <memory>
#include <unordered_map>
#include <vector>

class Objet_Dessin;

namespace DXF_Module {

class DXF_Block {
public:
    vk::Array<std::shared_ptr<Objet_Dessin>> LObjet; // in the order the entities were read
    QString Name; // group 2 of the BLOCK entry
    double xo = 0; // base point (groups 10 and 20), file units as read
    double yo = 0;

    // The objects whose line type the placement decides: by block, they take the line type of the
    // insert that places them; by layer, that of their own layer, or on layer 0 (or on none) that
    // of the layer they land on, the insert's. Each is kept with its address, so that an object
    // taken out of the block cannot leave its address to a new one of another line type, and with
    // its own line type scale (group 48), which lengthens the dashes it takes.
    struct Placed_Line_Type {
        std::shared_ptr<const Objet_Dessin> object;
        double scale;
        // By layer: the object's own layer, whose line type it keeps wherever it is placed; -1
        // for layer 0 or none, which takes the line type of the layer it lands on.
        int64_t layer = -1;
    };
    std::unordered_map<const Objet_Dessin*, Placed_Line_Type> lineTypeByBlock;
    std::unordered_map<const Objet_Dessin*, Placed_Line_Type> lineTypeByLayer;
    // The pieces of a polyline of one width all along, kept as lineTypeByBlock keeps its objects:
    // that width (drawing units), which an insert scales as it scales the points, and the width of
    // the lineweight, which it does not. The piece's own width is the greater of the two.
    struct Polyline_Width {
        std::shared_ptr<const Objet_Dessin> object;
        double width;
        double lineweight;
    };
    std::unordered_map<const Objet_Dessin*, Polyline_Width> polylineWidths;
    // What the placement found of the kind of each object, with the object it was found of (which
    // it keeps, so that no other object can take its place at the same address): each insert of
    // the block asks again, and asking the type of an object costs string comparisons. With them,
    // the object's entries of the tables above (null for none), which the reading made with the
    // object and which stay where they are as the tables grow.
    struct Kind {
        std::shared_ptr<Objet_Dessin> object;
        unsigned char placed = 0;
        unsigned char weighed = 0;
        const Placed_Line_Type* lineTypeByBlock = nullptr;
        const Placed_Line_Type* lineTypeByLayer = nullptr;
        const Polyline_Width* polylineWidth = nullptr;
    };
    std::vector<Kind> kinds;
    // The inserts of other blocks in this one that give their objects something of their own, kept
    // as lineTypeByBlock keeps its objects: a line type named (neither by layer nor by block) or by
    // layer, a layer other than 0, a lineweight of a width, a shear. The nested block's objects drawn by block take
    // those, and its objects take the insert's layer, not those of the insert that places this
    // block.
    struct Nested_Insert {
        std::shared_ptr<const Objet_Dessin> placeholder;
        QString lineType; // empty: by block, or by layer on layer 0
        int64_t layer = -1; // -1: layer 0 or none
        double lineweight = -1; // DXF_LineWeight_ByLayer, the other codes or hundredths of a millimetre
        // By layer on layer 0: the line type of the layer the nested block's objects land on.
        bool lineTypeByLayer = false;
        // The x the nested block's y adds before its turn: an insert in a tilted plane.
        double shear = 0;
    };
    std::unordered_map<const Objet_Dessin*, Nested_Insert> nestedInserts;
    // The attributes (ATTRIB) of the inserts nested in this block, each with the placeholder of
    // its insert, kept as lineTypeByBlock keeps its objects: an attribute is drawn as the objects of
    // its own insert are, on that insert's layer and in its colour where it takes them (layer 0,
    // by layer, by block), not as the objects of this block.
    struct Owned_Attribute {
        std::shared_ptr<const Objet_Dessin> attribute;
        std::shared_ptr<const Objet_Dessin> insert;
    };
    std::unordered_map<const Objet_Dessin*, Owned_Attribute> attributeOwners;
    // While the block is read: the placeholder of the nested insert whose attributes follow it, up
    // to the next entity of another kind; none after an insert that is not drawn, whose attributes
    // are not drawn either (attributesHidden).
    std::shared_ptr<const Objet_Dessin> attributesOf;
    bool attributesHidden = false;
};

// The entry of one of a block's tables for an object; null for none.
template <class Entry>
const Entry* DXF_Block_Entry(const std::unordered_map<const Objet_Dessin*, Entry>& table, const Objet_Dessin* b)
{
    if (table.empty())
        return nullptr;
    const auto found = table.find(b);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace DXF_Module
