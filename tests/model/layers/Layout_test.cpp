/*
 * Checks the text record of a Layout: name, Activ_Layer, the index of the last entry, then the
 * entries of Tab_Num_Layers, separated by tabs. Fichier_Texte writes it and Lit_Fichier reads it,
 * choosing the name's encoding by version. Reading appends to the entries already there, so an
 * object used again has to be emptied with Constructor first.
 */
#include "model/layers/Layout.h"

#include "platform/text/Encodings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the entries into a standard vector, which can be compared with a literal list.
std::vector<int64_t> entries(const Layout& layout)
{
    return std::vector<int64_t>(layout.Tab_Num_Layers.begin(), layout.Tab_Num_Layers.end());
}

TEST(Layout, RecordRoundTrip)
{
    Layout layout;
    EXPECT_TRUE(layout.Name.isEmpty());
    EXPECT_EQ(layout.Activ_Layer, 0);
    EXPECT_TRUE(entries(layout).empty());

    layout.Name = QString::fromUtf8("Électricité");
    layout.Activ_Layer = 2;
    layout.Tab_Num_Layers = vk::Array<int64_t> { 0, 2, 5 };
    const QString line = layout.Fichier_Texte();
    // The third field is the entry count less one: three entries write 2.
    EXPECT_EQ(line, QString::fromUtf8("Électricité\t2\t2\t0\t2\t5"));

    Layout back;
    back.Lit_Fichier(line.toUtf8(), 5.4);
    EXPECT_EQ(back.Name, layout.Name);
    EXPECT_EQ(back.Activ_Layer, 2);
    EXPECT_EQ(entries(back), (std::vector<int64_t> { 0, 2, 5 }));

    Layout none;
    none.Name = QStringLiteral("Empty");
    // With no entries that field is -1, which reads back as an empty list.
    EXPECT_EQ(none.Fichier_Texte(), QStringLiteral("Empty\t0\t-1"));
    Layout noneBack;
    noneBack.Lit_Fichier(none.Fichier_Texte().toUtf8(), 5.4);
    EXPECT_TRUE(entries(noneBack).empty());
}

TEST(Layout, ShortAndDamagedRecords)
{
    struct Case {
        const char* line;
        std::vector<int64_t> entries;
    };
    // Entries are cut towards zero like other numbers (1.9 gives 1, -0.5 gives 0). A negative
    // count gives no entries, and an unreadable one reads as 0, so one entry follows.
    const Case cases[] = {
        { "A\t0\t3\t4\t6", { 4, 6, 0, 0 } }, // the count is trusted: missing entries read 0
        { "A\t0", { 0 } }, // no count field: the count reads 0, one entry
        { "A\t0\t1\t1.9\t-0.5", { 1, 0 } },
        { "A\t0\t-7\t1", {} },
        { "A\t0\tx\t8", { 8 } },
        // A count no drawing can have is damage: only the entries present are read.
        { "A\t0\t999999999999\t3\t4", { 3, 4 } },
        { "A\t0\t1e300", {} },
        { "x\t0\t65535", {} }, // nine bytes cannot announce 65536 entries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Layout layout;
        layout.Lit_Fichier(c.line, 5.4);
        EXPECT_EQ(entries(layout), c.entries);
    }
}

TEST(Layout, ReadingAppendsAndConstructorEmpties)
{
    Layout layout;
    layout.Tab_Num_Layers = vk::Array<int64_t> { 9 };
    // The count field 0 announces one entry, 3, which lands after the existing 9.
    layout.Lit_Fichier("B\t1\t0\t3", 5.4);
    EXPECT_EQ(entries(layout), (std::vector<int64_t> { 9, 3 }));

    layout.Constructor();
    EXPECT_TRUE(layout.Name.isEmpty());
    EXPECT_EQ(layout.Activ_Layer, 0);
    EXPECT_TRUE(entries(layout).empty());
}

TEST(Layout, NameEncodingFollowsTheVersion)
{
    const QString name = QString::fromUtf8("Étage");
    Layout legacy;
    // The -1 keeps the list empty, so only the name is at stake.
    legacy.Lit_Fichier(vk::encodeWindows1252(name) + "\t0\t-1", 3.5);
    EXPECT_EQ(legacy.Name, name);
    Layout current;
    current.Lit_Fichier(name.toUtf8() + "\t0\t-1", 3.6);
    EXPECT_EQ(current.Name, name);
    // A tab in the name would shift every field.
    current.Name = QStringLiteral("a\tb");
    EXPECT_EQ(current.Fichier_Texte(), QStringLiteral("a b\t0\t-1"));
}

} // namespace
