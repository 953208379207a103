#pragma once

// PENDING (move-points, rotate and scale windows): what the resize window will leave for the
// rescaling of a dropped symbol. The resize window replaces this header.

namespace WDessin_Pending {

// PENDING: whether a rescaling scales text sizes and arrow heads.
inline bool Scale_Textes = false;
inline bool Scale_Fleches = false;

} // namespace WDessin_Pending
