#pragma once

// What the fuzzing harnesses share: the program's surroundings, set up once by
// LLVMFuzzerInitialize (Qt on the offscreen platform, a private home folder, the application
// object with its menu bar, default settings and the tools palette), one hidden drawing window
// for the whole run, and a drawing file read and saved as the user reads and saves one. The
// saves go to a folder in memory where the system has one.
//
// Nothing here is part of the program: the harnesses only drive its public operations.

#include "platform/base/Ref.h"

#include <QByteArray>
#include <QStringList>
#include <QString>

class Vorkanda;
class WDessin;

namespace vkfuzz {

// The outcome of one reading.
struct Lecture {
    vk::Ref<WDessin> fenetre; // the run's hidden drawing (Dessin_Vide), which stays
    bool complete = false; // the reader said the file was read
    bool liee = false; // the window is bound to the file (a whole drawing, not a model)
    int signalements = 0; // errors handed to the error logger, or told in a message
    QStringList messages; // the texts of the messages told
    int bips = 0; // beeps: a cut file, a missing picture
};

// Reads the bytes, from memory, as the file of that name in the run's folder, into the run's
// hidden drawing window, emptied first, through the reader File > Open reads a file with into
// its new window (progress window and finishing step included).
Lecture Lit(const QByteArray& bytes, const QString& name);

// Imports the bytes as a property-list file of that name into the run's hidden drawing window,
// emptied first, through the import's own parse and build of the drawing, as File > Open
// imports one into its new window; complete when a drawing was built. A failure is reported as
// File > Open reports it.
Lecture Importe(const QByteArray& bytes, const QString& name);

// Saves the window's drawing under that name in the run's folder as File > Save as does, and
// gives the file's bytes; empty when the save reported a failure.
QByteArray Sauve(WDessin& window, const QString& name);

// The path of a file of that name in the run's folder (in memory where the system has one).
QString Chemin(const QString& name);

// The run's application object, made once with its menus.
Vorkanda& Programme();

// Ends a reading: what it made goes, the hidden drawing stays.
void Libere(Lecture& lecture);

// One hidden drawing window for the whole run, made at the first call, emptied at each: no object,
// no selection, no group, no undo state, its first layer alone as a new drawing has it, and the
// target of the readers (Module1::Dernier_Dessin). Making and closing a window per input would take
// most of the time of an input.
WDessin& Dessin_Vide();

// Whether the drawing's object list, layers and selection agree: the layers' runs as
// Runs_Coherents tells them, the selection's count within the objects, the active layer exists.
bool Dessin_Entier(const WDessin& w, bool emptyStarts = true);

// Stops the run on a finding: says what and keeps the bytes that show it beside the artifacts.
[[noreturn]] void Echec(
    const char* what, const QByteArray& input, const QByteArray& first = {}, const QByteArray& second = {});

} // namespace vkfuzz
