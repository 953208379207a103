/*
 * Cuts a tab-separated line once, at construction, into views of its bytes, and converts a field
 * only when it is asked for. The text, number and flag readers all go through field(), which
 * checks the index, and integers are numbers cut afterwards by Entier_Tronque. The views stay good
 * only as long as the bytes behind mLine do.
 */
#include "model/object/Record_Fields.h"

#include "platform/text/Encodings.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

Record_Fields::Record_Fields(const QByteArray& line)
    : mLine(line)
{
    coupe();
}

Record_Fields Record_Fields::En_Place(QByteArrayView line)
{
    // fromRawData neither copies nor owns the bytes, so the caller's buffer must outlive the
    // result and every copy of it.
    return Record_Fields(QByteArray::fromRawData(line.data(), line.size()));
}

// The views point into the storage of mLine, which constData does not detach: changing mLine after
// this would leave them dangling.
void Record_Fields::coupe()
{
    // Record lines are short: a plain walk over their bytes.
    const char* const bytes = mLine.constData();
    const qsizetype size = mLine.size();
    qsizetype start = 0;
    for (qsizetype at = 0; at < size; ++at) {
        if (bytes[at] == '\t') {
            mFields.append(QByteArrayView(bytes + start, at - start));
            start = at + 1;
        }
    }
    // The last field has no tab after it. An empty line thus gives one empty field, and "a\t"
    // gives "a" and an empty one.
    mFields.append(QByteArrayView(bytes + start, size - start));
}

QByteArrayView Record_Fields::field(int64_t n) const
{
    if (n < 1 || n > Count())
        return {};
    return mFields.at(n - 1);
}

QString Record_Fields::Texte(int64_t n, bool utf8) const
{
    const QByteArrayView bytes = field(n);
    return utf8 ? QString::fromUtf8(bytes) : vk::decodeWindows1252(bytes);
}

double Record_Fields::Nombre(int64_t n) const
{
    // Fifteen digits stay below 2^53, so neither the sum nor the conversion to double rounds. A
    // sign, point or blank stops the walk early and leaves the field to the parsers below.
    const QByteArrayView bytes = field(n);
    // A whole number of a few digits (flags, counts, most hatch values) is its double exactly.
    if (!bytes.isEmpty() && bytes.size() <= 15) {
        int64_t whole = 0;
        qsizetype at = 0;
        for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at)
            whole = whole * 10 + (bytes[at] - '0');
        if (at == bytes.size())
            return static_cast<double>(whole);
    }
    // A field of ASCII characters, as numbers are, reads the same from its bytes: no text is
    // made of it.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return vk::ValUtf8(bytes);
    return vk::Val(QString::fromLatin1(bytes));
}

int64_t Record_Fields::Entier(int64_t n) const
{
    return Entier_Tronque(Nombre(n));
}

bool Record_Fields::Drapeau(int64_t n) const
{
    // The comparison is on the bytes, not the number: "01", "1.0" and "1 " are all false.
    const QByteArrayView bytes = field(n);
    return bytes.size() == 1 && bytes.front() == '1';
}

int64_t Entier_Tronque(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a double while the largest int64_t is not, hence >= here. Casting a value
    // out of range would be undefined; within it, -2.9 gives -2.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

QString Champ_Sur_Une_Ligne(const QString& text)
{
    QString field = text;
    // Characters are replaced one for one, so the length is kept and a CR LF pair becomes two
    // blanks.
    for (QChar& c : field) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return field;
}
