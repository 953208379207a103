#pragma once

// A user script: its name, the two pictures of its palette button, up to ten prompts with their
// default answers, how it runs (at once, or after the user drags a line or a rectangle in the
// drawing) and its program text. The records of Module1::Tab_Scripts are read from the script
// files of the scripts folder; the script editor is a record too, the one it edits.
//
// Script files are UTF-8 text with line feeds for line ends (files written elsewhere with CR LF
// read the same): 28 header lines of one value each ("VRKD script", "1.00", the name, the two
// picture names, the prompt count, "1"/"0" for run at once, "1"/"0" for a dragged line, ten
// prompts, ten defaults), then the program. The reader goes by the first line alone, so a script
// file may have any name; the editor gives the ones it saves the ending ".js".

#include "platform/base/Array.h"
#include "platform/base/Ref.h"
#include "platform/files/FileRef.h"
#include "platform/ui/Ui.h"

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <cstdint>

class TScript {
public:
    TScript();
    virtual ~TScript() = default;
    // A copy has prompt and default lists of its own.
    TScript(const TScript& other);
    TScript& operator=(const TScript& other);

    // Runs the script in the front drawing: asks its prompts, then runs it at once or arms it for
    // the next drag. Nothing happens without a drawing.
    virtual void ExecuteScript();

    vk::Array<QString> DataInput; // the prompts, 0 to 9
    vk::Array<QString> DefaultInput; // their default answers
    bool FlRunImmediatly = false;
    bool Fl_TLine = false; // a drag hands the script a line (tool -1000), else a rectangle (-2000)
    QString NameIconDown; // file names in the scripts folder
    QString NameIconUp;
    QString NameScript;
    int64_t NumberUserInput = 0; // prompts asked, from prompt 0; kept within 0 to 10
    QString Source;
};

namespace Module1 {

// The folder "Scripts" of the user's Documents/Vorkanda when it exists, else "scripts" beside
// the program (which need not exist).
vk::FileRef Dossier_Scripts();
// The user's scripts folder, Documents/Vorkanda/Scripts, made when it does not exist yet: where a
// script is saved, so that the palette finds it. The folder Dossier_Scripts gives when it cannot
// be made.
vk::FileRef Dossier_Scripts_Fait();
// The entry of that name in the scripts folder; nil unless the name is a plain file name (no
// folder part, not "." or ".."), so that a script file cannot point its pictures elsewhere.
vk::FileRef Fichier_Dossier_Scripts(const QString& name);

// Empties Tab_Scripts and reads every script file of the scripts folder into it, in listing
// order. Entries that are no script, or cannot be read, are passed over; any other failure goes
// to the error logger and keeps what was read before it.
void Load_Scripts();

// The prompt count as the user or a file gives it: the leading number, its fraction dropped,
// within 0 to 10 (a beep, when asked, for a count above 10).
int64_t Nombre_Entrees(const QString& text, bool beepAbove10);

// Reads a script file into the record; false when its first line is not "VRKD script" (the
// record is then unchanged). `rawSource` keeps everything after line 28 as it is, line ends
// included; otherwise the program is its lines joined with CR LF. IOException when the file
// cannot be opened.
bool Lit_Script(const vk::FileRef& file, TScript& script, bool rawSource);
// Writes the record as a script file named `file`, with the file's name as the script's name;
// the earlier file stays whole unless the new one is complete. Line ends inside header values
// become blanks, so that every header value stays on its line. IOException when it fails.
void Ecrit_Script(const vk::FileRef& file, const TScript& script);
// The text of that file, with `name` as the script's name.
QByteArray ScriptFileText(const TScript& script, const QString& name);

// The ending of the script files the editor saves.
inline constexpr QLatin1String kScriptExtension(".js");
// The filters of the editor's Open and Save windows: the script files first, then all files.
QList<vk::FileFilter> ScriptFileFilters();
// The path with the script files' ending when its file name has no ending of its own.
QString WithScriptExtension(const QString& path);
// A script's name as its palette button tells it: without the script files' ending.
QString ShownScriptName(const QString& name);

} // namespace Module1
