#pragma once

// The stack user scripts run on. The script engine recurses on the machine's stack for what a
// script may nest without bound through its own built-in routines (a regular expression's
// parentheses, proxies of proxies), with no check of its own; on the thread's ordinary stack a
// few tens of thousands of levels end the program. A script therefore runs on a stack of its
// own, on the same thread (so the drawing's windows and dialogs are reached as always), large
// enough for the deepest regular expression the engine accepts (its patterns are limited to a
// mebibyte, some five hundred thousand nested parentheses). The stack is reserved once; only
// the pages a run touches take memory, and they are handed back after each run. Its end is a
// guard page, so a recursion deeper still stops the program at once rather than writing
// into other memory.

#include <cstddef>
#include <functional>

namespace vk {

// Runs `work` on the script stack and returns when it has finished; an exception it lets out
// comes out here. Called while already on that stack (a script's method that runs another
// script), runs `work` where it is.
void OnScriptStack(const std::function<void()>& work);

// The size of the script stack, in bytes.
std::size_t ScriptStackSize();

} // namespace vk
