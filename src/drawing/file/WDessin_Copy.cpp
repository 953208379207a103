// A copy of the drawing as bytes of its file, which leaves the window bound to its file.

#include "drawing/WDessin.h"

#include "platform/files/LineStreams.h"

#include <QTextEdit>

QByteArray WDessin::CopyBytes()
{
    vk::LineWriter stream = vk::LineWriter::inMemory();
    Ecrit_Fichier_Dessin(stream, false);
    return stream.TakeBytes();
}

bool WDessin::TypesText() const
{
    return (EditField1 != nullptr && EditField1->isVisible())
        || (EditField_NoStyled != nullptr && EditField_NoStyled->isVisible());
}
