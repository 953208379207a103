#pragma once

// PENDING: stand-ins for the windows and palettes that the drawing window's event handlers read
// and that are not built yet: the duplicate-and-move window ("Again"), the move-points window,
// the size prompt that asks for a zoom, the origin window and the symbol library palette.
// Each holds what the handlers use of the real window; the life
// of a modal window and the user's part are those of the tool-option windows
// (ToolOption_Window_Pending). The real windows replace this header, one header each.

#include "dialogs/pending/DialogMovePoints_Pending.h"
#include "dialogs/pending/ToolOption_Windows_Pending.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/files/FileRef.h"

#include <QString>

#include <cstdint>

class WDessin;

// The duplicate-and-move window: its "Again" box keeps a circular copy waiting for the next centre.
class DialogMove : public ToolOption_Window_Pending<DialogMove> {
public:
    Pending_CheckBox CheckBox3;
};

// The size prompt; with Fl_FontSize a value below 1 is turned into "1" before OK closes it.
class DialogFontSize : public ToolOption_Window_Pending<DialogFontSize> {
public:
    bool Fl_FontSize = false;
    QString Title;
    Pending_TextField Label1;
    Pending_TextField Label2;
    Pending_TextField EditField1;
    bool isOK = false;
};

// The origin window: the two coordinates in the drawing's unit.
class Dialog_Origin : public ToolOption_Window_Pending<Dialog_Origin> {
public:
    Pending_TextField TextField_x;
    Pending_TextField TextField_y;
    bool isOK = false;
};

// The symbol library palette: "Put at the scale" and the shown symbol's scale. The hidden window
// that holds the library drawing is WDessin_Pending::Library_WDessin, which the drop reads too.
class Pallet_Library : public ToolOption_Window_Pending<Pallet_Library> {
public:
    Pending_CheckBox CheckBox1;
    Pending_TextField Label3;
};
