#pragma once

// The text that another program holds on the system clipboard, read from its start, and whole
// only when its start asks for it.
//
// On X11 a program that asks for the clipboard's text through Qt gets all of it from the program
// that copied it: for a text of many megabytes that is tens of milliseconds and as many megabytes
// again each time it changed. Here the text is asked for on a connection of its own to the X
// server, and its first bytes are read; the rest is read only when the caller wants the whole
// text. A text sent in pieces (the protocol's INCR transfer, for long texts) that is not wanted
// whole has its other pieces let pass on a thread of their own, unread, so that its owner ends the
// transfer as the protocol has it and serves the next program that asks (some owners, xclip among
// them, serve one transfer at a time).

#include <QString>
#include <QtGlobal>

#include <functional>

namespace vk {

struct ClipboardText {
    enum class Outcome {
        // `text` holds the text's start, or the whole text when `whole`.
        Read,
        // The text could not be read this way (no X11 display, no UTF-8 text offered, the
        // connection failed): the whole text is to be asked of Qt.
        CannotTell,
        // The clipboard's owner did not answer in time: Qt would wait for it as long.
        NoAnswer,
    };
    Outcome outcome = Outcome::CannotTell;
    QString text;
    bool whole = false;
};

// The clipboard's UTF-8 text from the X server that the DISPLAY variable names: its first `bytes`
// bytes (a character cut at their end left out), or the whole text when it is no longer or when
// `wantsWhole` takes that start.
ClipboardText ReadClipboardText(qsizetype bytes, const std::function<bool(const QString& start)>& wantsWhole);

} // namespace vk
