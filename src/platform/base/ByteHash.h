#pragma once

// A keyed hash of bytes that runs on the base instruction set (SipHash-1-3, keyed once per run by
// Qt's hash seed, so that QT_HASH_SEED makes it repeatable).
//
// Qt 6.4's own hash of short keys loads them through a 256-bit register and then runs legacy
// vector instructions: on a processor that then has to save or merge the upper register state,
// every lookup in a QHash of texts costs hundreds of cycles, and the arithmetic after it runs
// slower until the state is let go of. Lookups made once per entity of a large file use this one.
// Keyed, it keeps a file's names from being chosen to collide.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vk {

uint64_t HashBytes(const void* data, size_t size);

// For unordered containers of byte strings, looked up by a view without making a string.
struct ByteStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const { return HashBytes(bytes.data(), bytes.size()); }
    size_t operator()(const std::string& bytes) const { return HashBytes(bytes.data(), bytes.size()); }
};

// For unordered containers of texts: the bytes of their UTF-16 code units. Names that a file
// read looks up for each of its entities (layers, line types, blocks) are kept in these, never
// in a QHash or QSet of texts.
struct TextHash {
    size_t operator()(const QString& text) const
    {
        return HashBytes(text.constData(), static_cast<size_t>(text.size()) * sizeof(QChar));
    }
};

template <class Value> using TextMap = std::unordered_map<QString, Value, TextHash>;
using TextSet = std::unordered_set<QString, TextHash>;

} // namespace vk
