#pragma once

// The program's start, from main() up to the event loop: each step raises on failure, and the
// first failure stops the rest, so a half-started program never enters the event loop.
//
//   Run_StartUp: high-resolution and dark-mode support, the image plug-ins, the file types,
//   the application object with its version data and menu bar, then the application's menu
//   handlers, bound by item name.

class Vorkanda;

// Runs the steps above in that order; raises the first error met.
void Run_StartUp();

// The general file types, then those of drawings and models.
void Register_FileTypes();

// Makes the one application object over the running Qt application, sets its version data and
// installs its menu bar in the frame. Raises NilObjectException without a Qt application, and
// when an application object exists already.
void Create_App();

// Registers the application's 28 menu handlers under their items' names.
void Bind_App_MenuHandlers();

// Deletes the application object made by Create_App, while the Qt application still exists
// (main() calls it once the event loop has ended).
void Release_App();
