// Bodies that stand in for routines of subsystems not built yet. Each leaves the program in the
// state that the routine's absence gives: built-in values, no scripts, no recent files.

#include "app/pending/Vorkanda_Pending.h"
#include "app/Vorkanda.h"

// PENDING: the user scripts are read with the scripts subsystem; until then the list stays empty.
void Module1::Load_Scripts() { }
