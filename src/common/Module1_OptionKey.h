#pragma once

// The option key of module Module1.

namespace Module1 {

// Whether the Alt (option) key, or else the command key, is held down now: the keyboard's state
// at the moment of the call, not the one recorded with the last event, so that it also holds
// inside a long operation. Many commands and the arc tools change their meaning with it.
bool Is_Option_Key();

} // namespace Module1
