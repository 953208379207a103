// Bodies that stand in for routines of subsystems not built yet. Each leaves the program in the
// state that the routine's absence gives: built-in values, no scripts, no recent files.

#include "app/Vorkanda_Pending.h"
#include "app/Vorkanda.h"

// PENDING: the user scripts are read with the scripts subsystem; until then the list stays empty.
void Module1::Load_Scripts() { }

// PENDING: the recent-files list comes with the preferences files; until then the Open Recent
// menu stays empty.
void Module1::Charge_OpenRecent() { }

// PENDING: the preferences file is written with the preferences files subsystem; nothing is
// stored until then.
void Vorkanda::Ecrit_Preferences() { }

// PENDING: the built-in resource tables come with the default-tables subsystem; until then the
// tables keep the entries the module globals start with.
void Vorkanda::Init_Defaut() { }

// PENDING: the preferences reader (which also makes and places the palettes and sets their
// Window-menu check marks) comes with the preferences files subsystem; the built-in values stay.
void Vorkanda::Lit_Preferences() { }

// PENDING: written with the preferences files subsystem.
void Vorkanda::Save_OpenRecent() { }

// PENDING: written with the preferences files subsystem.
void Vorkanda::Save_CompositeLines() { }

// PENDING: read with the preferences files subsystem; Tab_ComposedLines keeps its entries.
void Vorkanda::Charge_CompositeLines() { }
