// PENDING: stand-in bodies of drawing-window members that saving and opening drawing files call
// and whose own subsystems are not built yet. Each says which subsystem owns it; the owner
// replaces the body and this file goes.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"

#include "model/Layer.h"
#include "model/Objet_Line.h"
#include "model/TArrow.h"
#include "model/Undo_Data.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/LineStreams.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <cmath>

namespace {

int64_t Entier_Lu(const QString& text)
{
    const double value = vk::Val(text);
    return std::isfinite(value) && std::abs(value) < 1e15 ? static_cast<int64_t>(std::trunc(value)) : 0;
}

} // namespace

// PENDING (undo, redo and object clipboard): a snapshot that holds nothing of the drawing yet;
// it marks the drawing modified and empties the redo stack as the real one does.
std::shared_ptr<Undo_Data> WDessin::Enregistre_Undo(bool clearRedo)
{
    if (!Fl_Fichiermodifie)
        Marque_Modification();
    if (clearRedo)
        Array_RedoData.RemoveAll();
    return std::make_shared<Undo_Data>();
}

// PENDING (undo, redo and object clipboard): both stacks emptied, one base snapshot, unmodified.
void WDessin::Reset_UndoData()
{
    Array_RedoData.RemoveAll();
    Array_UndoData.RemoveAll();
    Fl_Fichiermodifie = true;
    Array_UndoData.Append(Enregistre_Undo(true));
    Set_Fichiermodifie(false);
}

void WDessin::Update_Menu_Views() { }
void WDessin::update_BZoom() { }
void WDessin::Update_Menus_Font() { }



// PENDING (object record reader): the one-line records of files older than version 2.1.
void WDessin::Text_To_Object(const QString&, int64_t, double)
{
    throw vk::UnsupportedOperationException(
        QStringLiteral("Records of files older than 2.1 cannot be read yet"));
}

// PENDING (command line and keyboard): no construction open, no second click awaited, no action
// of a canvas press still open.
bool WDessin::No_action_en_cours()
{
    return !(Fl_Arc || Fl_CoteM || Fl_CoteS || Fl_Polygone) && !(Fl_ClicClicLocal && MMouseDown == 1)
        && !Module1::Fl_Action_En_Cours;
}

// PENDING (scene rendering): white, then the objects of the visible layers in layer order, with
// the view offsets and zoom; no grid, page breaks or culling yet.
void WDessin::Dessine_Liste_Objet(vk::Graphics& g)
{
    g.SetDrawingColor(vk::Color(255, 255, 255));
    g.FillRectangle(0, 0, g.Width(), g.Height());
    for (const auto& layer : Tab_Layers) {
        if (!layer->Fl_Visible)
            continue;
        const int64_t last = std::min(layer->first_object + layer->nombre_object - 1, Dim_Liste);
        for (int64_t i = std::max<int64_t>(layer->first_object, 1); i <= last; ++i)
            Liste_Objet(i)->Dessine(g, static_cast<int64_t>(std::lround(deltax)),
                static_cast<int64_t>(std::lround(deltay)), Coef_Zoom, true);
    }
}
