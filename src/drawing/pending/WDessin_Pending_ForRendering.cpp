// PENDING: stand-in bodies of members that scene rendering, zoom and stored views call and whose
// own subsystems are not built yet. Each does the least the callers need and names the topic
// that replaces it. The window's event handlers among them still report to the handler hook
// (WDessin_Pending_Handlers.h) first, as the other stand-in handlers do.

#include "drawing/WDessin.h"

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/base/Timer.h"

#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

