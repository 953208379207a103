#include "platform/text/Text.h"

#include <algorithm>

namespace vk {

namespace {

// Letter case matters only for separators and search texts that hold cased characters; the
// exact search is faster, so the common blank, tab and punctuation separators take it.
Qt::CaseSensitivity sensitivityFor(const QString& find)
{
    for (QChar c : find) {
        const char16_t u = c.unicode();
        const bool cased
            = u < 0x80 ? ((u | 0x20) >= u'a' && (u | 0x20) <= u'z') : (c.toLower() != c || c.toUpper() != c);
        if (cased)
            return Qt::CaseInsensitive;
    }
    return Qt::CaseSensitive;
}

// Finds `separator` (not empty) in `source` from `from` on; -1 when absent.
qsizetype findSeparator(
    const QString& source, const QString& separator, qsizetype from, Qt::CaseSensitivity cs)
{
    if (separator.size() == 1 && cs == Qt::CaseSensitive)
        return source.indexOf(separator.front(), from);
    return source.indexOf(separator, from, cs);
}

qsizetype clampedCount(int64_t count, qsizetype size)
{
    return static_cast<qsizetype>(std::clamp<int64_t>(count, 0, size));
}

int signOf(int comparison)
{
    return (comparison > 0) - (comparison < 0);
}

} // namespace

int64_t Len(const QString& text)
{
    return text.size();
}

QString Left(const QString& text, int64_t count)
{
    return text.first(clampedCount(count, text.size()));
}

QString Right(const QString& text, int64_t count)
{
    return text.last(clampedCount(count, text.size()));
}

QString Mid(const QString& text, int64_t start, int64_t length)
{
    const int64_t from = std::max<int64_t>(start, 1) - 1;
    if (from >= text.size())
        return {};
    const qsizetype available = text.size() - static_cast<qsizetype>(from);
    const qsizetype count = length < 0 ? available : clampedCount(length, available);
    return text.sliced(static_cast<qsizetype>(from), count);
}

QString Trim(const QString& text)
{
    return text.trimmed();
}

QString LTrim(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.sliced(start);
}

QString RTrim(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.first(end);
}

int64_t InStr(const QString& source, const QString& find)
{
    return InStr(1, source, find);
}

int64_t InStr(int64_t start, const QString& source, const QString& find)
{
    const int64_t from = std::max<int64_t>(start, 1) - 1;
    if (find.isEmpty() || from >= source.size())
        return 0;
    const qsizetype at = source.indexOf(find, static_cast<qsizetype>(from), Qt::CaseInsensitive);
    return at < 0 ? 0 : at + 1;
}

QString ReplaceAll(const QString& source, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return source;
    QString result = source;
    result.replace(find, replacement, Qt::CaseInsensitive);
    return result;
}

QString Replace(const QString& source, const QString& find, const QString& replacement)
{
    const qsizetype at = find.isEmpty() ? -1 : source.indexOf(find, 0, Qt::CaseInsensitive);
    if (at < 0)
        return source;
    return source.first(at) + replacement + source.sliced(at + find.size());
}

QString NthField(const QString& source, const QString& separator, int64_t n)
{
    if (n < 1)
        return {};
    if (separator.isEmpty())
        return n == 1 ? source : QString();
    const Qt::CaseSensitivity cs = sensitivityFor(separator);
    qsizetype start = 0;
    for (int64_t field = 1; field < n; ++field) {
        const qsizetype at = findSeparator(source, separator, start, cs);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    qsizetype end = findSeparator(source, separator, start, cs);
    if (end < 0)
        end = source.size();
    return source.sliced(start, end - start);
}

int64_t CountFields(const QString& source, const QString& separator)
{
    if (separator.isEmpty())
        return 1;
    const Qt::CaseSensitivity cs = sensitivityFor(separator);
    int64_t count = 1;
    for (qsizetype at = findSeparator(source, separator, 0, cs); at >= 0;
         at = findSeparator(source, separator, at + separator.size(), cs))
        ++count;
    return count;
}

Array<QString> Split(const QString& source, const QString& separator)
{
    Array<QString> fields;
    if (separator.isEmpty()) {
        fields.Append(source);
        return fields;
    }
    const Qt::CaseSensitivity cs = sensitivityFor(separator);
    qsizetype start = 0;
    for (qsizetype at = findSeparator(source, separator, 0, cs); at >= 0;
         at = findSeparator(source, separator, start, cs)) {
        fields.Append(source.sliced(start, at - start));
        start = at + separator.size();
    }
    fields.Append(source.sliced(start));
    return fields;
}

QString Join(const Array<QString>& items, const QString& separator)
{
    qsizetype total = 0;
    for (const QString& item : items)
        total += item.size() + separator.size();
    QString joined;
    joined.reserve(total);
    for (int64_t i = 0; i < items.Count(); ++i) {
        if (i > 0)
            joined += separator;
        joined += items(i);
    }
    return joined;
}

bool textEquals(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

int CompareText(const QString& a, const QString& b)
{
    return signOf(a.compare(b, Qt::CaseInsensitive));
}

int StrComp(const QString& a, const QString& b, int mode)
{
    return signOf(a.compare(b, mode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

QString Uppercase(const QString& text)
{
    return text.toUpper();
}

QString Lowercase(const QString& text)
{
    return text.toLower();
}

QString Titlecase(const QString& text)
{
    auto isApostrophe = [](QChar c) { return c == u'\'' || c == u'\u2019'; };
    QString result = text;
    bool inWord = false;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isLetterOrNumber() || c.isMark()) {
            result[i] = inWord ? c.toLower() : c.toTitleCase();
            inWord = true;
        } else {
            // "don't" stays one word; a quote that opens or closes a word ends it.
            inWord = inWord && isApostrophe(c) && i + 1 < result.size() && result.at(i + 1).isLetter();
        }
    }
    return result;
}

QString Chr(int64_t codePoint)
{
    if (codePoint < 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    const char32_t code = static_cast<char32_t>(codePoint);
    return QString::fromUcs4(&code, 1);
}

int64_t Asc(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QChar first = text.front();
    if (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(first, text.at(1));
    return first.unicode();
}

QString DisplayLines(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

FewItems FewOf(const QStringList& items, qsizetype few, qsizetype length)
{
    FewItems taken;
    const qsizetype count = items.size() > few + 1 ? few : items.size();
    taken.leftOut = items.size() - count;
    for (qsizetype i = 0; i < count; ++i) {
        const QString& item = items.at(i);
        if (item.size() <= length) {
            taken.items.append(item);
            continue;
        }
        qsizetype cut = std::max<qsizetype>(length - 1, 0);
        // A character outside the basic plane is kept whole or left out whole.
        if (cut > 0 && item.at(cut - 1).isHighSurrogate())
            --cut;
        taken.items.append(item.left(cut) + QChar(0x2026));
    }
    return taken;
}

} // namespace vk
