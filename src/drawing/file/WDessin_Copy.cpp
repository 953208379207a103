// A copy of the drawing in a file of its own, which leaves the window bound to its file.

#include "drawing/WDessin.h"

#include "platform/files/FileRef.h"
#include "platform/files/LineStreams.h"

void WDessin::Ecrit_Copie(const vk::FileRef& file)
{
    Termine_Edition_Texte();
    vk::LineWriter stream = vk::LineWriter::createFile(file.NativePath());
    Ecrit_Fichier_Dessin(stream, false);
    stream.Commit();
}
