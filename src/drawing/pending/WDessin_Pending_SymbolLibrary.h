#pragma once

// PENDING (symbol library): what the symbol library will hold for the drop and the paste of its
// symbols. The symbol library replaces this header.

#include <memory>

class WDessin;

namespace WDessin_Pending {

// PENDING: the hidden drawing window of the open library, whose layers are the symbols; nil while
// no library is open.
inline std::shared_ptr<WDessin> Library_WDessin;

} // namespace WDessin_Pending
