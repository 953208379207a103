// PENDING: stand-in bodies of members that scene rendering, zoom and stored views call and whose
// own subsystems are not built yet. Each does the least the callers need and names the topic
// that replaces it. The window's event handlers among them still report to the handler hook
// (WDessin_Pending_Handlers.h) first, as the other stand-in handlers do.

#include "drawing/WDessin.h"

#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "model/Layer.h"
#include "model/Objet_Dessin.h"
#include "model/Undo_Data.h"
#include "palettes/Tools_Palette.h"
#include "platform/Canvas.h"
#include "platform/ErrorGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

