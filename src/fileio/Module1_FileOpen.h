#pragma once

// The file-open entry: every document opened from outside (given at start, dropped, chosen in
// File > Open or the recent-files menu) goes through Test_and_Open, which checks it can be read
// and asks when a drawing of the same name is open; Do_OpenFile routes it by its name and first
// line; Do_OpenVRKDFile opens a drawing or model file in a new window. Each reports its own
// failures and returns normally.

#include "platform/files/FileRef.h"

namespace Module1 {

void Test_and_Open(const vk::FileRef& file);
void Do_OpenFile(const vk::FileRef& file);
void Do_OpenVRKDFile(const vk::FileRef& file);

} // namespace Module1
