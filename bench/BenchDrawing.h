#pragma once

// The generated drawing the benchmarks share: `count` objects spread over a square, 2 to 60
// units each, the same objects every run for a given seed.

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "platform/base/Array.h"

#include <memory>
#include <random>
#include <vector>

namespace vkbench {

// An object of that kind through the given points, with its bounds.
template <class Kind> std::shared_ptr<Kind> made(vk::Array<double> xs, vk::Array<double> ys)
{
    auto object = std::make_shared<Kind>();
    object->Constructor(nullptr);
    object->LPointsX = xs;
    object->LPointsY = ys;
    object->Min_Max();
    return object;
}

struct Generated {
    bool mixed = true; // segments, arcs, rectangles and polygons in turn; segments only when false
    bool styled = false; // widths 1 to 3, twenty colours, one in ten dashed, one rectangle in two filled
    // One object in sixteen a text, one rectangle in four hatched, and runs of five objects in
    // every twenty grouped (one group in four nested in a second): what a real drawing holds
    // beside plain shapes. Callers give the drawing window Nb_Groupe = groupsIn(count).
    bool full = false;
    // 0 to 3: only the mix's objects of that kind (segments, arcs, rectangles, polygons), each
    // made and styled as in the mix of four times as many objects, until there are `count`.
    int kind = -1;
};

// The last group number a full drawing of `count` objects uses.
inline int64_t groupsIn(int count)
{
    return 2 * (count / 20 + 1);
}

// A one-line text through (x, y), laid out once.
inline std::shared_ptr<Objet_String> madeText(double x, double y, double w, int i)
{
    auto text = std::make_shared<Objet_String>();
    text->Constructor(nullptr);
    text->Texte = QStringLiteral("Note %1").arg(i);
    text->LPointsX = { x, x + w + 40 };
    text->LPointsY = { y, y + 12 };
    text->Ep_Trait = 10;
    text->mFont = QStringLiteral("DejaVu Sans");
    text->Min_Max();
    text->CreateST();
    return text;
}

inline std::vector<std::shared_ptr<Objet_Dessin>> generatedObjects(
    int count, double span, unsigned seed, Generated how)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(0, span);
    std::uniform_real_distribution<double> size(2, 60);
    std::vector<std::shared_ptr<Objet_Dessin>> objects;
    objects.reserve(static_cast<size_t>(count));
    for (int i = 0; static_cast<int>(objects.size()) < count; ++i) {
        const double x = place(random);
        const double y = place(random);
        const double w = size(random);
        const double h = size(random);
        if (how.kind >= 0 && i % 4 != how.kind)
            continue;
        std::shared_ptr<Objet_Dessin> object;
        if (how.full && i % 16 == 15) {
            object = madeText(x, y, w, i);
        } else
            switch (how.mixed ? i % 4 : 0) {
            case 0:
                object = made<Objet_Line>({ x, x + w }, { y, y + h });
                break;
            case 1:
                object = made<Objet_Arc>({ x, w, 120 }, { y, 30, h });
                break;
            case 2:
                object = made<Objet_Rect>({ x, x + w }, { y, y + h });
                if (how.styled)
                    object->isRempli = i % 8 == 2;
                if (how.full && i % 16 == 2)
                    object->Affecte_Hatch(45, 4, 0, 0, 0, 0, 0.25);
                break;
            default:
                object = made<Objet_Polygon>({ x, x + w, x + w / 2, x }, { y, y, y + h, y });
                break;
            }
        if (how.styled && object->Return_type() != Code_Objet::String) {
            object->Ep_Trait = 1 + i % 3;
            object->CLine = i % 20;
            if (i % 10 == 0)
                object->APointille(true, vk::Array<double> { 6, 3 });
        }
        if (how.full && i % 20 < 5) {
            const int64_t group = 2 * (i / 20) + 1;
            object->Num_Group
                = (i / 20) % 4 == 0 ? vk::Array<int64_t> { group, group + 1 } : vk::Array<int64_t> { group };
            object->isGrouped = true;
        }
        objects.push_back(object);
    }
    return objects;
}

// A 30 x 20 oval at the first point of `object`, with its style and groups: the generated
// drawings hold no oval of their own, and callers put one in place of some of their objects.
inline std::shared_ptr<Objet_Oval> ovalInPlaceOf(const Objet_Dessin& object)
{
    const double x = object.LPointsX(0);
    const double y = object.LPointsY(0);
    auto oval = made<Objet_Oval>({ x, x + 30 }, { y, y + 20 });
    oval->Ep_Trait = object.Ep_Trait;
    oval->CLine = object.CLine;
    oval->Num_Group = object.Num_Group.Clone();
    oval->isGrouped = object.isGrouped;
    oval->Min_Max();
    return oval;
}

} // namespace vkbench
