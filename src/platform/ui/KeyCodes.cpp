// The raw key codes: the virtual key codes of a US keyboard. Characters typed
// with Shift share the code of their unshifted key, so a key released after Shift changed
// what it types is still the key that was pressed.

#include "platform/ui/KeyboardState.h"

#include <span>
#include <utility>

namespace vk {

namespace {

using KeyCode = std::pair<int, int>; // Qt key, raw code

// Consulted only for events that carry the keypad modifier, since these keys share their Qt key
// with the main block but have codes of their own: Key_1 is 0x53 here and 0x12 in kKeys. Period
// and Comma both give 0x41, so the decimal key has one code whichever of the two it types. The
// digits' codes skip 0x5A between 7 and 8, so they can't be computed from the digit.
constexpr KeyCode kKeypadKeys[] = { { Qt::Key_0, 0x52 }, { Qt::Key_1, 0x53 }, { Qt::Key_2, 0x54 },
    { Qt::Key_3, 0x55 }, { Qt::Key_4, 0x56 }, { Qt::Key_5, 0x57 }, { Qt::Key_6, 0x58 }, { Qt::Key_7, 0x59 },
    { Qt::Key_8, 0x5B }, { Qt::Key_9, 0x5C }, { Qt::Key_Period, 0x41 }, { Qt::Key_Comma, 0x41 },
    { Qt::Key_Asterisk, 0x43 }, { Qt::Key_Plus, 0x45 }, { Qt::Key_Clear, 0x47 }, { Qt::Key_Slash, 0x4B },
    { Qt::Key_Enter, 0x4C }, { Qt::Key_Minus, 0x4E }, { Qt::Key_Equal, 0x51 } };

// Several Qt keys may share a code, but each Qt key stands here once, so the order of the rows
// doesn't affect the result. Key_Meta has no row: a press of it shows in the tracked modifiers but
// not among the raw keys held down.
constexpr KeyCode kKeys[] = {
    // letters
    { Qt::Key_A, 0x00 }, { Qt::Key_S, 0x01 }, { Qt::Key_D, 0x02 }, { Qt::Key_F, 0x03 }, { Qt::Key_H, 0x04 },
    { Qt::Key_G, 0x05 }, { Qt::Key_Z, 0x06 }, { Qt::Key_X, 0x07 }, { Qt::Key_C, 0x08 }, { Qt::Key_V, 0x09 },
    { Qt::Key_B, 0x0B }, { Qt::Key_Q, 0x0C }, { Qt::Key_W, 0x0D }, { Qt::Key_E, 0x0E }, { Qt::Key_R, 0x0F },
    { Qt::Key_Y, 0x10 }, { Qt::Key_T, 0x11 }, { Qt::Key_O, 0x1F }, { Qt::Key_U, 0x20 }, { Qt::Key_I, 0x22 },
    { Qt::Key_P, 0x23 }, { Qt::Key_L, 0x25 }, { Qt::Key_J, 0x26 }, { Qt::Key_K, 0x28 }, { Qt::Key_N, 0x2D },
    { Qt::Key_M, 0x2E },
    // digits and the characters Shift gives on their keys
    { Qt::Key_1, 0x12 }, { Qt::Key_Exclam, 0x12 }, { Qt::Key_2, 0x13 }, { Qt::Key_At, 0x13 },
    { Qt::Key_3, 0x14 }, { Qt::Key_NumberSign, 0x14 }, { Qt::Key_4, 0x15 }, { Qt::Key_Dollar, 0x15 },
    { Qt::Key_6, 0x16 }, { Qt::Key_AsciiCircum, 0x16 }, { Qt::Key_5, 0x17 }, { Qt::Key_Percent, 0x17 },
    { Qt::Key_9, 0x19 }, { Qt::Key_ParenLeft, 0x19 }, { Qt::Key_7, 0x1A }, { Qt::Key_Ampersand, 0x1A },
    { Qt::Key_8, 0x1C }, { Qt::Key_Asterisk, 0x1C }, { Qt::Key_0, 0x1D }, { Qt::Key_ParenRight, 0x1D },
    // punctuation
    { Qt::Key_Equal, 0x18 }, { Qt::Key_Plus, 0x18 }, { Qt::Key_Minus, 0x1B }, { Qt::Key_Underscore, 0x1B },
    { Qt::Key_BracketRight, 0x1E }, { Qt::Key_BraceRight, 0x1E }, { Qt::Key_BracketLeft, 0x21 },
    { Qt::Key_BraceLeft, 0x21 }, { Qt::Key_Apostrophe, 0x27 }, { Qt::Key_QuoteDbl, 0x27 },
    { Qt::Key_Semicolon, 0x29 }, { Qt::Key_Colon, 0x29 }, { Qt::Key_Backslash, 0x2A }, { Qt::Key_Bar, 0x2A },
    { Qt::Key_Comma, 0x2B }, { Qt::Key_Less, 0x2B }, { Qt::Key_Slash, 0x2C }, { Qt::Key_Question, 0x2C },
    { Qt::Key_Period, 0x2F }, { Qt::Key_Greater, 0x2F }, { Qt::Key_QuoteLeft, 0x32 },
    { Qt::Key_AsciiTilde, 0x32 },
    // editing and navigation
    { Qt::Key_Return, 0x24 }, { Qt::Key_Enter, 0x4C }, { Qt::Key_Tab, 0x30 }, { Qt::Key_Backtab, 0x30 },
    { Qt::Key_Space, 0x31 }, { Qt::Key_Backspace, 0x33 }, { Qt::Key_Escape, 0x35 },
    { Qt::Key_CapsLock, 0x39 }, { Qt::Key_Insert, 0x72 }, { Qt::Key_Help, 0x72 }, { Qt::Key_Home, 0x73 },
    { Qt::Key_PageUp, 0x74 }, { Qt::Key_Delete, 0x75 }, { Qt::Key_End, 0x77 }, { Qt::Key_PageDown, 0x79 },
    { Qt::Key_Left, 0x7B }, { Qt::Key_Right, 0x7C }, { Qt::Key_Down, 0x7D }, { Qt::Key_Up, 0x7E },
    // function keys
    { Qt::Key_F1, 0x7A }, { Qt::Key_F2, 0x78 }, { Qt::Key_F3, 0x63 }, { Qt::Key_F4, 0x76 },
    { Qt::Key_F5, 0x60 }, { Qt::Key_F6, 0x61 }, { Qt::Key_F7, 0x62 }, { Qt::Key_F8, 0x64 },
    { Qt::Key_F9, 0x65 }, { Qt::Key_F10, 0x6D }, { Qt::Key_F11, 0x67 }, { Qt::Key_F12, 0x6F },
    { Qt::Key_F13, 0x69 }, { Qt::Key_F14, 0x6B }, { Qt::Key_F15, 0x71 },
    // modifier keys (left-hand codes; Command is the Ctrl key here)
    { Qt::Key_Shift, 0x38 }, { Qt::Key_Control, 0x3B }, { Qt::Key_Alt, 0x3A }
};

// Returns the code of the first row that matches, or -1 for none. Zero can't stand for "not
// found", as 0x00 is the code of the A key.
int lookUp(std::span<const KeyCode> table, int qtKey)
{
    for (const auto& [key, code] : table) {
        if (key == qtKey)
            return code;
    }
    return -1;
}

} // namespace

// A release whose press left no scan code on record is looked up here again, so both lookups must
// agree even if Shift changed in between: Key_Exclam at the press and Key_1 at the release both
// give 0x12. Of the modifiers, only the keypad one affects the result.
int KeyboardState::rawKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        // A miss here isn't final: Key_Left with the keypad modifier has no row in this table and
        // gets 0x7B from kKeys below.
        if (const int code = lookUp(kKeypadKeys, qtKey); code >= 0)
            return code;
    }
    // May be -1, which notePress tests for so that it never enters the set of held keys.
    return lookUp(kKeys, qtKey);
}

} // namespace vk
