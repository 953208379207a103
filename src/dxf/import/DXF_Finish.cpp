// The last step of a DXF import, once the main file and its external references are read: the
// drawing holds the objects in reading order at the file's coordinates (divided by the import
// scale, y negated) and the layers of the LAYER tables. In this order the step turns the drawing
// by the file's UCS angle (the objects too far out to turn left out and told), finds the objects that lie
// wholly outside the header's extents when asked, moves everything so that the top-left edge of the other
// objects lies 5 units from the origin (the drawing keeps that move, for its exports), sizes the drawing on
// those others with a margin of 5, lets the block definitions and the import's lists go, puts the object list
// in layer order, deletes the empty layers when asked, renumbers the groups layer by layer, refreshes the
// layers window and closes the progress window.
//
// The objects outside the page are not dropped here: many files keep extents that no longer
// cover what they hold, and nothing the option removes may be lost. They stay in the drawing,
// moved with the rest and on their layers (which therefore are not empty), listed in
// DXF_OutsidePage; the driver takes them out as the first undoable change of the shown drawing, so
// that one Edit > Undo brings them all back. The import then ends with one message
// (DXF_Closing_Message) that says, each on a line of its own, how many objects went as outside the
// page, how many empty layers were deleted, how many hatches draw as solid fills at the scale chosen
// (with the scale the file was drawn at, when it records another), the kinds of entity not read
// and the problems met.

#include "dxf/import/DXFReading.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "dxf/import/sections/DXF_TextStyles.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/arcs/Objet_Arc.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/styles/THachure.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace DXF_Module {

namespace {

void Etiquette1(const QString& text)
{
    DXFReading::Montre(DXFReading::Instance().Label1, text);
}

void Etiquette2(const QString& text)
{
    DXFReading::Montre(DXFReading::Instance().Label2, text);
}

// A size as the whole number of the drawing: cut toward zero, within what a drawing size holds.
int64_t Taille_Dessin(double value)
{
    if (!std::isfinite(value))
        return 5;
    return int64_t(std::trunc(std::clamp(value, 0.0, 1e15)));
}

// The kind is told by its type code, which only that kind answers: the finish moves every object.
void Deplace_Objet(Objet_Dessin& object, double dx, double dy)
{
    const int64_t kind = object.Return_type();
    if (kind == Code_Objet::Arc) {
        object.LPointsX(0) += dx;
        object.LPointsY(0) += dy;
    } else if (kind == Code_Objet::Texture) {
        auto* texture = static_cast<Objet_Texture*>(&object);
        for (int64_t k = 0; k <= texture->Tabx.LastIndex(); ++k) {
            texture->Tabx(k) += dx;
            texture->Taby(k) += dy;
        }
    } else {
        // A Bezier curve's points are samples of its control entries, which move with them.
        if (kind == Code_Objet::Bezier) {
            auto* bezier = static_cast<Objet_Bezier*>(&object);
            for (int64_t k = 0; k <= bezier->mPtsX.LastIndex(); ++k) {
                bezier->mPtsX(k) += dx;
                bezier->mPtsY(k) += dy;
            }
        }
        for (int64_t i = 0; i <= object.LPointsX.LastIndex(); ++i) {
            object.LPointsX(i) += dx;
            object.LPointsY(i) += dy;
        }
    }
    object.Min_Max();
}

// Takes out, in their order, the objects whose bounds (computed again) reach past `limit` either
// way or lie beyond the range of numbers, each told in the closing message: such an object could
// be neither drawn nor saved, and one far out would take every other object past the range with it
// in a turn.
void Retire_Hors_Limites(WDessin& drawing, double limit)
{
    const auto within = [limit](double v) { return std::abs(v) <= limit; };
    int64_t kept = 0;
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
        Objet_Dessin& object = *drawing.Liste_Objet(i);
        object.Min_Max();
        if (within(object.Min_x) && within(object.Min_y) && within(object.Max_x) && within(object.Max_y)) {
            if (++kept != i)
                drawing.Liste_Objet(kept) = std::move(drawing.Liste_Objet(i));
            continue;
        }
        DXF_Note_Problem(Translation::dc_DxfObjectOutOfRange());
    }
    drawing.Liste_Objet.ResizeTo(kept);
    drawing.Dim_Liste = kept;
}

// Recomputes every bounding box, taking out the objects whose bounds are not numbers (a text too
// large to be measured where it turns), and, when the extents are a proper rectangle and the
// option asks for it, finds the objects lying wholly outside (an object touching an edge, or
// partly inside, stays); they go into DXF_OutsidePage. The least x and y are those of the others.
// For each index of the list, whether its object lies outside.
std::vector<bool> Hors_Page(WDessin& drawing)
{
    Retire_Hors_Limites(drawing, std::numeric_limits<double>::max());
    const bool active = Fl_DXF_InsideExtents && DXF_ExtMinX < DXF_ExtMaxX && DXF_ExtMaxY < DXF_ExtMinY;
    std::vector<bool> outside(size_t(std::max<int64_t>(drawing.Dim_Liste, 0) + 1), false);
    DXF_MinX = std::numeric_limits<double>::infinity();
    DXF_MinY = std::numeric_limits<double>::infinity();
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
        const std::shared_ptr<Objet_Dessin>& object = drawing.Liste_Objet(i);
        if (active
            && (object->Max_x < DXF_ExtMinX || object->Min_x > DXF_ExtMaxX || object->Max_y < DXF_ExtMaxY
                || object->Min_y > DXF_ExtMinY)) {
            outside[size_t(i)] = true;
            DXF_OutsidePage.push_back(object);
            continue;
        }
        DXF_MinX = std::min(DXF_MinX, object->Min_x);
        DXF_MinY = std::min(DXF_MinY, object->Min_y);
    }
    if (!std::isfinite(DXF_MinX))
        DXF_MinX = 0;
    if (!std::isfinite(DXF_MinY))
        DXF_MinY = 0;
    return outside;
}

// The deletion of the empty layers keeps the first one of a drawing with no object. The file's
// layer "0", which the format holds in every file, is no layer of the producer's own when the
// file has others: an empty drawing keeps its own layer, and "0" goes first. Returns 1 when it
// went.
int64_t dropFormatsOwnLayerOfEmptyDrawing(WDessin& drawing)
{
    if (drawing.Dim_Liste != 0 || drawing.Tab_Layers.Count() < 2)
        return 0;
    int64_t zero = -1;
    for (int64_t k = 0; k <= drawing.Tab_Layers.LastIndex() && zero < 0; ++k)
        if (drawing.Tab_Layers(k)->NameLayer == QLatin1String("0"))
            zero = k;
    if (zero < 0)
        return 0;
    if (zero == drawing.Actif_Layer) {
        const int64_t other = zero == 0 ? 1 : 0;
        drawing.Tab_Layers(zero)->Fl_Actif = false;
        drawing.Tab_Layers(other)->Fl_Actif = true;
        drawing.Actif_Layer = other;
    }
    return drawing.Delete_Layer(zero, false) ? 1 : 0;
}
} // namespace

void DXF_Message(const QString& text, vk::MessageIcon icon)
{
    vk::MessageDialog message;
    message.Icon = icon;
    message.Message = text;
    vk::ui().showMessage(message);
}

void Empty_DXF_Lists()
{
    for (int64_t b = 0; b <= DXF_Blocks.LastIndex(); ++b) {
        DXF_Block& block = *DXF_Blocks(b);
        for (int64_t i = 0; i <= block.LObjet.LastIndex(); ++i) {
            block.LObjet(i)->LPointsX.ResizeTo(-1);
            block.LObjet(i)->LPointsY.ResizeTo(-1);
        }
        block.LObjet.ResizeTo(-1);
    }
    DXF_Blocks.ResizeTo(-1);
    DXF_DimStyles.ResizeTo(-1);
    DXF_LTypes.ResizeTo(-1);
    DXF_LTypeNames.ResizeTo(-1);
    DXF_LayerLTypeNames.ResizeTo(-1);
    DXF_XRefs.ResizeTo(-1);
    DXF_NbLayers = 0;
    Forget_DXF_Indexes();
    DXF_Forget_Text_Styles();
}

void End_Read_DXF_File()
{
    DXF_OutsidePage.clear();
    DXF_LayersDeleted = 0;
    try {
        WDessin& drawing = *Module1::Dernier_Dessin;
        // A direction (0, 0) gives no angle at all: nothing turns then.
        if (std::isfinite(DXF_UCSAngle) && DXF_UCSAngle != 0) {
            Etiquette1(QStringLiteral("UCS"));
            Retire_Hors_Limites(drawing, DXF_Farthest_Coordinate);
            drawing.DoRotateAll(DXF_UCSAngle);
        }
        Etiquette1(QString());
        Etiquette2(Translation::dc_MDrawingSize());

        // An empty drawing has no bounds to take; its least x and y stay as the reading left them.
        const std::vector<bool> outside = drawing.Dim_Liste > 0 ? Hors_Page(drawing) : std::vector<bool>();

        // Every object moves, those outside the page too: an undo of their removal puts them
        // back where they lay beside the others. The size is that of the page's objects.
        DXF_MinX -= 5;
        DXF_MinY -= 5;
        // The drawing keeps where the file's coordinates lay, which its exports give back.
        drawing.mFilePlacement.placed = true;
        drawing.mFilePlacement.originX = DXF_MinX;
        drawing.mFilePlacement.originY = DXF_MinY;
        DXF_LimMaxX = 0;
        DXF_LimMaxY = 0;
        for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
            Objet_Dessin& object = *drawing.Liste_Objet(i);
            Deplace_Objet(object, -DXF_MinX, -DXF_MinY);
            if (outside[size_t(i)])
                continue;
            DXF_LimMaxX = std::max(DXF_LimMaxX, object.Max_x);
            DXF_LimMaxY = std::max(DXF_LimMaxY, object.Max_y);
        }
        DXF_LimMaxX += 5;
        DXF_LimMaxY += 5;
        drawing.Largeur_Dessin_initiale = Taille_Dessin(DXF_LimMaxX);
        drawing.Hauteur_Dessin_initiale = Taille_Dessin(DXF_LimMaxY);
        drawing.UpDate_Dim_Dessin();

        Empty_DXF_Lists();

        if (drawing.Tab_Layers.LastIndex() > 0) {
            Etiquette2(Translation::dc_hierarchisation());
            drawing.Ordonne_Liste();
            Etiquette2(QString());
        } else {
            drawing.Tab_Layers(0)->first_object = 1;
            drawing.Tab_Layers(0)->nombre_object = drawing.Dim_Liste;
        }

        if (Fl_DXF_DelEmptyLayers)
            DXF_LayersDeleted
                = dropFormatsOwnLayerOfEmptyDrawing(drawing) + drawing.Delete_Layers_Without_Object();
        drawing.Renum_Decompos_Groupe();

        if (DXFReading::Existe())
            DXFReading::Instance().Close();
    }
    VK_CATCH("DXF_Module:End_Read_DXF_File")
}

int64_t DXF_Solid_Hatches(const WDessin& drawing)
{
    const double zoom = drawing.Coef_Zoom;
    const bool zoomedWidths = drawing.w_Data_Prefs->fl_zoom_lineWidth;
    int64_t solid = 0;
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
        const Objet_Dessin& object = *drawing.Liste_Objet(i);
        if (!object.A_Des_Rares() || !object.Rares().mType_Hatch)
            continue;
        const THachure& hatch = *object.Rares().mType_Hatch;
        const double scale = object.Rares().textureScale * zoom;
        const double width = object.Rares().ep_Hatch;
        // A line is drawn a pixel wide at the least.
        const double line = std::max(1.0, zoomedWidths ? width * zoom : width);
        // A family's lines lie its two spacings apart in turn; it fills its shape when even the
        // wider gap between two of its lines is less than a pixel.
        const auto fills = [&](double first, double second) {
            return first > 0 && std::max(first, second) * scale - line < 1;
        };
        if (fills(hatch.Space1, hatch.Space2) || fills(hatch.Space3, hatch.Space4))
            ++solid;
    }
    return solid;
}

void DXF_Closing_Message(int64_t removed, int64_t solidHatches)
{
    // A count in a sentence of its own: the text for one, or the one for several with the number.
    const auto counted = [](int64_t count, const QString& one, const QString& several) {
        return count == 1 ? one : several.arg(count);
    };
    QStringList lines;
    if (removed > 0)
        lines.append(
            counted(removed, Translation::dc_Object_Out_Removed(), Translation::dc_Objects_Out_Removed()));
    if (DXF_LayersDeleted > 0)
        lines.append(counted(DXF_LayersDeleted, Translation::dc_Empty_Layer_Deleted(),
            Translation::dc_Empty_Layers_Deleted()));
    DXF_LayersDeleted = 0;
    if (solidHatches > 0) {
        const QString chosen = vk::DisplayStr(DXF_LayerScale, QLocale());
        QString told = solidHatches == 1 ? Translation::dc_HatchDrawsSolid().arg(chosen)
                                         : Translation::dc_HatchesDrawSolid().arg(solidHatches).arg(chosen);
        if (DXF_RecordedScale > 0 && DXF_RecordedScale != DXF_LayerScale)
            told += Translation::dc_FileDrawnAtScale().arg(vk::DisplayStr(DXF_RecordedScale, QLocale()));
        lines.append(told);
    }
    lines.append(DXF_Take_Problems());
    if (!lines.isEmpty())
        DXF_Message(lines.join(QLatin1Char('\n')));
}

} // namespace DXF_Module
