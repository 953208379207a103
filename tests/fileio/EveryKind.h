#pragma once

// One object of each kind the program makes, each with every style its record holds, and the
// undo values of an object as text: what a test compares to tell that an object came back whole
// (from a file, from the clipboard).

#include "drawing/WDessin.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "model/undo/Undo_Data.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Numbers.h"

#include <QImage>
#include <QStringList>

#include <functional>

namespace everykind {

template <class Kind> std::shared_ptr<Kind> fait()
{
    auto object = std::make_shared<Kind>();
    object->Constructor(nullptr);
    return object;
}

inline void points(Objet_Dessin& o, std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    o.LPointsX = vk::Array<double>(xs);
    o.LPointsY = vk::Array<double>(ys);
}

// ---- The styles a record carries, each with values that no default holds.

// A fill in a custom colour, half transparent.
inline void rempli(Objet_Dessin& o)
{
    o.isRempli = true;
    o.CFond = -1;
    o.Rares_Ecrits().hexColorBack = QStringLiteral("&h00C08040");
    o.TrFond = 55;
}

inline void hachure(Objet_Dessin& o)
{
    o.Affecte_Hatch(30, 2.5, 0, 120, 1.25, 0.5, 0.35);
}

// A texture of two pattern lines, one reaching out of its tile.
inline void texture(Objet_Dessin& o)
{
    auto t = vk::Ref<TTexture>::make();
    t->PasdeduplicationX = 4;
    t->PasdeduplicationY = 3.5;
    t->TabLines.Append(TLine(0, 0, 4, 3.5));
    t->TabLines.Append(TLine(0.5, 3.5, 5.25, -1));
    o.Affecte_Texture(t, 2.5, 0.18);
}

inline vk::Ref<TArrow> tete(int64_t type, int64_t length1, int64_t length2, double angle, bool filled,
    int64_t number, int64_t spacing)
{
    auto arrow = vk::Ref<TArrow>::make();
    arrow->Affecte(type, length1, length2, angle, filled, number, spacing);
    return arrow;
}

// Heads at the start, the end or both, each of its own shape.
inline void fleches(Objet_Dessin& o, bool atStart, bool atEnd)
{
    if (atStart)
        o.AArrow(tete(5, 4, 6, 30, true, 3, 2), true, false);
    if (atEnd)
        o.AArrow(tete(2, 8, 8, 22.5, false, 1, 0), false, true);
}

inline void pointille(Objet_Dessin& o)
{
    o.APointille(true, vk::Array<double> { 6, 3, 1, 3, 2 });
}

// Group numbers innermost first, numbered as a reading renumbers them (by first appearance).
inline void groupes(Objet_Dessin& o, std::initializer_list<int64_t> numbers, bool locked = false)
{
    o.Num_Group = vk::Array<int64_t>(numbers);
    o.isGrouped = true;
    o.isLocked = locked;
}

// A line colour of its own, another opacity and width.
inline void trait(Objet_Dessin& o, double width)
{
    o.Ep_Trait = width;
    o.CLine = -1;
    o.Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    o.TrLine = 70;
    o.Ech_Obj = 20;
}

struct Sorte {
    const char* nom;
    std::function<vk::Ref<Objet_Dessin>(WDessin&)> fait;
};

// One object of each kind, with every style the kind's record holds. Groups: the segment and
// the rectangle form group 1, inside group 2 with the oval; the polygon and the arc form group
// 3; the text sits three groups deep (4 in 5 in 6) with the picture (5 in 6) and the texture
// area (6).
inline const Sorte sortes[] = {
    { "segment",
        [](WDessin&) {
            auto o = fait<Objet_Line>();
            points(*o, { 10, 30.125 }, { 20, 0.1 + 0.2 });
            trait(*o, 0.25);
            pointille(*o);
            fleches(*o, true, true);
            groupes(*o, { 1, 2 }, true);
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "rectangle",
        [](WDessin&) {
            auto o = fait<Objet_Rect>();
            points(*o, { 40, 90 }, { 60, 95 });
            o->angle = 30;
            trait(*o, 1.5);
            rempli(*o);
            hachure(*o);
            groupes(*o, { 1, 2 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "oval",
        [](WDessin&) {
            auto o = fait<Objet_Oval>();
            points(*o, { 100, 160 }, { 10, 40 });
            rempli(*o);
            texture(*o);
            groupes(*o, { 2 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "rounded rectangle",
        [](WDessin&) {
            auto o = fait<Objet_RRect>();
            points(*o, { 170, 230 }, { 60, 100 });
            o->Diam1 = 8;
            o->Diam2 = 5.5;
            o->angle = -15;
            pointille(*o);
            rempli(*o);
            texture(*o);
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "polygon",
        [](WDessin&) {
            auto o = fait<Objet_Polygon>();
            points(*o, { 10, 50, 60, 15 }, { 70, 65, 110, 100 });
            trait(*o, 0.75);
            rempli(*o);
            hachure(*o);
            fleches(*o, true, false);
            groupes(*o, { 3 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    // Read a few dozen points at a time: two whole runs of them and part of a third.
    { "polygon of many points",
        [](WDessin&) {
            auto o = fait<Objet_Polygon>();
            vk::Array<double> xs;
            vk::Array<double> ys;
            for (int i = 0; i < 75; ++i) {
                xs.Append(300 + i * 1.25);
                ys.Append(i % 2 == 0 ? 20 + i / 7.0 : 45 - i / 3.0);
            }
            o->LPointsX = xs;
            o->LPointsY = ys;
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "arc",
        [](WDessin&) {
            auto o = fait<Objet_Arc>();
            points(*o, { 100, 25, 250 }, { 90, -30, 12.5 });
            rempli(*o);
            hachure(*o);
            pointille(*o);
            fleches(*o, false, true);
            groupes(*o, { 3 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "spline",
        [](WDessin&) {
            auto o = fait<Objet_Spline>();
            points(*o, { 150, 180, 210, 240 }, { 70, 110, 60, 100 });
            trait(*o, 2);
            rempli(*o);
            texture(*o);
            pointille(*o);
            fleches(*o, true, true);
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "Bezier path",
        [](WDessin&) {
            auto o = fait<Objet_Bezier>();
            o->mPtsX = vk::Array<double> { 250, 260, 290, 300, 320, 340, 330, 350, 360 };
            o->mPtsY = vk::Array<double> { 70, 70, 60, 90, 120, 90, 140, 150, 140 };
            o->CalculCubicBezier();
            rempli(*o);
            hachure(*o);
            fleches(*o, true, true);
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "text",
        [](WDessin& w) {
            w.Add_String(QStringLiteral("Façade\nnord"), 120, 260, 14, 1, true, false, true, -1,
                QStringLiteral("&h00336699"), -1, QStringLiteral("&h00FFEECC"), QStringLiteral("DejaVu Sans"),
                false, true, 12.5, 80, 40);
            vk::Ref<Objet_Dessin> o = w.Liste_Objet(w.Dim_Liste);
            w.Liste_Objet.Remove(w.Dim_Liste);
            w.Dim_Liste -= 1;
            groupes(*o, { 4, 5, 6 });
            return o;
        } },
    { "picture",
        [](WDessin&) {
            QImage image(3, 2, QImage::Format_ARGB32);
            image.fill(QColor(10, 200, 30));
            image.setPixelColor(1, 0, QColor(250, 0, 0, 128));
            auto o = fait<Objet_Picture>();
            points(*o, { 100, 160 }, { 150, 190 });
            o->MPict = std::make_shared<vk::Picture>(image);
            o->angle = 45;
            o->TrLine = 65;
            groupes(*o, { 5, 6 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "texture area",
        [](WDessin&) {
            auto o = fait<Objet_Texture>();
            o->Tabx = vk::Array<double> { 200, 220, 205, 230.5 };
            o->Taby = vk::Array<double> { 150, 170, 175, 150 };
            trait(*o, 0.5);
            pointille(*o);
            groupes(*o, { 6 });
            return vk::Ref<Objet_Dessin>(o);
        } },
    { "composed line",
        [](WDessin&) {
            auto o = fait<Objet_ComposedLine>();
            points(*o, { 20, 220 }, { 220, 230 });
            trait(*o, 1);
            fleches(*o, false, true);
            auto box = fait<Objet_Rect>();
            points(*box, { 0, 10 }, { -2, 2 });
            rempli(*box);
            auto tick = fait<Objet_Line>();
            points(*tick, { 5, 5 }, { -3, 3 });
            pointille(*tick);
            // A model's objects know their bounds, which lay the line out.
            box->Min_Max();
            tick->Min_Max();
            o->listObjects = vk::Array<vk::Ref<Objet_Dessin>> { box, tick };
            o->optionObjects = vk::Array<int64_t> { 2, 0 };
            o->baseLength = 12.5;
            o->largDrawnCL = 2.5;
            return vk::Ref<Objet_Dessin>(o);
        } },
    // A composed line whose model holds a composed line, whose model holds a text of two lines
    // and a composed line again: every level keeps its model, options and widths.
    { "composed lines inside models",
        [](WDessin& w) {
            const auto composed = [](std::initializer_list<vk::Ref<Objet_Dessin>> model,
                                      std::initializer_list<int64_t> options, double base) {
                auto o = fait<Objet_ComposedLine>();
                points(*o, { 0, base }, { 0, 0 });
                for (const vk::Ref<Objet_Dessin>& m : model)
                    m->Min_Max();
                o->listObjects = vk::Array<vk::Ref<Objet_Dessin>>(model);
                o->optionObjects = vk::Array<int64_t>(options);
                o->baseLength = base;
                o->largDrawnCL = base / 4;
                return o;
            };
            auto box = fait<Objet_Rect>();
            points(*box, { 0, 3 }, { -1, 1 });
            rempli(*box);
            w.Add_String(QStringLiteral("Nord\nSüd"), 1, -2, 6, 0, false, true, false, -1,
                QStringLiteral("&h00336699"), -1, QStringLiteral("&h00FFFFFF"), QStringLiteral("DejaVu Sans"),
                false, false, 0, 100, 100);
            vk::Ref<Objet_Dessin> text = w.Liste_Objet(w.Dim_Liste);
            w.Liste_Objet.Remove(w.Dim_Liste);
            w.Dim_Liste -= 1;
            auto innermost = composed({ box }, { 2 }, 4);
            auto inner = composed({ text, innermost }, { 0, 3 }, 8);
            auto tick = fait<Objet_Line>();
            points(*tick, { 5, 5 }, { -3, 3 });
            auto o = composed({ tick, inner }, { 2, 1 }, 16);
            points(*o, { 30, 250 }, { 300, 290 });
            trait(*o, 0.5);
            groupes(*o, { 7 });
            return vk::Ref<Objet_Dessin>(o);
        } },
};

// The undo values of an object, one column after the other, for comparison.
inline QStringList valeursUndo(Objet_Dessin& o)
{
    auto data = std::make_shared<Undo_Data>();
    o.WriteUndo(data);
    QStringList values;
    for (int64_t v : data->UD_TabInteger)
        values << QStringLiteral("I%1").arg(v);
    for (double v : data->UD_TabDouble)
        values << QStringLiteral("D") + vk::Str(v);
    for (bool v : data->UD_TabBoolean)
        values << QStringLiteral("B%1").arg(v);
    for (const QString& v : data->UD_TabString)
        values << QStringLiteral("S") + v;
    for (const auto& picture : data->UD_TabPicture) {
        const QImage pixels = picture ? picture->image().convertToFormat(QImage::Format_ARGB32) : QImage();
        values << QStringLiteral("P%1x%2 %3")
                      .arg(pixels.width())
                      .arg(pixels.height())
                      .arg(qChecksum(QByteArrayView(pixels.constBits(), pixels.sizeInBytes())));
    }
    return values;
}

} // namespace everykind
