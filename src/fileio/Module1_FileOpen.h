#pragma once

// The file-open entry: every document opened from outside (given at start, dropped, chosen in
// File > Open or the recent-files menu) goes through Test_and_Open, which checks it can be read
// and asks when a drawing of the same name is open; Do_OpenFile routes it by its name (a ".plist"
// file goes to the XML property-list import before anything is read of it) and first line;
// Do_OpenVRKDFile opens a drawing or model file in a new window. Each reports its own
// failures and returns normally.

#include "platform/files/FileRef.h"

class WDessin;

namespace Module1 {

void Test_and_Open(const vk::FileRef& file);
void Do_OpenFile(const vk::FileRef& file);
void Do_OpenVRKDFile(const vk::FileRef& file);

// Shrinks a window just filled from a file to what its drawing needs: each side becomes the
// page offset plus the zoomed drawing extent plus `margin` pixels when it was larger, and never
// less than the window's minimum. A window already smaller keeps its size.
void Ajuste_Au_Dessin(WDessin& window, double margin);

} // namespace Module1
