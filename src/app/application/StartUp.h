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

// Undoes the start, while the Qt application still exists (main() calls it once the event loop
// has ended): the palettes, the application object made by Create_App with its frame, menu bar
// and event filters, and every window of the program still open go; the front-drawing globals
// and the lists the start filled (fonts, composed-line styles, scripts, recent files) are
// emptied, so that a later start in the same process begins as a new process does.
void Release_App();
