#pragma once

// PENDING (command line and keyboard): a stand-in for the command-line window, until the window
// itself is built (its command set and form mode). It has what the Window menu's command reads;
// the life of the window is that of every stand-in window (Pending_Window_Machinery.h). The
// command line replaces this header.

#include "dialogs/pending/Pending_Window_Machinery.h"

// The command-line window, made on first use; its close box only hides it.
class Command_Line_Fenetre : public ToolOption_Window_Pending<Command_Line_Fenetre> {
public:
    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    bool Visible = false;
};
