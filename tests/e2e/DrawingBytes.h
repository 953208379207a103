#pragma once

// What a save of a drawing writes, taken without saving it: a save starts the undo history anew,
// and the tests that compare a drawing before and after a command, an undo and a redo must keep
// that history.

#include "drawing/WDessin.h"
#include "platform/files/LineStreams.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

// The window's file writer (a friend of WDessin).
struct WDessinProbe {
    static void write(WDessin& w, vk::LineWriter& stream) { w.Ecrit_Fichier_Dessin(stream, false); }
    static QStringList settings(const WDessin& w) { return w.Lignes_Reglages(); }
};

namespace vktest {

// The bytes of the drawing's file as a save would write it now.
inline QByteArray drawingBytes(WDessin& w)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        vk::LineWriter stream(&buffer);
        WDessinProbe::write(w, stream);
        stream.Commit();
    }
    return buffer.data();
}

} // namespace vktest
