// The fields of a tab-separated record line: cut in place or from a line of their own, and the
// numbers they hold read as the text reader reads them.

#include "model/object/Record_Fields.h"

#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// Each field of the line, as the text reader takes the number it starts with.
void expectReadAsText(const Record_Fields& fields, const QByteArray& line)
{
    const QList<QByteArray> parts = line.split('\t');
    ASSERT_EQ(fields.Count(), parts.size());
    for (int64_t n = 1; n <= fields.Count() + 1; ++n) {
        const QByteArray part = n <= parts.size() ? parts.at(n - 1) : QByteArray();
        SCOPED_TRACE(part.toStdString());
        EXPECT_EQ(fields.Texte(n, false), QString::fromLatin1(part));
        const double expected = vk::Val(QString::fromLatin1(part));
        EXPECT_EQ(std::bit_cast<uint64_t>(fields.Nombre(n)), std::bit_cast<uint64_t>(expected));
        EXPECT_EQ(fields.Drapeau(n), part == "1");
    }
}

TEST(RecordFields, NumbersAndFlagsAreWhatTheTextReaderMakesOfEachField)
{
    // Whole numbers around the length read at once (15 digits), signs, zeros, decimals, words,
    // empty fields and bytes beyond ASCII.
    const QByteArray lines[] = {
        "1\t0.25\t1\t1\t45\t4\t0\t0\t0\t0",
        "0\t007\t-0\t-12\t+5\t5.\t.5\t1e3\t12a\t 7",
        "999999999999999\t1000000000000000\t9007199254740993\t123456789012345678901",
        "\t\t1\t11\t10\t01",
        "",
        "1",
        "caf\xe9\t\xb2\t3\xb2\t12 34",
    };
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        expectReadAsText(Record_Fields(line), line);
        // The same bytes cut where they lie.
        const QByteArray held = line;
        expectReadAsText(Record_Fields::En_Place(QByteArrayView(held)), line);
    }
}

} // namespace
