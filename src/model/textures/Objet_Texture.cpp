// The texture area's data: its copy, its bounding box, its hit test and its four geometric
// transformations, and the making of a shape's held area from pattern lines.

#include "model/textures/Objet_Texture.h"

#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Points.h"
#include "model/styles/TTexture.h"
#include "platform/base/ErrorGuard.h"

#include <memory>

namespace {

// The smallest and largest of the values, scanned from the first one, so that an area lying
// wholly at negative coordinates gets its own extent. Nothing to scan leaves both as they are
// and answers false.
bool Etendue(const vk::Array<double>& values, double& minimum, double& maximum)
{
    if (values.empty())
        return false;
    minimum = maximum = values(0);
    for (int64_t i = 1; i <= values.LastIndex(); ++i) {
        const double v = values(i);
        if (v > maximum)
            maximum = v;
        if (v < minimum)
            minimum = v;
    }
    return true;
}

// Every value mirrored about the axis at `axis`.
void Reflete(vk::Array<double>& values, double axis)
{
    for (double& v : values)
        v = 2.0 * axis - v;
}

} // namespace

int64_t Objet_Texture::Return_type()
{
    return Code_Objet::Texture;
}

QString Objet_Texture::Return_Name()
{
    // A fixed name, the same in every language.
    return QStringLiteral("Texture");
}

void Objet_Texture::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        Objet_Dessin::Constructor(source);
        const auto* area = Source_Du_Genre<Objet_Texture>(source);
        if (!area || area == this)
            return;
        // New arrays, never the source's nor storage this area may share with another holder;
        // the last index of Tabx governs both.
        const int64_t last = area->Tabx.LastIndex();
        Tabx = vk::Array<double>(last);
        Taby = vk::Array<double>(last);
        for (int64_t i = 0; i <= last; ++i) {
            Tabx(i) = area->Tabx(i);
            Taby(i) = area->Taby(i);
        }
    }
    VK_CATCH("Objet_Texture:Constructor")
}

void Objet_Texture::Deplace(double dx, double dy)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        const int64_t last = Tabx.LastIndex();
        for (int64_t i = 0; i <= last; ++i) {
            Tabx(i) += dx;
            Taby(i) += dy;
        }
        LPointsX(0) += dx;
        LPointsX(1) += dx;
        LPointsY(0) += dy;
        LPointsY(1) += dy;
        Max_x += dx;
        Min_x += dx;
        Max_y += dy;
        Min_y += dy;
        Boite_Changee();
    }
    VK_CATCH("Objet_Texture:Deplace")
}

void Objet_Texture::Min_Max()
{
    const Suivi_Boite suivi(*this);
    try {
        Etendue(Tabx, Min_x, Max_x);
        Etendue(Taby, Min_y, Max_y);
        LPointsX(0) = Min_x;
        LPointsY(0) = Min_y;
        LPointsX(1) = Max_x;
        LPointsY(1) = Max_y;
    }
    VK_CATCH("Objet_Texture:Min_Max")
}

// Only the mirrored direction changes, so only its extent is scanned again.
void Objet_Texture::MirrorH(double x)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        Reflete(Tabx, x);
        Etendue(Tabx, Min_x, Max_x);
        LPointsX(0) = Min_x;
        LPointsX(1) = Max_x;
    }
    VK_CATCH("Objet_Texture:MirrorH")
}

void Objet_Texture::MirrorV(double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        Reflete(Taby, y);
        Etendue(Taby, Min_y, Max_y);
        LPointsY(0) = Min_y;
        LPointsY(1) = Max_y;
    }
    VK_CATCH("Objet_Texture:MirrorV")
}

void Objet_Texture::Rotate(double cx, double cy, double angle)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        Geometrie::Tourne_Points(Tabx, Taby, cx, cy, angle);
        Min_Max();
    }
    VK_CATCH("Objet_Texture:DoRotate")
}

// The scale command scales every selected object, locked ones included; the line width belongs
// to the style and stays.
void Objet_Texture::Scale(double factorX, double factorY, bool, bool)
{
    try {
        const int64_t last = Tabx.LastIndex();
        for (int64_t i = 0; i <= last; ++i) {
            Tabx(i) = Tabx(i) * factorX;
            Taby(i) = Taby(i) * factorY;
        }
        Min_Max();
    }
    VK_CATCH("Objet_Texture:Scale")
}

// The widened bounding box first (the base test), then the segments in order: a point hits one lying within
// its widened box and, unless the segment is vertical, strictly nearer than the tolerance to its line.
bool Objet_Texture::Clic_On(double x, double y, double tolerance)
{
    try {
        if (!Objet_Dessin::Clic_On(x, y, tolerance))
            return false;
        for (int64_t i = 0; i + 1 <= Tabx.LastIndex(); i += 2) {
            if (Geometrie::Point_In_Line(x, y, Tabx(i), Taby(i), Tabx(i + 1), Taby(i + 1), tolerance))
                return true;
        }
        return false;
    }
    VK_CATCH("Objet_Texture:Clic_on", false)
}

vk::Ref<Objet_Texture> Nouveau_Motif(const Objet_Dessin& shape, const vk::Array<TLine>& lines)
{
    auto motif = vk::Ref<Objet_Texture>::make();
    motif->Constructor(nullptr);
    // The shape keeps its pattern for itself, in no list: the indexes of boxes, which look for
    // an object made since their last look anywhere in the list, need not look for this one
    // (a drawing's first picture makes the patterns of all its hatched shapes).
    motif->Note_Naissance(Objet_Dessin::Fin_Naissance);
    motif->Ep_Trait = shape.Rares().ep_Hatch;
    motif->Ech_Obj = shape.Ech_Obj;
    motif->Num_Layer = shape.Num_Layer;
    motif->CLine = shape.CLine;
    motif->TrLine = shape.TrLine;
    motif->Rares_Ecrits().hexColorLine = shape.Rares().hexColorLine;
    // Both ends of every segment, the x and the y in one block of their very size.
    const int64_t ends = 2 * lines.Count();
    if (ends == 0)
        return motif;
    vk::Array<double>::MakeTogether(motif->Tabx, motif->Taby, ends - 1, static_cast<size_t>(ends));
    double* x = motif->Tabx.begin();
    double* y = motif->Taby.begin();
    for (const TLine& l : lines) {
        *x++ = l.Pt1X;
        *x++ = l.Pt2X;
        *y++ = l.Pt1Y;
        *y++ = l.Pt2Y;
    }
    return motif;
}
