#pragma once

// The tool-option dispatcher of module Module1: a double-click on a tool button opens the option
// window of that tool.

namespace Module1 {

// Opens, modally, the option window of the current tool of the tools palette, then closes it
// (confirmed or not). Most windows write their options themselves; for the regular polygon the
// confirmed values go into the front drawing and for the pencil into Fl_Vectorize. The chamfer
// and fillet windows open with their measure type at least 1, and a type × value of 0 afterwards
// brings back the arrow tool. A tool without options opens nothing. Runs from the tools palette's
// timer; errors reach the caller.
void Do_Tool_Options();

} // namespace Module1
