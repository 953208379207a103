#pragma once

// The file-open entry: every document opened from outside (given at start, dropped, chosen in
// File > Open or the recent-files menu) goes through Test_and_Open, which checks it can be read
// and asks when a drawing of the same name is open; Do_OpenFile routes it by its name (a ".plist"
// file goes to the XML property-list import before anything is read of it) and first line;
// Do_OpenVRKDFile opens a drawing or model file in a new window. Each reports its own
// failures and returns normally.

#include "platform/files/FileRef.h"

#include <QString>

class WDessin;

namespace Module1 {

void Test_and_Open(const vk::FileRef& file);
void Do_OpenFile(const vk::FileRef& file);
void Do_OpenVRKDFile(const vk::FileRef& file);

// A file whose reading would take more memory than the system can still give (the system would
// end the program, with every drawing open in it) is refused in words, naming it `shownName` (its
// own name when empty) with its size, before anything of it is read; the open drawings stay as
// they are. Whether it was refused.
bool RefusedAsTooLarge(const vk::FileRef& file, const QString& shownName = QString());

// Sizes a window just filled from a file to what its drawing needs: each side becomes what
// stands round the canvas, plus the page offset, plus the zoomed page or objects (whichever reach
// further), plus `margin` pixels. A larger window shrinks to it; a smaller one grows to it as far
// as the room left to the drawings allows, and stays inside that room. Never less than the
// window's minimum.
void Ajuste_Au_Dessin(WDessin& window, double margin);

} // namespace Module1
