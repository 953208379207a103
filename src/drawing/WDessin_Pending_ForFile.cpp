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

void WDessin::Update_Menus_Font() { }



// PENDING (object record reader): the one-line records of files older than version 2.1.
void WDessin::Text_To_Object(const QString&, int64_t, double)
{
    throw vk::UnsupportedOperationException(
        QStringLiteral("Records of files older than 2.1 cannot be read yet"));
}
