/*
 * Turns the bytes of a PDF into drawn content in three stages: the constructor indexes object
 * bodies by number and collects the pages, pdfTokens splits a body or a content stream into flat
 * tokens, and run interprets those tokens. Dictionaries stay token lists, which valueOf and
 * references search on demand, so a missing object or key comes out as an empty list, not as an
 * error. read starts one State and one PdfPageReading; run appends to that reading and calls
 * itself for form XObjects. pdfDeflateLevels scans the raw bytes without any of this, and
 * PdfOfOnePage makes bytes that can be read back.
 */
#include "support/PdfReadBack.h"

#include "platform/graphics/PdfKit.h"

#include <QRegularExpression>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace vktest {

namespace {

// Ends the plain tokens of pdfTokens: names, numbers and operators have no closing mark of their
// own.
bool isDelimiter(char c)
{
    return QByteArray("[]()<>/{}%").contains(c) || std::isspace(static_cast<unsigned char>(c));
}

// The first character decides, so "T*" and "b*" are operators, while numbers, names with their
// slash, strings and brackets stay operands. The token must not be empty; pdfTokens yields none
// that is.
bool isOperator(const QByteArray& token)
{
    const char c = token[0];
    return std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || c == '"';
}

bool isNumber(const QByteArray& token)
{
    bool ok = false;
    token.toDouble(&ok);
    return ok;
}

// The index just after the value that starts at i: one token, a reference "n g R", or a
// bracketed array or dictionary.
qsizetype afterValue(const QList<QByteArray>& tokens, qsizetype i)
{
    // A key at the very end has no value; handing i back gives valueOf an empty slice.
    if (i >= tokens.size())
        return i;
    if (tokens[i] == "<<" || tokens[i] == "[") {
        // One depth serves both kinds of bracket, so "<< /A [ 1 2 ] >>" goes 1, 2, 1, 0 and ends
        // after its last token. An unclosed value runs to the end of the list.
        int depth = 0;
        for (; i < tokens.size(); ++i) {
            if (tokens[i] == "<<" || tokens[i] == "[")
                ++depth;
            else if ((tokens[i] == ">>" || tokens[i] == "]") && --depth == 0)
                return i + 1;
        }
        return i;
    }
    // Without this look ahead "/Length 12 0 R" would give 12, and valueOf would take the "0" for
    // the next key.
    if (i + 2 < tokens.size() && tokens[i + 2] == "R" && isNumber(tokens[i]) && isNumber(tokens[i + 1]))
        return i + 3;
    return i + 1;
}

// The value of a key at the top level of a dictionary; empty when the key is missing.
QList<QByteArray> valueOf(const QList<QByteArray>& dict, const QByteArray& key)
{
    // value(0) of an empty list is an empty token, so a missing object is answered here too.
    if (dict.value(0) != "<<")
        return {};
    qsizetype i = 1;
    while (i < dict.size() && dict[i] != ">>") {
        // Steps over a whole value at a time: in "<< /A << /Type /X >> /Type /Page >>" the inner
        // /Type is never compared with the key.
        const qsizetype end = afterValue(dict, i + 1);
        if (dict[i] == key)
            return dict.mid(i + 1, end - i - 1);
        i = end;
    }
    return {};
}

// The object numbers of the references in a value: one reference, or an array of them.
QList<int> references(const QList<QByteArray>& value)
{
    QList<int> numbers;
    // An "R" needs two tokens before it. "[ 4 0 R 7 0 R ]" has its R at 3 and 6 and gives 4 and 7;
    // a value without references gives an empty list.
    for (qsizetype i = 2; i < value.size(); ++i) {
        if (value[i] == "R")
            numbers.append(value[i - 2].toInt());
    }
    return numbers;
}

// Tokens that are no numbers are passed over, so an array can come with its brackets: "[ 0 0 200
// 100 ]" gives four values.
std::vector<double> numbers(const QList<QByteArray>& tokens)
{
    std::vector<double> values;
    for (const QByteArray& token : tokens) {
        bool ok = false;
        const double value = token.toDouble(&ok);
        if (ok)
            values.push_back(value);
    }
    return values;
}

// The bytes of a literal "(...)" or hexadecimal "<...>" string token.
QByteArray stringBytes(const QByteArray& token)
{
    if (token.startsWith('<')) {
        // White space inside the brackets does not count, and an odd last digit is completed with
        // 0: "<48 6>" becomes 4860, two bytes.
        QByteArray hex = token.mid(1, token.size() - 2).simplified().replace(' ', "");
        if (hex.size() % 2 != 0)
            hex += '0';
        return QByteArray::fromHex(hex);
    }
    QByteArray bytes;
    const QByteArray inner = token.mid(1, token.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        // A backslash that ends the string has nothing to escape and is kept as it is.
        if (inner[i] != '\\' || i + 1 == inner.size()) {
            bytes += inner[i];
            continue;
        }
        const char c = inner[++i];
        if (c >= '0' && c <= '7') {
            int code = 0;
            // Takes one to three octal digits: \101 is 65, "A". The loop stops one past the last
            // digit, hence the step back before the outer loop moves on.
            for (int n = 0; n < 3 && i < inner.size() && inner[i] >= '0' && inner[i] <= '7'; ++n, ++i)
                code = code * 8 + (inner[i] - '0');
            --i;
            bytes += static_cast<char>(code);
        } else if (c == '\n' || c == '\r') {
            // An escaped line end adds nothing to the string, and CR LF counts as one line end.
            if (c == '\r' && i + 1 < inner.size() && inner[i + 1] == '\n')
                ++i;
        } else {
            // Pairs of an escape letter and the byte it stands for. A character not listed, such
            // as a bracket or a backslash, stands for itself.
            const char* escaped = "n\nr\rt\tb\bf\f";
            char value = c;
            for (int k = 0; escaped[k] != '\0'; k += 2) {
                if (escaped[k] == c)
                    value = escaped[k + 1];
            }
            bytes += value;
        }
    }
    return bytes;
}

// Two bytes make one QChar, 00 41 giving "A"; a surrogate pair arrives as two of them in a row,
// and an odd last byte is dropped.
QString fromUtf16BigEndian(const QByteArray& bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(static_cast<char16_t>((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return text;
}

// The inverse of codeValue, high byte first: 0x0102 in two bytes is 01 02. The size matters
// because Font::unicode is keyed by the bytes, and 41 and 00 41 are different keys.
QByteArray codeBytes(quint32 code, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(code >> (8 * (size - 1 - i)));
    return bytes;
}

quint32 codeValue(const QByteArray& bytes)
{
    quint32 value = 0;
    for (const char c : bytes)
        value = (value << 8) | uchar(c);
    return value;
}

// The count of numbers picks the colour model: one for grey, three for RGB, four for CMYK. A
// pattern's name is no number, so "/P1 scn" leaves none and gives an invalid colour.
QColor colour(const QList<QByteArray>& operands)
{
    const std::vector<double> v = numbers(operands);
    switch (v.size()) {
    case 1:
        return QColor::fromRgbF(v[0], v[0], v[0]);
    case 3:
        return QColor::fromRgbF(v[0], v[1], v[2]);
    case 4:
        return QColor::fromCmykF(v[0], v[1], v[2], v[3]);
    default:
        return QColor();
    }
}

} // namespace

QString PdfPageReading::text() const
{
    // The pieces are joined with nothing between them, so words placed by separate operators run
    // together unless a space was shown.
    QString all;
    for (const PdfText& shown : texts)
        all += shown.text;
    return all;
}

void expectPdfColour(const QColor& actual, int r, int g, int b)
{
    // Two neighbouring 8-bit values lie 1/255, about 0.0039, apart. The tolerance of 0.002 lets
    // the rounding of the decimals through but still tells 127 from 128.
    EXPECT_NEAR(actual.redF(), r / 255.0, 0.002);
    EXPECT_NEAR(actual.greenF(), g / 255.0, 0.002);
    EXPECT_NEAR(actual.blueF(), b / 255.0, 0.002);
}

QList<int> pdfDeflateLevels(const QByteArray& file)
{
    QList<int> levels;
    for (qsizetype at = file.indexOf("stream"); at >= 0; at = file.indexOf("stream", at + 6)) {
        // "endstream" contains the keyword too. The line end required below likewise passes over
        // the word where it is no keyword.
        if (at >= 3 && file.mid(at - 3, 3) == "end")
            continue;
        qsizetype data = at + 6;
        if (file.mid(data, 2) == "\r\n")
            data += 2;
        else if (file.mid(data, 1) == "\n")
            data += 1;
        else
            continue;
        if (data + 2 > file.size())
            break;
        const auto cmf = static_cast<unsigned char>(file[data]);
        const auto flg = static_cast<unsigned char>(file[data + 1]);
        // A zlib header has method 8 in its low four bits and is a multiple of 31 as a 16-bit
        // number. 78 9C is 30876 = 31 * 996, and its top two bits give level 2.
        if ((cmf & 0x0f) == 8 && (cmf * 256 + flg) % 31 == 0)
            levels.append(flg >> 6);
    }
    return levels;
}

// Each branch moves i on by at least one byte, so the scan ends on malformed input too.
QList<QByteArray> pdfTokens(const QByteArray& s)
{
    QList<QByteArray> tokens;
    qsizetype i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '%') {
            while (i < s.size() && s[i] != '\n' && s[i] != '\r')
                ++i;
        } else if (c == '[' || c == ']' || c == '{' || c == '}') {
            tokens.append(QByteArray(1, c));
            ++i;
        } else if (c == '(') {
            // Brackets nest inside a string, and an escaped one does not count. An unclosed string
            // takes the rest; j may then end up one past the end, which mid and the outer loop
            // both allow.
            qsizetype j = i + 1;
            for (int depth = 1; j < s.size() && depth > 0; ++j) {
                if (s[j] == '\\')
                    ++j;
                else if (s[j] == '(')
                    ++depth;
                else if (s[j] == ')')
                    --depth;
            }
            tokens.append(s.mid(i, j - i));
            // Must be tested before the single "<", or a dictionary's opening would be read as a
            // hexadecimal string.
            i = j;
        } else if (s.mid(i, 2) == "<<" || s.mid(i, 2) == ">>") {
            tokens.append(s.mid(i, 2));
            i += 2;
        } else if (c == '<') {
            qsizetype j = s.indexOf('>', i);
            j = j < 0 ? s.size() : j + 1;
            tokens.append(s.mid(i, j - i));
            i = j;
        } else {
            // Starts after the first character, so a name keeps its slash and a stray closing
            // bracket still moves the scan on.
            qsizetype j = i + 1;
            while (j < s.size() && !isDelimiter(s[j]))
                ++j;
            tokens.append(s.mid(i, j - i));
            i = j;
        }
    }
    return tokens;
}

// ---- The file's objects and pages

PdfReadBack::PdfReadBack(QByteArray bytes)
    : mBytes(std::move(bytes))
{
    static const QRegularExpression objectStart(QStringLiteral("(?m)^(\\d+) \\d+ obj\\b"));
    // Latin-1 makes one character of each byte, so offsets found in the text are valid in mBytes.
    const QString text = QString::fromLatin1(mBytes);
    qsizetype pos = 0;
    for (;;) {
        const QRegularExpressionMatch match = objectStart.match(text, pos);
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedEnd();
        qsizetype end = mBytes.indexOf("endobj", start);
        const qsizetype streamAt = mBytes.indexOf("stream", start);
        // Compressed data may happen to contain "endobj", so for an object with a stream the
        // search starts again after "endstream".
        if (streamAt >= 0 && streamAt < end)
            end = mBytes.indexOf("endobj", mBytes.indexOf("endstream", streamAt));
        if (end < 0)
            break;
        // A later object with the same number replaces the earlier one. The next search starts at
        // this object's end, so its body is never searched for object headers.
        mObjects.insert(match.captured(1).toInt(), mBytes.mid(start, end - start));
        pos = end;
    }
    // The catalog is found by its /Type, without the trailer; of several, the one with the lowest
    // object number counts.
    for (auto it = mObjects.cbegin(); it != mObjects.cend(); ++it) {
        const Tokens dict = dictionary(it.key());
        if (valueOf(dict, "/Type") == Tokens { "/Catalog" }) {
            for (const int root : references(valueOf(dict, "/Pages")))
                collectPages(root, 0);
            break;
        }
    }
}

// Goes through /Kids depth first, so a place in mPages is the page number, from 0. The depth limit
// ends a tree that refers back to itself.
void PdfReadBack::collectPages(int node, int depth)
{
    const Tokens dict = dictionary(node);
    if (valueOf(dict, "/Type") == Tokens { "/Page" }) {
        mPages.append(node);
    } else if (depth < 16) {
        for (const int kid : references(valueOf(dict, "/Kids")))
            collectPages(kid, depth + 1);
    }
}

// The tokens of an object's body up to its stream, if it has one.
PdfReadBack::Tokens PdfReadBack::dictionary(int object) const
{
    // Cutting at the stream keeps binary data out of the tokens. An unknown number has an empty
    // body and gives no tokens.
    const QByteArray body = mObjects.value(object);
    const qsizetype streamAt = body.indexOf("stream");
    return pdfTokens(streamAt < 0 ? body : body.left(streamAt));
}

// The value itself, or the object it refers to.
PdfReadBack::Tokens PdfReadBack::resolve(const Tokens& value) const
{
    // Follows one reference only; what it leads to is not resolved again.
    if (value.size() == 3 && value[2] == "R")
        return dictionary(value[0].toInt());
    return value;
}

// A page's own value for the key, or the one it inherits from the page tree.
PdfReadBack::Tokens PdfReadBack::pageValue(int page, const QByteArray& key) const
{
    // A page number out of range becomes object -1, which is not in the map, so the result is
    // empty. The nearest node with the key wins, and the limit ends a cycle of parents.
    Tokens node = dictionary(mPages.value(page, -1));
    for (int depth = 0; depth < 16 && !node.isEmpty(); ++depth) {
        const Tokens value = valueOf(node, key);
        if (!value.isEmpty())
            return resolve(value);
        const QList<int> parent = references(valueOf(node, "/Parent"));
        node = parent.isEmpty() ? Tokens() : dictionary(parent[0]);
    }
    return {};
}

QByteArray PdfReadBack::stream(int object) const
{
    const QByteArray body = mObjects.value(object);
    qsizetype begin = body.indexOf("stream");
    if (begin < 0)
        return {};
    begin += 6;
    if (body.mid(begin, 2) == "\r\n")
        begin += 2;
    else if (begin < body.size() && (body[begin] == '\n' || body[begin] == '\r'))
        begin += 1;
    const Tokens dict = dictionary(object);
    // /Length may be a reference to an object that holds just the number. When it is missing or
    // runs past the body, the data is measured up to the last "endstream" instead.
    const Tokens length = resolve(valueOf(dict, "/Length"));
    qsizetype size = length.size() == 1 ? length[0].toLongLong() : -1;
    if (size < 0 || begin + size > body.size())
        size = body.lastIndexOf("endstream") - begin;
    const QByteArray data = body.mid(begin, size);
    if (!resolve(valueOf(dict, "/Filter")).contains("/FlateDecode"))
        return data;
    // qUncompress reads zlib data behind a 4-byte size hint.
    const quint32 hint = static_cast<quint32>(data.size()) * 8 + 1024;
    QByteArray prefixed(4, '\0');
    for (int i = 0; i < 4; ++i)
        prefixed[i] = static_cast<char>(hint >> (24 - 8 * i));
    return qUncompress(prefixed + data);
}

bool PdfReadBack::complete() const
{
    // Trimmed first, because a line end may follow the marker.
    return mBytes.startsWith("%PDF-") && mBytes.trimmed().endsWith("%%EOF");
}

QSizeF PdfReadBack::pageSize(int page) const
{
    // The box holds two corners, so the size is their difference: "[ 10 20 110 220 ]" is 100 by
    // 200. Anything but four numbers gives an invalid size.
    const std::vector<double> box = numbers(pageValue(page, "/MediaBox"));
    return box.size() == 4 ? QSizeF(box[2] - box[0], box[3] - box[1]) : QSizeF();
}

bool PdfReadBack::usesFont(int page) const
{
    // An empty dictionary is two tokens, "<<" and ">>", and a missing one is none.
    return resolve(valueOf(pageValue(page, "/Resources"), "/Font")).size() > 2;
}

QByteArray PdfReadBack::content(int page) const
{
    QByteArray all;
    // The line end after each part keeps the last token of one stream from merging with the first
    // of the next.
    for (const int part : references(valueOf(dictionary(mPages.value(page, -1)), "/Contents")))
        all += stream(part) + '\n';
    return all;
}

// ---- Fonts

// The codes of the font named in the resources, and their text from its ToUnicode map. A
// composite font has codes of two bytes unless its map says otherwise; a font without a map
// reads its codes as Latin-1.
PdfReadBack::Font PdfReadBack::font(const Tokens& resources, const QByteArray& name) const
{
    Font found;
    const Tokens dict = resolve(valueOf(resolve(valueOf(resources, "/Font")), name));
    if (valueOf(dict, "/Subtype") == Tokens { "/Type0" })
        found.codeBytes = 2;
    const QList<int> map = references(valueOf(dict, "/ToUnicode"));
    if (map.isEmpty())
        return found;
    const Tokens cmap = pdfTokens(stream(map[0]));
    const auto hexBytes = [&](qsizetype i) { return stringBytes(cmap.value(i)); };
    for (qsizetype i = 0; i < cmap.size(); ++i) {
        if (cmap[i] == "begincodespacerange") {
            // The width of the first code in the range sets the width of all the font's codes. It
            // is at least 1, or the loop over a string in run would not advance.
            found.codeBytes = std::max<int>(1, static_cast<int>(hexBytes(i + 1).size()));
        } else if (cmap[i] == "beginbfchar") {
            for (++i; i + 1 < cmap.size() && cmap[i] != "endbfchar"; i += 2)
                found.unicode.insert(hexBytes(i), fromUtf16BigEndian(hexBytes(i + 1)));
        } else if (cmap[i] == "beginbfrange") {
            for (++i; i + 2 < cmap.size() && cmap[i] != "endbfrange";) {
                const QByteArray low = hexBytes(i);
                const int size = static_cast<int>(low.size());
                const quint32 first = codeValue(low);
                // Limits a range to 65536 codes, so that a malformed one cannot fill the map
                // without end.
                const quint32 last = std::min(codeValue(hexBytes(i + 1)), first + 0xFFFF);
                if (cmap[i + 2] == "[") {
                    // The array form gives each code its own text. Entries left over are skipped
                    // up to the bracket, so that the next range starts in the right place.
                    qsizetype k = i + 3;
                    for (quint32 code = first; code <= last && cmap.value(k) != "]"; ++code, ++k)
                        found.unicode.insert(codeBytes(code, size), fromUtf16BigEndian(hexBytes(k)));
                    while (k < cmap.size() && cmap[k] != "]")
                        ++k;
                    i = k + 1;
                } else {
                    // The single form counts the text up along with the code: <0041> <0043> <0061>
                    // maps 41, 42 and 43 to "a", "b" and "c".
                    QByteArray target = hexBytes(i + 2);
                    for (quint32 code = first; code <= last && !target.isEmpty(); ++code) {
                        found.unicode.insert(codeBytes(code, size), fromUtf16BigEndian(target));
                        target = codeBytes(codeValue(target) + 1, static_cast<int>(target.size()));
                    }
                    i += 3;
                }
            }
        }
    }
    return found;
}

// ---- The content interpreter

struct PdfReadBack::State {
    // From the current user space to the page's space. This whole struct is what q saves and Q
    // brings back; the text matrices and the path under construction are not part of it.
    QTransform ctm;
    PdfStyle style;
    QByteArray font;
    double fontSize = 0;
    double leading = 0;
};

PdfPageReading PdfReadBack::read(int page) const
{
    PdfPageReading reading;
    State state;
    run(content(page), pageValue(page, "/Resources"), state, reading, 0);
    return reading;
}

// Operands pile up until an operator arrives, which uses them and clears them; an operator not
// handled here only drops its operands. The saved states, the path and the font cache belong to
// one call, so a form cannot pop its caller's states, and a font name is looked up in the form's
// own resources.
void PdfReadBack::run(const QByteArray& content, const Tokens& resources, State& state,
    PdfPageReading& reading, int depth) const
{
    std::vector<State> saved;
    PdfPaint path;
    bool clipPending = false;
    QTransform textMatrix;
    QTransform lineMatrix;
    QMap<QByteArray, Font> fonts;
    Tokens operands;
    const auto number = [&](qsizetype i) { return operands.value(i).toDouble(); };
    // The entry of a named resource: a reference, or the resource itself.
    const auto resource = [&](const QByteArray& kind, const QByteArray& name) {
        return valueOf(resolve(valueOf(resources, kind)), name);
    };
    const auto addPoints = [&](const char* op, int count) {
        path.pathOps += op;
        // Points are mapped as they are added, so a later cm does not move them.
        for (int i = 0; i < count; ++i)
            path.points.push_back(state.ctm.map(QPointF(number(2 * i), number(2 * i + 1))));
    };
    const auto nextLine = [&](double tx, double ty) {
        // The offset comes first in the product and so is measured in the line's own space: after
        // "2 0 0 2 10 10 Tm", "5 0 Td" puts the origin at 20, 10.
        lineMatrix = QTransform::fromTranslate(tx, ty) * lineMatrix;
        textMatrix = lineMatrix;
    };
    const auto show = [&](const Tokens& strings) {
        if (!fonts.contains(state.font))
            fonts.insert(state.font, font(resources, state.font));
        const Font& f = fonts[state.font];
        PdfText shown { state.style, state.font, state.fontSize, (textMatrix * state.ctm).map(QPointF()),
            {} };
        for (const QByteArray& token : strings) {
            // The array of TJ comes with its brackets and spacing numbers, which show no text.
            if (!token.startsWith('(') && !token.startsWith('<'))
                continue;
            const QByteArray bytes = stringBytes(token);
            for (qsizetype i = 0; i + f.codeBytes <= bytes.size(); i += f.codeBytes) {
                const QByteArray code = bytes.mid(i, f.codeBytes);
                // A code the map lacks reads as Latin-1 when it is one byte, and as the
                // replacement character when it is longer.
                shown.text += f.unicode.value(code,
                    f.codeBytes == 1 ? QString(QChar(uchar(code[0]))) : QString(QChar::ReplacementCharacter));
            }
        }
        reading.texts.push_back(shown);
    };

    for (const QByteArray& token : pdfTokens(content)) {
        if (!isOperator(token)) {
            operands.append(token);
            continue;
        }
        PdfStyle& style = state.style;
        if (token == "q") {
            saved.push_back(state);
        } else if (token == "Q" && !saved.empty()) {
            state = saved.back();
            saved.pop_back();
        } else if (token == "cm") {
            // The new matrix applies before the one in force: with an origin moved to 10, 20, "2 0
            // 0 2 0 0 cm" sends 1, 1 to 12, 22.
            state.ctm
                = QTransform(number(0), number(1), number(2), number(3), number(4), number(5)) * state.ctm;
        } else if (token == "w") {
            style.width = number(0);
        } else if (token == "J") {
            style.cap = static_cast<int>(number(0));
        } else if (token == "j") {
            style.join = static_cast<int>(number(0));
        } else if (token == "M") {
            style.miterLimit = number(0);
        } else if (token == "d") {
            style.dash.clear();
            // Operand 0 is the opening bracket and the last one the phase: "[ 3 2 ] 1 d" gives
            // dashes 3 and 2 with phase 1, and "[ ] 0 d" a solid line.
            for (qsizetype i = 1; i < operands.size() && operands[i] != "]"; ++i)
                style.dash.push_back(number(i));
            style.phase = operands.value(operands.size() - 1).toDouble();
        } else if (token == "RG" || token == "G" || token == "K" || token == "SC" || token == "SCN") {
            style.stroke = colour(operands);
        } else if (token == "rg" || token == "g" || token == "k" || token == "sc" || token == "scn") {
            style.fill = colour(operands);
        } else if (token == "gs") {
            const Tokens gs = resolve(resource("/ExtGState", operands.value(0)));
            // An opacity the dictionary does not name keeps its value.
            if (const Tokens alpha = valueOf(gs, "/CA"); !alpha.isEmpty())
                style.strokeAlpha = alpha[0].toDouble();
            if (const Tokens alpha = valueOf(gs, "/ca"); !alpha.isEmpty())
                style.fillAlpha = alpha[0].toDouble();
        } else if (token == "m" || token == "l" || token == "c") {
            addPoints(token.constData(), token == "c" ? 3 : 1);
        } else if (token == "v" || token == "y") {
            // The stored points are already mapped, so the current one is used as it is. From P,
            // "v" turns P, c2, e into P, P, c2, e, and "y" turns P, c1, e into P, c1, e, e.
            const QPointF current = path.points.empty() ? state.ctm.map(QPointF()) : path.points.back();
            addPoints("c", 2);
            const QPointF last = path.points.back();
            path.points.insert(path.points.end() - (token == "v" ? 2 : 1), token == "v" ? current : last);
        } else if (token == "re") {
            const double x = number(0), y = number(1), w = number(2), h = number(3);
            path.pathOps += "mlllh";
            // Each corner is mapped by itself, since under a rotation the result is no upright
            // rectangle.
            for (const QPointF corner :
                { QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h) })
                path.points.push_back(state.ctm.map(corner));
        } else if (token == "h") {
            path.pathOps += "h";
        } else if (token == "W" || token == "W*") {
            // The clip takes effect only once the path ends, so the paint that ends it is recorded
            // with the old count. "W n" paints nothing and still adds a clip.
            clipPending = true;
        } else if (QByteArrayList { "S", "s", "f", "F", "f*", "B", "B*", "b", "b*", "n" }.contains(token)) {
            if (token != "n") {
                PdfPaint paint { style, token, path.pathOps, path.points };
                reading.paints.push_back(paint);
            }
            path = PdfPaint();
            if (clipPending)
                ++style.clips;
            clipPending = false;
        } else if (token == "BT") {
            textMatrix = lineMatrix = QTransform();
        } else if (token == "Tf") {
            state.font = operands.value(0);
            state.fontSize = number(1);
        } else if (token == "TL") {
            state.leading = number(0);
        } else if (token == "Td" || token == "TD") {
            // The leading is the downward step: "0 -14 TD" sets 14, and a following T* moves down
            // by 14 again.
            if (token == "TD")
                state.leading = -number(1);
            nextLine(number(0), number(1));
        } else if (token == "Tm") {
            textMatrix = lineMatrix
                = QTransform(number(0), number(1), number(2), number(3), number(4), number(5));
        } else if (token == "T*") {
            nextLine(0, -state.leading);
        } else if (token == "Tj" || token == "TJ") {
            show(operands);
        } else if (token == "'" || token == "\"") {
            nextLine(0, -state.leading);
            // Only the last operand is the string; the double quote operator has two numbers
            // before it.
            show(operands.mid(operands.size() - 1));
        } else if (token == "Do") {
            const QList<int> ref = references(resource("/XObject", operands.value(0)));
            const Tokens object = ref.isEmpty() ? Tokens() : dictionary(ref[0]);
            if (valueOf(object, "/Subtype") == Tokens { "/Image" }) {
                // mapRect gives the upright bounds: "100 0 0 50 10 20 cm" places the picture at
                // 10, 20, 100 wide and 50 high.
                PdfImage image { style, operands.value(0), state.ctm.mapRect(QRectF(0, 0, 1, 1)),
                    valueOf(object, "/Width").value(0).toInt(), valueOf(object, "/Height").value(0).toInt() };
                reading.images.push_back(image);
            } else if (valueOf(object, "/Subtype") == Tokens { "/Form" } && depth < 8) {
                // The form draws on a copy, so its changes to the state end with it, while its
                // paints, texts and pictures join the same reading in order. The depth limit stops
                // a form that draws itself.
                State form = state;
                const std::vector<double> m = numbers(valueOf(object, "/Matrix"));
                if (m.size() == 6)
                    form.ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * form.ctm;
                // A form without resources of its own uses those of the content that draws it.
                const Tokens own = resolve(valueOf(object, "/Resources"));
                run(stream(ref[0]), own.isEmpty() ? resources : own, form, reading, depth + 1);
            }
        }
        operands.clear();
    }
}

// The page's size and coordinates are set before Append, and the buffer is taken only after
// CloseFile. A failed expectation marks the test but does not stop here, so `draw` still runs.
QByteArray PdfOfOnePage(double width, double height, const std::function<void(vk::PdfKit&)>& draw)
{
    vk::PdfKit kit;
    EXPECT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(width);
    kit.SetPageHeight(height);
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    EXPECT_TRUE(kit.Append());
    draw(kit);
    kit.CloseFile();
    return kit.GetBuffer();
}

} // namespace vktest
