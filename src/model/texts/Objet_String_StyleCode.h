#pragma once

// The text style code of a text (Option1): 2 for bold, 3 for italic and 4 for underline, added,
// so 0, 2, 3, 4, 5, 6, 7 and 9 are the codes in use; any other value (1, 8, negative, above 9)
// carries no style. It is a weighted sum, not a bit mask: bold with italic is 5. The alignment
// code (Option2): 0 left, 1 centre, 2 right; any other value the default alignment.

#include "platform/text/StyledText.h"

#include <cstdint>

namespace Code_Style {

inline bool Gras(int64_t code)
{
    return code == 2 || code == 5 || code == 6 || code == 9;
}

inline bool Italique(int64_t code)
{
    return code == 3 || code == 5 || code == 7 || code == 9;
}

inline bool Souligne(int64_t code)
{
    return code == 4 || code == 6 || code == 7 || code == 9;
}

inline int64_t Code(bool bold, bool italic, bool underline)
{
    return (bold ? 2 : 0) + (italic ? 3 : 0) + (underline ? 4 : 0);
}

inline vk::TextAlignment Alignement(int64_t code)
{
    switch (code) {
    case 0:
        return vk::TextAlignment::Left;
    case 1:
        return vk::TextAlignment::Center;
    case 2:
        return vk::TextAlignment::Right;
    default:
        return vk::TextAlignment::Default;
    }
}

} // namespace Code_Style
