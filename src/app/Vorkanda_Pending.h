#pragma once

// PENDING: routines of other subsystems that start-up calls and that are not built yet. Each
// body says what is missing; the subsystem that owns the routine replaces it here.

class Vorkanda_MenuBar;

namespace Module1 {

// PENDING: reads the user's script files into the global script list (user scripts).
void Load_Scripts();

// PENDING: the general file types (DXF, any file, text, image, DWG, PDF) and those of drawings
// and models, kept for the file dialogs (menu bar and file types).
void Init_FileTypes();
void Init_FileTypes_Drawing();

// PENDING: names the items that the application binds (menu bar), where the bar has not.
void Nomme_Articles_Application(Vorkanda_MenuBar& menus);

} // namespace Module1
