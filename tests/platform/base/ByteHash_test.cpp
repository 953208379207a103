// The keyed hash of bytes: every byte of every length counts, the length counts, and views
// find the strings an unordered map keeps; a map of texts tells texts apart by every code unit.

#include "platform/base/ByteHash.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <unordered_map>

namespace {

TEST(ByteHash, EveryByteAndTheLengthCount)
{
    for (size_t length = 0; length <= 40; ++length) {
        const std::string base(length, 'a');
        std::set<uint64_t> seen { vk::HashBytes(base.data(), base.size()) };
        for (size_t i = 0; i < length; ++i) {
            std::string changed = base;
            changed[i] = 'b';
            EXPECT_TRUE(seen.insert(vk::HashBytes(changed.data(), changed.size())).second)
                << "length " << length << ", byte " << i;
        }
        // Zero bytes added at the end make another string.
        const std::string longer = base + std::string(1, '\0');
        EXPECT_NE(vk::HashBytes(longer.data(), longer.size()), vk::HashBytes(base.data(), base.size()))
            << length;
        EXPECT_EQ(
            vk::HashBytes(base.data(), base.size()), vk::HashBytes(std::string(base).data(), base.size()));
    }
}

TEST(ByteHash, AViewFindsTheKeptString)
{
    std::unordered_map<std::string, int, vk::ByteStringHash, std::equal_to<>> kept;
    kept.emplace("Layer-12", 12);
    kept.emplace("LAYER-12", 13);
    const char line[] = "Layer-12\r\n";
    const auto found = kept.find(std::string_view(line, 8));
    ASSERT_NE(found, kept.end());
    EXPECT_EQ(found->second, 12);
    EXPECT_EQ(kept.find(std::string_view(line, 7)), kept.end());
}

TEST(ByteHash, ATextMapTellsTextsApartByEveryCodeUnit)
{
    // Both bytes of a code unit count: texts that differ only in the high byte of one code unit,
    // or only in letter case, are different keys; an equal text made apart finds its entry.
    const QString names[]
        = { QStringLiteral("Layer-12"), QStringLiteral("LAYER-12"), QStringView(u"Layer-1\u0132").toString(),
              QStringView(u"Layer-1\u0232").toString(), QStringLiteral("Layer-1"), QString() };
    vk::TextMap<int> kept;
    vk::TextSet seen;
    for (int i = 0; i < int(std::size(names)); ++i) {
        EXPECT_TRUE(kept.emplace(names[i], i).second) << i;
        seen.insert(names[i]);
    }
    EXPECT_EQ(seen.size(), std::size(names));
    for (int i = 0; i < int(std::size(names)); ++i) {
        const QString copy = QString(reinterpret_cast<const QChar*>(names[i].utf16()), names[i].size());
        EXPECT_EQ(vk::TextHash {}(copy), vk::TextHash {}(names[i])) << i;
        const auto found = kept.find(copy);
        ASSERT_NE(found, kept.end()) << i;
        EXPECT_EQ(found->second, i);
    }
    EXPECT_EQ(kept.find(QStringLiteral("layer-12")), kept.end());
    EXPECT_NE(vk::TextHash {}(names[2]), vk::TextHash {}(names[3]));
}

} // namespace
