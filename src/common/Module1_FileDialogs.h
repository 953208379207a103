#pragma once

// The one road of every file and folder dialog of the program (open, save as, import, export,
// pictures, scripts, PDF, conversions). A dialog starts in the folder that suits it:
//   1. a folder of its own where the dialog has one (the scripts folder, the library's root, the
//      folder of the DXF file whose reference is missing);
//   2. else the folder of the front drawing's file;
//   3. else the folder last used in a dialog or opened from (Dernier_Dossier);
//   4. else the user's documents folder, or the home folder when there is no documents folder.
// A folder that no longer exists is passed over. So a dialog never starts in the folder the
// program happened to be started from. A file or folder chosen becomes Dernier_Dossier's (but in a
// dialog that has a folder of its own, even one not made yet: the scripts and the library are not
// drawings), and while a dialog is up the palettes do not take the focus.

#include "platform/files/FileRef.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QString>

namespace Module1 {

// The folder a file dialog starts in, by the order above.
vk::FileRef Dossier_Dialogue(const vk::FileRef& own = {});

// The open dialog: the file chosen (absolute path), empty when the user cancels.
QString Choisit_Fichier(
    const QString& title, const QList<vk::FileFilter>& filters, const vk::FileRef& own = {});

// The save dialog, offering `name` in the start folder; a `name` that is an absolute path (the
// drawing's own file on Save As) is offered as it is. The path chosen, empty when cancelled.
QString Choisit_Destination(const QString& title, const QString& name, const QList<vk::FileFilter>& filters,
    const vk::FileRef& own = {});

// The save dialog of an export, as Choisit_Destination: a name typed with one of the endings of
// `filters` keeps it, whatever type the dialog shows; one typed without ("plan", "plan.") takes
// the first ending of the type chosen in the dialog ("plan.jpg" for JPEG), as the drawing's own
// save takes ".vrkd". The dialog asked about replacing the name typed only, so a
// file under the longer name is replaced only once the user says so. Empty when the user
// cancels either.
QString ChooseExportDestination(
    const QString& title, const QString& name, const QList<vk::FileFilter>& filters);

// The path a dialog gave without its ending, with `ending` ("pdf") added: "plan" and "plan."
// become "plan.pdf". The dialog asked about replacing the name typed only: a file or anything else
// that stands at the longer name is replaced only once the user says so, and the answer is empty
// when the user does not.
QString WithEnding(const QString& path, const QString& ending);

// The name an export of a drawing proposes: the drawing file's name with `extension` (".dxf",
// ".png") in place of ".vrkd", or "Untitled" and the extension for a drawing never saved.
QString ExportName(const vk::FileRef& drawingFile, const QString& extension);

// The folder dialog: the folder chosen, empty when cancelled.
QString Choisit_Dossier(const QString& title, const vk::FileRef& own = {});

} // namespace Module1
