// Reading a page's content into the events of a PdfParseInterface (PdfContentEvents.h): the
// operators of the content stream, tokenised by libqpdf, interpreted with a graphics state of our
// own (transformation matrix, colour spaces, font, text matrices) that is only as deep as the
// events need. Fonts are read once per page for their names, widths and character maps; the
// characters of an embedded font program once per file (PdfPages::Readers::fontPrograms).
//
// Damaged or hostile content never takes the program down: the decoded content is bounded
// (MaxContentBytes), the saved states (MaxSavedStates) and the nesting of forms (MaxFormDepth)
// too, an operator with unreadable operands is skipped, and whatever stops libqpdf ends the page
// with one message through Error.

#include "platform/pdf/PdfContentEvents.h"
#include "platform/pdf/PdfFontPrograms.h"
#include "platform/pdf/PdfOperands.h"
#include "platform/pdf/PdfPages.h"
#include "platform/pdf/PdfPages_Readers.h"
#include "platform/pdf/PdfStreamData.h"
#include "platform/ui/KeyboardState.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <qpdf/QPDFExc.hh>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace vk {

// The square root of the absolute determinant, a mean of how much the matrix stretches lengths:
// one that stretches by 2 along one axis and by 8 along the other has the determinant 16 and gives
// 4. Without the absolute value a mirroring matrix, whose determinant is negative, would give NaN.
double PdfMatrix::ScaleFactor() const
{
    return std::sqrt(std::fabs(a * d - b * c));
}

// In radians, taken from where the matrix sends the horizontal unit vector: { 0, 1, -1, 0 } gives
// pi / 2. A slant of the vertical axis does not show in it.
double PdfMatrix::RotationAngle() const
{
    return std::atan2(b, a);
}

// This matrix acts first and m after it, so the order of the two matters. A shift by (10, 0) and
// then a doubling gives x = 10 * 2 + 0 = 20; the doubling and then the shift gives x = 0 * 1 + 10
// = 10. The reader therefore puts the newer, inner matrix on the left and the one gathered so far
// in the brackets.
PdfMatrix PdfMatrix::Then(const PdfMatrix& m) const
{
    return { a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
        x * m.a + y * m.c + m.x, x * m.b + y * m.d + m.y };
}

namespace {

// What the reader knows of a font: its name, how its codes are read and how wide they are.
struct FontInfo {
    QString name;
    // Set for a /Type0 font. It makes decodeString take two bytes for a code, high byte first, and
    // show choose ShowTextArrayW.
    bool twoBytes = false;
    // Chooses the table of latin() for one-byte codes that toUnicode does not name.
    bool macLatin = false;
    // Asked first for a code, before the Latin tables and the embedded program. A value can be
    // longer than one character, as for a ligature.
    std::map<unsigned, QString> toUnicode;
    std::map<unsigned, double> widths; // in thousandths of the text size
    // Used for a code that has no entry in widths. For a composite font with a descendant,
    // fontInfo replaces it by /DW, or by 1000 where /DW is no number.
    double defaultWidth = 500;
    // A composite font's codes that its ToUnicode map does not name: with an Identity encoding the
    // code is the glyph's CID, the CID map (glyph id of each CID; none for CID = glyph id) leads to
    // the glyph, and the embedded program's character map to its character.
    std::shared_ptr<const GlyphCharacters> glyphs;
    // Tells a font with a CID map, even an empty one, from a font without: only without a map does
    // the code itself serve as the glyph id.
    bool cidMapped = false;
    std::vector<unsigned> cidToGlyph;
};

// Reads a ToUnicode character map: its bfchar and bfrange entries.
class CMapReader : public QPDFObjectHandle::ParserCallbacks {
public:
    // The map is filled in place and has to outlive the reader. Entries stored before an error
    // stay in it, which fontInfo relies on when a map breaks off halfway.
    explicit CMapReader(std::map<unsigned, QString>& map)
        : mMap(map)
    {
    }
    // Objects are gathered until an operator comes, and the closing operator of a section finds
    // its entries in mOperands. The entry count written before beginbfchar or beginbfrange does
    // not get among them, because that opening operator already clears the list.
    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator()) {
            // Bounds the memory that a map without operators could take; objects past the limit
            // are dropped and the entries before them still count.
            if (mOperands.size() < 4096)
                mOperands.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        if (op == "endbfchar") {
            // Entries are pairs of code and text. The test on i + 1 leaves out a last code without
            // its text, and a pair that is not two strings is passed over without shifting the
            // pairs after it.
            for (size_t i = 0; i + 1 < mOperands.size(); i += 2) {
                if (mOperands[i].isString() && mOperands[i + 1].isString())
                    mMap[code(mOperands[i])] = utf16(mOperands[i + 1].getStringValue());
            }
        } else if (op == "endbfrange") {
            // Entries are triples: first code, last code, and either the text of the first code or
            // an array with a text for each code.
            for (size_t i = 0; i + 2 < mOperands.size(); i += 3) {
                QPDFObjectHandle low = mOperands[i];
                QPDFObjectHandle high = mOperands[i + 1];
                if (!low.isString() || !high.isString())
                    continue;
                const unsigned lo = code(mOperands[i]);
                const unsigned hi = code(mOperands[i + 1]);
                // One entry names at most 65536 codes, as many as two bytes can hold. Without the
                // limit a few bytes of damaged map could ask for billions of entries.
                if (hi < lo || hi - lo > 65535)
                    continue;
                QPDFObjectHandle target = mOperands[i + 2];
                if (target.isString()) {
                    QString first = utf16(target.getStringValue());
                    // The text of the first code is counted up along the range: <0041> <0043>
                    // <0061> gives 0x41 "a", 0x42 "b" and 0x43 "c". An empty text ends the loop at
                    // once, since the line that counts up needs a last character.
                    for (unsigned c = lo; c <= hi && !first.isEmpty(); ++c) {
                        QString text = first;
                        // Only the last UTF-16 unit is counted up; units before it are the same
                        // for the whole range.
                        text[text.size() - 1] = QChar(first.back().unicode() + (c - lo));
                        mMap[c] = text;
                    }
                } else if (target.isArray()) {
                    // The shorter of range and array decides: a range of five codes with an array
                    // of three texts names the first three. An item that is no string leaves its
                    // code without an entry.
                    for (unsigned c = lo; c <= hi && static_cast<int>(c - lo) < target.getArrayNItems();
                         ++c) {
                        QPDFObjectHandle item = target.getArrayItem(static_cast<int>(c - lo));
                        if (item.isString())
                            mMap[c] = utf16(item.getStringValue());
                    }
                }
            }
        }
        // Done after any operator, known or not, so that the operands of one section cannot be
        // taken for entries of the next.
        mOperands.clear();
    }
    void handleEOF() override { }

private:
    // Reads the bytes as one big-endian number: the bytes 01 41 give 0x0141. The length of the
    // code is not kept, so <41> and <0041> name the same entry; of more than four bytes the last
    // four remain.
    static unsigned code(QPDFObjectHandle s)
    {
        unsigned value = 0;
        for (unsigned char byte : s.getStringValue())
            value = (value << 8) | byte;
        return value;
    }
    // Big-endian pairs of bytes become UTF-16 units, so a character outside the basic plane
    // arrives as its two surrogates, which is how QString holds it. An odd last byte is left out,
    // and a string of one byte gives an empty text.
    static QString utf16(const std::string& bytes)
    {
        QString text;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text.append(QChar(static_cast<char16_t>(
                (static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]))));
        return text;
    }

    std::map<unsigned, QString>& mMap;
    std::vector<QPDFObjectHandle> mOperands;
};

// The characters of the 256 codes in Windows or Mac Latin; a null character where the encoding
// has none (control codes among them).
const std::vector<QChar>& latin(bool mac)
{
    // Codes below 32 keep the null character the vector starts with, which decodeString counts as
    // unread.
    static const auto table = [](const char* name) {
        std::vector<QChar> chars(256);
        for (int code = 32; code < 256; ++code) {
            // A new decoder for each byte, so that nothing a previous byte left in its state can
            // change the result.
            QStringDecoder decoder(name);
            const QString c = decoder.decode(QByteArray(1, static_cast<char>(code)));
            if (c.size() == 1 && c[0] != QChar::ReplacementCharacter)
                chars[static_cast<size_t>(code)] = c[0];
        }
        return chars;
    };
    // Both tables are built once, at the first call, and live until the program ends, so the
    // reference returned stays valid.
    static const std::vector<QChar> windows = table("windows-1252");
    static const std::vector<QChar> macintosh = table("macintosh");
    return mac ? macintosh : windows;
}

// The state the reader keeps: what the events do not carry but the reading needs.
struct ReaderState {
    // Takes the user space of the moment to that of the page. It grows by cm and by the matrix of
    // a form, and like the rest of this structure it is copied by save and put back by restore;
    // the text matrices and the path are kept outside and are not.
    PdfMatrix ctm;
    PdfColorSpace fillSpace { QStringLiteral("DeviceGray") };
    PdfColorSpace strokeSpace { QStringLiteral("DeviceGray") };
    // Null until the first Tf; decodeString then falls back on an empty FontInfo. Shared, so that
    // saving a state copies a pointer and not the maps.
    std::shared_ptr<FontInfo> font;
    double fontSize = 0;
    double charSpacing = 0;
    double wordSpacing = 0;
    // Tz gives a percentage, which text() divides by 100: 80 is kept as 0.8. It is applied once,
    // to the whole advance, at the end of show.
    double scale = 1; // horizontal scaling, 1 = 100 %
    // The distance T* and ' move down by. TD sets it to the negative of its vertical operand, so
    // "0 -14 TD" leaves 14 here.
    double leading = 0;
};

// One path operator held until the painting operator.
struct PathStep {
    char kind; // 'm' 'l' 'c' 'v' 'y' 'r' 'h'
    // The operands in the order of the content; entries an operator does not use are 0.
    double n[6];
};

// Turns the objects libqpdf hands over into calls of the parser. Operands pile up in mOperands
// until an operator arrives; operate then acts on them, updates mState and sends the events, and
// the list is emptied. A form goes through the same object by a nested read, so state, counters
// and result are shared between the page and its forms. One instance reads one page.
class ContentReader : public QPDFObjectHandle::ParserCallbacks {
public:
    ContentReader(PdfPages::Readers& readers, PdfParseInterface& parser)
        : mStructure(readers.structure)
        , mFontPrograms(readers.fontPrograms)
        , mParser(parser)
    {
    }

    // Anything but Done stops the reading. Being shared with nested forms, it also carries a stop
    // out of a form: the outer parse sees it at its next object.
    PdfPages::ParseResult result = PdfPages::ParseResult::Done;
    // Counts operators that could not be carried out and operands past the limit. ParseContent
    // turns a count above 0 into one warning for the page.
    long long skipped = 0;
    // A more exact wording for that warning; the last one set wins.
    QString problem;

    // Reads a content (the page's or a form's) with its resources.
    void read(std::string content, QPDFObjectHandle resources)
    {
        // Has to come before the parse, as it changes the bytes that libqpdf will tokenise; this
        // is why content is taken by value.
        Defuse_Long_Integers(content);
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&mStructure, content);
        // resource() looks in the last entry only, so this makes names inside a form mean the
        // form's resources. The guard takes the entry off again when the parse throws, too.
        mResources.push_back(resources);
        const auto done = qScopeGuard([this] { mResources.pop_back(); });
        stream.parseAsContents(this);
    }

    void handleObject(QPDFObjectHandle object) override
    {
        if (result != PdfPages::ParseResult::Done) {
            terminateParsing();
            return;
        }
        // Comes between the ID and EI operators. The entries of its dictionary were gathered as
        // operands like any others, and ID has already cleared them.
        if (object.isInlineImage()) {
            mParser.InsertImage();
            return;
        }
        if (!object.isOperator()) {
            // A content has no reason for long operand lists; a damaged one is cut short.
            if (mOperands.size() < 64)
                mOperands.push_back(object);
            else
                ++skipped;
            return;
        }
        // The user is asked once in 1024 operators, so that the question does not slow the
        // reading. The count runs on through forms, so many small forms cannot put it off.
        if (++mOperators % 1024 == 0 && vk::UserCancelled()) {
            result = PdfPages::ParseResult::Cancelled;
            terminateParsing();
            return;
        }
        // Asked before the operator is carried out, so a parser that has enough gets no further
        // events from it. What the very last operator of a page brought about is checked in
        // ParseContent.
        if (mParser.Enough()) {
            result = PdfPages::ParseResult::Bounded;
            terminateParsing();
            return;
        }
        bool read = false;
        // An exception costs one operator and not the page: read stays false, the operator counts
        // as skipped and the reading goes on with the next.
        try {
            read = operate(object.getOperatorValue());
        } catch (const std::exception&) {
            // What a form met stops the page only when the reading was stopped.
            if (result != PdfPages::ParseResult::Done)
                throw;
        }
        if (!read)
            ++skipped;
        // Reached also after an operator that failed, so that its operands do not slip in before
        // those of the next one.
        mOperands.clear();
    }
    void handleEOF() override { }

private:
    QPDF& mStructure;
    // Belongs to PdfPages::Readers and thus outlasts this reader; mFonts below lasts for one page.
    std::map<QPDFObjGen, std::shared_ptr<const GlyphCharacters>>& mFontPrograms;
    PdfParseInterface& mParser;
    std::vector<QPDFObjectHandle> mOperands;
    std::vector<QPDFObjectHandle> mResources;
    std::vector<ReaderState> mStack;
    ReaderState mState;
    // The saves refused because mStack was full and not yet matched by a restore.
    int mSkippedSaves = 0;
    // The path is kept here instead of being sent at once, because paint may have to send it
    // twice, once to be painted and once to clip.
    std::vector<PathStep> mPath;
    // Set by W and W*, which have no effect until the next painting operator; paint reads and
    // clears it.
    bool mClip = false;
    bool mClipEvenOdd = false;
    PdfMatrix mTm, mTlm;
    // The forms being read at this moment, from the outermost to the innermost: its size is the
    // depth of nesting, and finding a form in it means that the form draws itself.
    std::set<QPDFObjGen> mFormsOpen;
    std::map<QPDFObjGen, std::shared_ptr<FontInfo>> mFonts;
    std::vector<bool> mMarkedLayers;
    long long mOperators = 0;

    // Reads the last count operands, so surplus ones in front are ignored: with five operands and
    // a count of 2, reading starts at index 3. False when there are too few or one is no finite
    // number; out may then be partly written and must not be used.
    bool numbers(int count, double* out) const
    {
        if (static_cast<int>(mOperands.size()) < count)
            return false;
        const size_t first = mOperands.size() - static_cast<size_t>(count);
        for (int i = 0; i < count; ++i) {
            if (!FiniteNumber(mOperands[first + static_cast<size_t>(i)], out[i]))
                return false;
        }
        return true;
    }

    // The last operand as a whole number from low to high.
    std::optional<int> lastWhole(int low, int high) const
    {
        if (mOperands.empty())
            return std::nullopt;
        return WholeNumberWithin(mOperands.back(), low, high);
    }

    // Looks a name up in the resources of the content being read. Gives a null object for whatever
    // is lacking on the way, so callers test the type of the result and need no other check.
    QPDFObjectHandle resource(const char* category, QPDFObjectHandle name) const
    {
        if (!name.isName() || mResources.empty())
            return QPDFObjectHandle::newNull();
        QPDFObjectHandle resources = mResources.back();
        if (!resources.isDictionary())
            return QPDFObjectHandle::newNull();
        QPDFObjectHandle group = resources.getKey(category);
        if (!group.isDictionary())
            return QPDFObjectHandle::newNull();
        return group.getKey(name.getName());
    }

    // Carries out one operator on mOperands. False means that it could not be and is to be counted
    // as skipped; an operator unknown here gives true, so that it does not make a page look
    // damaged. Cases that do not match leave the switch by break and reach the tests after it.
    bool operate(const std::string& op)
    {
        double n[6];
        // Names of one or two characters are sorted by their first; n has room for six numbers,
        // the most an operator here takes.
        if (op.size() == 1 || op.size() == 2) {
            switch (op[0]) {
            case 'm':
            case 'l':
                if (op.size() == 1) {
                    if (!numbers(2, n))
                        return false;
                    mPath.push_back({ op[0], { n[0], n[1], 0, 0, 0, 0 } });
                    return true;
                }
                break;
            case 'c':
                if (op.size() == 1) {
                    if (!numbers(6, n))
                        return false;
                    mPath.push_back({ 'c', { n[0], n[1], n[2], n[3], n[4], n[5] } });
                    return true;
                }
                if (op == "cm") {
                    if (!numbers(6, n))
                        return false;
                    const PdfMatrix m { n[0], n[1], n[2], n[3], n[4], n[5] };
                    // The new matrix goes before the one in force: after a scaling by 2, "1 0 0 1
                    // 10 0 cm" moves by 20 on the page. The parser is sent the new matrix alone
                    // and not the product.
                    mState.ctm = m.Then(mState.ctm);
                    mParser.MulMatrix(m);
                    return true;
                }
                if (op == "cs")
                    return colourSpace(mState.fillSpace, true);
                break;
            case 'v':
            case 'y':
                if (op.size() == 1) {
                    if (!numbers(4, n))
                        return false;
                    mPath.push_back({ op[0], { n[0], n[1], n[2], n[3], 0, 0 } });
                    return true;
                }
                break;
            case 'r':
                if (op == "re") {
                    if (!numbers(4, n))
                        return false;
                    mPath.push_back({ 'r', { n[0], n[1], n[2], n[3], 0, 0 } });
                    return true;
                }
                if (op == "rg" || op == "ri")
                    return op == "ri" ? true : colour(false, 3, QStringLiteral("DeviceRGB"));
                break;
            case 'R':
                if (op == "RG")
                    return colour(true, 3, QStringLiteral("DeviceRGB"));
                break;
            case 'h':
                if (op.size() == 1) {
                    mPath.push_back({ 'h', { 0, 0, 0, 0, 0, 0 } });
                    return true;
                }
                break;
            case 'W':
                mClip = true;
                mClipEvenOdd = op.size() == 2;
                return op.size() == 1 || op == "W*";
            case 'n':
                if (op.size() == 1) {
                    paint(-1);
                    return true;
                }
                break;
            case 'S':
                if (op.size() == 1) {
                    paint(PdfPaint::Stroke);
                    return true;
                }
                if (op == "SC" || op == "SCN")
                    return componentColour(true);
                break;
            case 's':
                if (op.size() == 1) {
                    paint(PdfPaint::CloseStroke);
                    return true;
                }
                if (op == "sc")
                    return componentColour(false);
                if (op == "sh") {
                    mParser.DrawShading();
                    return true;
                }
                break;
            case 'f':
            case 'F':
                if (op.size() == 1 || op == "f*") {
                    paint(op.size() == 2 ? PdfPaint::FillEvenOdd : PdfPaint::Fill);
                    return true;
                }
                break;
            case 'B':
                if (op.size() == 1 || op == "B*") {
                    paint(op.size() == 2 ? PdfPaint::FillStrokeEvenOdd : PdfPaint::FillStroke);
                    return true;
                }
                if (op == "BT") {
                    mTm = mTlm = PdfMatrix();
                    return true;
                }
                if (op == "BI" || op == "BX")
                    return true;
                break;
            case 'b':
                if (op.size() == 1 || op == "b*") {
                    // Closing is added to the path as a step of its own, and the painting is then
                    // that of B or B*.
                    mPath.push_back({ 'h', { 0, 0, 0, 0, 0, 0 } });
                    paint(op.size() == 2 ? PdfPaint::FillStrokeEvenOdd : PdfPaint::FillStroke);
                    return true;
                }
                break;
            case 'q':
                if (op.size() == 1) {
                    save();
                    return true;
                }
                break;
            case 'Q':
                if (op.size() == 1) {
                    restore();
                    return true;
                }
                break;
            case 'w':
                if (op.size() == 1) {
                    if (!numbers(1, n))
                        return false;
                    mParser.SetLineWidth(n[0]);
                    return true;
                }
                break;
            case 'J':
            case 'j':
                if (op.size() == 1) {
                    // Butt, round or square caps; mitre, round or bevel joins.
                    const std::optional<int> style = lastWhole(0, 2);
                    if (!style)
                        return false;
                    if (op[0] == 'J')
                        mParser.SetLineCapStyle(*style);
                    else
                        mParser.SetLineJoinStyle(*style);
                    return true;
                }
                break;
            case 'M':
                if (op.size() == 1) {
                    if (!numbers(1, n))
                        return false;
                    mParser.SetMiterLimit(n[0]);
                    return true;
                }
                break;
            case 'd':
                if (op.size() == 1)
                    return dash();
                // The glyph metrics d0 and d1 are accepted without effect, so that they do not
                // count as skipped.
                return op == "d0" || op == "d1";
            case 'g':
                if (op.size() == 1)
                    return colour(false, 1, QStringLiteral("DeviceGray"));
                if (op == "gs")
                    return extGState();
                break;
            case 'G':
                if (op.size() == 1)
                    return colour(true, 1, QStringLiteral("DeviceGray"));
                break;
            case 'k':
            case 'K':
                if (op.size() == 1)
                    return colour(op[0] == 'K', 4, QStringLiteral("DeviceCMYK"));
                break;
            case 'C':
                if (op == "CS")
                    return colourSpace(mState.strokeSpace, false);
                break;
            case 'T':
                // Handles every operator of one or two characters that starts with T and gives its
                // own answer; none of them goes on to the tests below the switch.
                return text(op);
            case 'E':
                if (op == "ET" || op == "EI" || op == "EX")
                    return true;
                if (op == "EMC") {
                    if (!mMarkedLayers.empty()) {
                        if (mMarkedLayers.back())
                            mParser.EndLayer();
                        mMarkedLayers.pop_back();
                    }
                    return true;
                }
                break;
            case 'D':
                if (op == "Do")
                    return xObject();
                if (op == "DP")
                    return true;
                break;
            case 'I':
                if (op == "ID")
                    return true;
                break;
            case '\'':
                if (op.size() == 1)
                    return nextLineAndShow(false);
                break;
            case '"':
                if (op.size() == 1)
                    return nextLineAndShow(true);
                break;
            default:
                break;
            }
        }
        if (op == "scn")
            return componentColour(false);
        if (op == "BDC" || op == "BMC") {
            // Only optional content, marked by the name /OC as first operand, is a layer to the
            // parser; other marked content is noted as false and sends no event.
            const bool layer = op == "BDC" && mOperands.size() >= 1 && mOperands.front().isName()
                && mOperands.front().getName() == "/OC";
            if (mMarkedLayers.size() < 4096) {
                mMarkedLayers.push_back(layer);
                if (layer)
                    mParser.BeginLayer();
            }
            return true;
        }
        // MP, i and any operator this reader has no use for.
        return true;
    }

    // Used by q and around a form. Past the limit the state is not stored and the parser is not
    // told, but the save is counted, so that its restore can be recognised.
    void save()
    {
        if (static_cast<int>(mStack.size()) >= PdfPages::MaxSavedStates) {
            ++mSkippedSaves;
            return;
        }
        mStack.push_back(mState);
        mParser.SaveGraphicState();
    }

    // Undoes the latest save, and the latest ones are those that were refused: with two saves past
    // the limit, the next two restores only count down, and the third takes a state from mStack.
    // Popping at once would give the content a state from further out than it asked for. A restore
    // without a save does nothing.
    void restore()
    {
        if (mSkippedSaves > 0) {
            --mSkippedSaves;
            return;
        }
        if (mStack.empty())
            return;
        mState = mStack.back();
        mStack.pop_back();
        mParser.RestoreGraphicState();
    }

    // Sends the path held, then its painting (mode -1: none, "n").
    void paint(int mode)
    {
        // The flag is cleared first, since a clip holds for this one path, whichever way the
        // function is left.
        const bool clip = mClip;
        mClip = false;
        if (mode < 0 && !clip) {
            mPath.clear();
            return;
        }
        // For "W f" the parser gets the path, the fill, the path once more and the clip; for "W n"
        // the path once and the clip. The painting goes first, so it is not limited by the clip it
        // comes with.
        if (mode >= 0) {
            sendPath();
            mParser.ClosePath(mode);
        }
        if (clip) {
            sendPath();
            mParser.ClipPath(mClipEvenOdd);
        }
        mPath.clear();
    }

    // Leaves mPath as it is, so that paint can call it twice; clearing is left to paint.
    void sendPath()
    {
        for (const PathStep& s : mPath) {
            switch (s.kind) {
            case 'm':
                mParser.MoveTo(s.n[0], s.n[1]);
                break;
            case 'l':
                mParser.LineTo(s.n[0], s.n[1]);
                break;
            case 'c':
                mParser.BezierTo3(s.n[0], s.n[1], s.n[2], s.n[3], s.n[4], s.n[5]);
                break;
            case 'v':
                mParser.BezierTo2(s.n[0], s.n[1], s.n[2], s.n[3]);
                break;
            case 'y':
                mParser.BezierTo1(s.n[0], s.n[1], s.n[2], s.n[3]);
                break;
            case 'r':
                mParser.Rectangle(s.n[0], s.n[1], s.n[2], s.n[3]);
                break;
            case 'h':
                mParser.ClosePath(PdfPaint::Close);
                break;
            default:
                break;
            }
        }
    }

    // The operands are an array and a phase. One unreadable length refuses the whole pattern
    // before anything is sent; an array of more than 64 lengths is cut to its first 64.
    bool dash()
    {
        if (mOperands.size() < 2 || !mOperands[mOperands.size() - 2].isArray())
            return false;
        double phase = 0;
        if (!FiniteNumber(mOperands.back(), phase))
            return false;
        QPDFObjectHandle array = mOperands[mOperands.size() - 2];
        std::vector<double> values;
        for (int i = 0; i < array.getArrayNItems() && i < 64; ++i) {
            double v = 0;
            if (!FiniteNumber(array.getArrayItem(i), v))
                return false;
            values.push_back(v);
        }
        mParser.SetLineDashPattern(values, phase);
        return true;
    }

    // Both opacities are checked before the event is sent, so a state with one wrong value changes
    // nothing. A key that is absent or no number keeps the value that PdfContentExtGState starts
    // with.
    bool extGState()
    {
        if (mOperands.empty())
            return false;
        QPDFObjectHandle state = resource("/ExtGState", mOperands.back());
        if (!state.isDictionary())
            return false;
        // An opacity is from 0 to 1; one outside makes the state an error.
        PdfContentExtGState alphas;
        for (const auto& [key, alpha] :
            { std::pair("/ca", &alphas.FillAlpha), std::pair("/CA", &alphas.StrokeAlpha) }) {
            QPDFObjectHandle value = state.getKey(key);
            if (!value.isNumber())
                continue;
            const std::optional<double> within = NumberWithin(value, 0, 1);
            if (!within)
                return false;
            *alpha = static_cast<float>(*within);
        }
        mParser.SetExtGState(alphas);
        return true;
    }

    // Fills the components up to four with zeros, since both events take four values, and adds the
    // colour space from mState. The space must therefore be set before this is called.
    void sendColour(bool stroke, int count, const double* c)
    {
        double v[4] = { 0, 0, 0, 0 };
        for (int i = 0; i < count && i < 4; ++i)
            v[i] = c[i];
        if (stroke)
            mParser.SetStrokeColor(count, v[0], v[1], v[2], v[3], mState.strokeSpace);
        else
            mParser.SetFillColor(count, v[0], v[1], v[2], v[3], mState.fillSpace);
    }

    // For the operators that choose space and colour in one. The space is changed only once the
    // numbers have been read, so a damaged operator leaves the old pair intact.
    bool colour(bool stroke, int count, const QString& space)
    {
        double n[4];
        if (!numbers(count, n))
            return false;
        (stroke ? mState.strokeSpace : mState.fillSpace).TypeString = space;
        sendColour(stroke, count, n);
        return true;
    }

    // For the operators that give a colour in the space already chosen. The number of components
    // is what the operands hold and is not compared with the space. A pattern's name alone gives a
    // count of 0, which is accepted without an event.
    bool componentColour(bool stroke)
    {
        double n[4];
        int count = 0;
        for (QPDFObjectHandle o : mOperands) {
            double v = 0;
            if (o.isName())
                continue; // a pattern's name: the components before it, if any, are the colour
            if (!FiniteNumber(o, v))
                return false;
            // Keeps n within its four entries, while count runs on so that a fifth component is
            // noticed below and refuses the colour.
            if (count < 4)
                n[count] = v;
            ++count;
        }
        if (count == 0 || count > 4)
            return count == 0;
        sendColour(stroke, count, n);
        return true;
    }

    // The family of a colour space, by name or through the page's resources.
    QString spaceName(QPDFObjectHandle name) const
    {
        if (!name.isName())
            return QString();
        const std::string n = name.getName();
        if (n == "/DeviceGray" || n == "/DeviceRGB" || n == "/DeviceCMYK" || n == "/Pattern")
            return QString::fromStdString(n.substr(1));
        QPDFObjectHandle space = resource("/ColorSpace", name);
        if (space.isName())
            return QString::fromStdString(space.getName().substr(1));
        if (space.isArray() && space.getArrayNItems() >= 1 && space.getArrayItem(0).isName()) {
            const std::string family = space.getArrayItem(0).getName();
            // An ICC profile is not read; its number of components stands for the device space: 3
            // gives DeviceRGB. With another number, or none, the family name ICCBased is returned.
            if (family == "/ICCBased" && space.getArrayNItems() >= 2 && space.getArrayItem(1).isStream()) {
                QPDFObjectHandle components = space.getArrayItem(1).getDict().getKey("/N");
                if (components.isInteger()) {
                    switch (components.getIntValue()) {
                    case 1:
                        return QStringLiteral("DeviceGray");
                    case 3:
                        return QStringLiteral("DeviceRGB");
                    case 4:
                        return QStringLiteral("DeviceCMYK");
                    default:
                        break;
                    }
                }
            }
            if (family == "/CalRGB")
                return QStringLiteral("DeviceRGB");
            if (family == "/CalGray")
                return QStringLiteral("DeviceGray");
            // Other families go out under their own name, an array starting with /Separation as
            // "Separation". An empty string means that the name led to nothing.
            return QString::fromStdString(family.substr(1));
        }
        return QString();
    }

    // The space passed in is a member of mState, the one sendColour reads for the same value of
    // fill; a call that mixes the two would send the colour with the wrong space.
    bool colourSpace(PdfColorSpace& space, bool fill)
    {
        if (mOperands.empty())
            return false;
        space.TypeString = spaceName(mOperands.back());
        // A new space starts with its initial colour: black.
        const double black[4] = { 0, 0, 0, 1 };
        const double none[4] = { 0, 0, 0, 0 };
        if (space.TypeString == QLatin1String("DeviceGray"))
            sendColour(!fill, 1, none);
        else if (space.TypeString == QLatin1String("DeviceRGB"))
            sendColour(!fill, 3, none);
        else if (space.TypeString == QLatin1String("DeviceCMYK"))
            sendColour(!fill, 4, black);
        return true;
    }

    // Draws an image or a form. An image is one event; a form is read in place, between a save and
    // a restore, as if its operators stood in the page.
    bool xObject()
    {
        if (mOperands.empty())
            return false;
        QPDFObjectHandle object = resource("/XObject", mOperands.back());
        if (!object.isStream())
            return false;
        QPDFObjectHandle dict = object.getDict();
        QPDFObjectHandle subtype = dict.getKey("/Subtype");
        if (subtype.isName() && subtype.getName() == "/Image") {
            mParser.InsertImage();
            return true;
        }
        if (!subtype.isName() || subtype.getName() != "/Form")
            return false;
        const QPDFObjGen id = object.getObjGen();
        // Refuses a form nested too deeply or drawn from within itself, directly or through
        // others; without this the recursion would not end.
        if (static_cast<int>(mFormsOpen.size()) >= PdfPages::MaxFormDepth || mFormsOpen.count(id) > 0)
            return false;
        std::string content;
        if (!DecodeWithin(object, content, PdfPages::MaxContentBytes)) {
            problem = QStringLiteral("A form of the page is too large to be read.");
            return false;
        }
        // A form without resources of its own uses those of the content that draws it.
        QPDFObjectHandle resources = dict.getKey("/Resources");
        if (!resources.isDictionary())
            resources = mResources.empty() ? QPDFObjectHandle::newNull() : mResources.back();

        save();
        mParser.BeginTemplate();
        QPDFObjectHandle matrix = dict.getKey("/Matrix");
        // The matrix is read completely before it is used, so one bad number leaves the form
        // without a matrix and not with half of one.
        if (matrix.isArray() && matrix.getArrayNItems() == 6) {
            double m[6];
            bool ok = true;
            for (int i = 0; i < 6 && ok; ++i)
                ok = FiniteNumber(matrix.getArrayItem(i), m[i]);
            if (ok) {
                const PdfMatrix fm { m[0], m[1], m[2], m[3], m[4], m[5] };
                mState.ctm = fm.Then(mState.ctm);
                mParser.MulMatrix(fm);
            }
        }
        // The form's own operators; what the page had pending stays the page's.
        std::vector<QPDFObjectHandle> operands;
        operands.swap(mOperands);
        std::vector<PathStep> path;
        path.swap(mPath);
        // Measured after the save above, so the state saved for this form lies below the mark and
        // stays for the last restore.
        const size_t depth = mStack.size();
        const int skippedSaves = mSkippedSaves;
        // Refused saves are counted afresh for the form, or its restores would use up the count of
        // the page. If the save above was itself refused, it is in the number put aside, and the
        // last restore counts it down.
        mSkippedSaves = 0;
        mFormsOpen.insert(id);
        {
            // Takes the form off the list when the reading throws, too; otherwise it would be
            // refused as open when the page draws it again.
            const auto closed = qScopeGuard([&] { mFormsOpen.erase(id); });
            read(content, resources);
        }
        // A form that saved more than it restored gives its states back here.
        while (mStack.size() > depth)
            restore();
        mSkippedSaves = skippedSaves;
        // Brings back the page's path; what the form left unpainted goes away with the local
        // vector. The operands follow in the same way.
        mPath.swap(path);
        mOperands.swap(operands);
        mParser.EndTemplate();
        restore();
        return true;
    }

    // Builds what the reader needs of a font and remembers it by object number. A font written
    // directly into the resources has no number to be remembered by and is built again at each Tf.
    std::shared_ptr<FontInfo> fontInfo(QPDFObjectHandle font)
    {
        const QPDFObjGen id = font.getObjGen();
        if (id.isIndirect()) {
            auto found = mFonts.find(id);
            if (found != mFonts.end())
                return found->second;
        }
        auto info = std::make_shared<FontInfo>();
        QPDFObjectHandle base = font.getKey("/BaseFont");
        if (base.isName())
            info->name = QString::fromStdString(base.getName().substr(1));
        QPDFObjectHandle subtype = font.getKey("/Subtype");
        info->twoBytes = subtype.isName() && subtype.getName() == "/Type0";
        QPDFObjectHandle encoding = font.getKey("/Encoding");
        if (encoding.isDictionary())
            encoding = encoding.getKey("/BaseEncoding");
        // A base encoding other than this one is read as Windows Latin by decodeString.
        info->macLatin = encoding.isName() && encoding.getName() == "/MacRomanEncoding";
        QPDFObjectHandle map = font.getKey("/ToUnicode");
        if (map.isStream()) {
            std::string bytes;
            if (DecodeWithin(map, bytes, 4 * 1024 * 1024)) {
                CMapReader reader(info->toUnicode);
                try {
                    QPDFObjectHandle::newStream(&mStructure, bytes).parseAsContents(&reader);
                } catch (const std::exception&) {
                    // What was read of the map serves; the rest of the text is left out.
                }
            }
        }
        if (info->twoBytes) {
            QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
            if (descendants.isArray() && descendants.getArrayNItems() > 0
                && descendants.getArrayItem(0).isDictionary()) {
                QPDFObjectHandle cid = descendants.getArrayItem(0);
                double v = 0;
                info->defaultWidth = FiniteNumber(cid.getKey("/DW"), v) ? v : 1000;
                QPDFObjectHandle w = cid.getKey("/W");
                // Codes of two bytes: CIDs from 0 to 65535.
                for (int i = 0; w.isArray() && i + 1 < w.getArrayNItems() && i < 200000;) {
                    const std::optional<int> first = WholeNumberWithin(w.getArrayItem(i), 0, 65535);
                    if (!first)
                        break;
                    QPDFObjectHandle next = w.getArrayItem(i + 1);
                    if (next.isArray()) {
                        for (int k = 0; k < next.getArrayNItems() && *first + k <= 65535; ++k) {
                            if (FiniteNumber(next.getArrayItem(k), v))
                                info->widths[static_cast<unsigned>(*first + k)] = v;
                        }
                        i += 2;
                    } else if (i + 2 < w.getArrayNItems()) {
                        // Taking *first as the lower bound refuses a range that runs backwards;
                        // the entry is then passed over and the next one read.
                        const std::optional<int> last = WholeNumberWithin(next, *first, 65535);
                        if (last && FiniteNumber(w.getArrayItem(i + 2), v)) {
                            for (int c = *first; c <= *last; ++c)
                                info->widths[static_cast<unsigned>(c)] = v;
                        }
                        i += 3;
                    } else {
                        break;
                    }
                }
                try {
                    readEmbeddedGlyphs(font, cid, *info);
                } catch (const std::exception&) {
                    // A program or CID map that cannot be read gives no characters.
                    info->glyphs.reset();
                }
            }
        } else {
            // Codes of one byte.
            QPDFObjectHandle widths = font.getKey("/Widths");
            const std::optional<int> first = WholeNumberWithin(font.getKey("/FirstChar"), 0, 255);
            // /Widths starts at /FirstChar: with 32 there, the third width belongs to code 34.
            // Without a valid first code the widths cannot be placed, and defaultWidth serves for
            // all codes.
            if (first && widths.isArray()) {
                for (int k = 0; k < widths.getArrayNItems() && *first + k <= 255; ++k) {
                    double v = 0;
                    if (FiniteNumber(widths.getArrayItem(k), v))
                        info->widths[static_cast<unsigned>(*first + k)] = v;
                }
            }
        }
        if (id.isIndirect())
            mFonts[id] = info;
        return info;
    }

    // The way from a composite font's codes to characters through its embedded font program:
    // where the encoding is Identity (the code is the CID) and the program TrueType, or OpenType
    // with TrueType glyphs, whose glyph ids the CID map gives.
    void readEmbeddedGlyphs(QPDFObjectHandle font, QPDFObjectHandle cid, FontInfo& info)
    {
        const auto named
            = [](QPDFObjectHandle o, const char* name) { return o.isName() && o.getName() == name; };
        QPDFObjectHandle encoding = font.getKey("/Encoding");
        if (!(named(encoding, "/Identity-H") || named(encoding, "/Identity-V"))
            || !named(cid.getKey("/Subtype"), "/CIDFontType2"))
            return;
        QPDFObjectHandle descriptor = cid.getKey("/FontDescriptor");
        if (!descriptor.isDictionary())
            return;
        QPDFObjectHandle program = descriptor.getKey("/FontFile2");
        if (!program.isStream()) {
            program = descriptor.getKey("/FontFile3");
            if (!program.isStream() || !named(program.getDict().getKey("/Subtype"), "/OpenType"))
                return;
        }
        QPDFObjectHandle map = cid.getKey("/CIDToGIDMap");
        if (map.isStream()) {
            std::string bytes;
            if (!DecodeWithin(map, bytes, PdfPages::MaxCidMapBytes))
                return;
            bytes.pop_back(); // the line end that decode puts after a stream
            // Two bytes for each CID, high byte first: bytes 6 and 7 hold the glyph of CID 3. An
            // odd last byte is left out.
            const size_t cids = std::min<size_t>(bytes.size() / 2, 65536);
            info.cidToGlyph.resize(cids);
            for (size_t c = 0; c < cids; ++c)
                info.cidToGlyph[c] = (static_cast<unsigned char>(bytes[2 * c]) << 8)
                    | static_cast<unsigned char>(bytes[2 * c + 1]);
            info.cidMapped = true;
        } else if (!map.isNull() && !named(map, "/Identity")) {
            return;
        }
        const QPDFObjGen id = program.getObjGen();
        auto found = mFontPrograms.find(id);
        // A program that is too large is stored too, with an empty map, so it is not decoded again
        // for the next font or page that uses it.
        if (found == mFontPrograms.end()) {
            std::string bytes;
            GlyphCharacters glyphs;
            if (DecodeWithin(program, bytes, PdfPages::MaxFontProgramBytes) && !bytes.empty())
                glyphs
                    = ReadGlyphCharacters(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size() - 1)));
            found
                = mFontPrograms.emplace(id, std::make_shared<const GlyphCharacters>(std::move(glyphs))).first;
        }
        // An empty map is the same as none; leaving glyphs null lets glyphCharacter answer without
        // a search.
        if (!found->second->empty())
            info.glyphs = found->second;
    }

    // The text operators. Those that need more than one number or another kind of operand are
    // dealt with first; the rest are told apart by their second character after one number has
    // been read for them.
    bool text(const std::string& op)
    {
        double n[6];
        if (op == "Tf") {
            if (mOperands.size() < 2 || !numbers(1, n))
                return false;
            QPDFObjectHandle font = resource("/Font", mOperands[mOperands.size() - 2]);
            // A font that cannot be found is replaced by an empty one, so that its text is read as
            // Windows Latin at default widths and not with the font before it.
            mState.font = font.isDictionary() ? fontInfo(font) : std::make_shared<FontInfo>();
            mState.fontSize = n[0];
            mParser.SetFont(mState.font->name, n[0]);
            return true;
        }
        if (op == "Td" || op == "TD") {
            if (!numbers(2, n))
                return false;
            if (op == "TD") {
                mState.leading = -n[1];
                mParser.SetLeading(mState.leading);
            }
            // The shift is measured from the start of the line, mTlm, and not from where the last
            // text ended; both matrices are then set to the new line start.
            mTlm = PdfMatrix { 1, 0, 0, 1, n[0], n[1] }.Then(mTlm);
            mTm = mTlm;
            return true;
        }
        if (op == "Tm") {
            if (!numbers(6, n))
                return false;
            mTm = mTlm = PdfMatrix { n[0], n[1], n[2], n[3], n[4], n[5] };
            return true;
        }
        if (op == "T*") {
            nextLine();
            return true;
        }
        if (op == "Tj") {
            if (mOperands.empty() || !mOperands.back().isString())
                return false;
            show({ mOperands.back() });
            return true;
        }
        if (op == "TJ") {
            if (mOperands.empty() || !mOperands.back().isArray())
                return false;
            std::vector<QPDFObjectHandle> items;
            QPDFObjectHandle array = mOperands.back();
            for (int i = 0; i < array.getArrayNItems() && i < 65536; ++i)
                items.push_back(array.getArrayItem(i));
            show(items);
            return true;
        }
        if (op.size() == 2 && !numbers(1, n))
            return false;
        switch (op.size() == 2 ? op[1] : ' ') {
        case 'c':
            mState.charSpacing = n[0];
            mParser.SetCharSpacing(n[0]);
            return true;
        case 'w':
            mState.wordSpacing = n[0];
            mParser.SetWordSpacing(n[0]);
            return true;
        case 'z':
            mState.scale = n[0] / 100.0;
            mParser.SetTextScale(n[0]);
            return true;
        case 'L':
            mState.leading = n[0];
            mParser.SetLeading(n[0]);
            return true;
        case 'r': {
            // The eight render modes, fill to clip.
            const std::optional<int> mode = lastWhole(0, 7);
            if (!mode)
                return false;
            mParser.SetTextDrawMode(*mode);
            return true;
        }
        case 's':
            return true; // the rise moves no text object
        default:
            return false;
        }
    }

    void nextLine()
    {
        // Equal to a Td of 0 and the negative leading: with a leading of 14 the line starts 14
        // lower in text space.
        mTlm = PdfMatrix { 1, 0, 0, 1, 0, -mState.leading }.Then(mTlm);
        mTm = mTlm;
    }

    bool nextLineAndShow(bool spacing)
    {
        if (mOperands.empty() || !mOperands.back().isString())
            return false;
        if (spacing) {
            double n[3];
            if (!numbers(3, n))
                return false;
            mState.wordSpacing = n[0];
            mState.charSpacing = n[1];
        }
        nextLine();
        show({ mOperands.back() });
        return true;
    }

    // The characters of a string in the current font, and how far it moves the text (in text
    // space units, before the text size); counts its codes and those that give no character.
    QString decodeString(const std::string& bytes, double& advance, int& codes, int& unread) const
    {
        static const FontInfo none;
        const FontInfo& font = mState.font ? *mState.font : none;
        QString text;
        const size_t step = font.twoBytes ? 2 : 1;
        // The test on i + step leaves out an odd last byte of a two-byte font, which would
        // otherwise be read past the end.
        for (size_t i = 0; i + step <= bytes.size(); i += step) {
            unsigned code = static_cast<unsigned char>(bytes[i]);
            if (step == 2)
                code = (code << 8) | static_cast<unsigned char>(bytes[i + 1]);
            const auto width = font.widths.find(code);
            // A width of 500 at size 12 with a character spacing of 0.5 moves by 500 / 1000 * 12 +
            // 0.5 = 6.5. Word spacing belongs to the one-byte code 32 alone, so a two-byte font
            // does not get it. The width counts even if the code gives no character, or the
            // following text would be misplaced.
            advance += ((width != font.widths.end() ? width->second : font.defaultWidth) / 1000.0)
                    * mState.fontSize
                + mState.charSpacing + (step == 1 && code == 32 ? mState.wordSpacing : 0);
            ++codes;
            const auto mapped = font.toUnicode.find(code);
            if (mapped != font.toUnicode.end()) {
                text += mapped->second;
            } else if (step == 1) {
                const QChar c = latin(font.macLatin)[code & 0xFF];
                if (!c.isNull())
                    text += c;
                else
                    ++unread;
            } else {
                const char32_t* c = glyphCharacter(font, code);
                if (c != nullptr)
                    text += QString::fromUcs4(c, 1);
                else
                    ++unread;
            }
        }
        return text;
    }

    // The character of a composite font's code through its embedded program; null when none.
    static const char32_t* glyphCharacter(const FontInfo& font, unsigned code)
    {
        if (!font.glyphs)
            return nullptr;
        // A CID past the end of the map leads to glyph 0.
        if (font.cidMapped)
            code = code < font.cidToGlyph.size() ? font.cidToGlyph[code] : 0;
        const auto found = font.glyphs->find(code);
        // Points into the shared map, which the font keeps alive, so the pointer is good for as
        // long as the font is.
        return found != font.glyphs->end() ? &found->second : nullptr;
    }

    // Shows the strings of one operator as one event, placed where the text stood before them, and
    // then moves mTm past them. TJ passes its whole array, the other operators a single string.
    void show(const std::vector<QPDFObjectHandle>& items)
    {
        std::vector<PdfTextRecord> records;
        const PdfMatrix start = mTm;
        double advance = 0;
        int codes = 0;
        int unread = 0;
        for (QPDFObjectHandle item : items) {
            double adjust = 0;
            if (item.isString()) {
                const QString piece = decodeString(item.getStringValue(), advance, codes, unread);
                if (!piece.isEmpty())
                    records.push_back({ piece });
            } else if (FiniteNumber(item, adjust)) {
                // Numbers in the array are thousandths of the text size and are subtracted: 120 at
                // size 10 pulls the next string back by 1.2, a negative number pushes it on.
                advance -= adjust / 1000.0 * mState.fontSize;
            }
        }
        if (!records.empty()) {
            if (mState.font && mState.font->twoBytes)
                mParser.ShowTextArrayW(start, records);
            else
                mParser.ShowTextArrayA(start.Then(mState.ctm), records);
        }
        if (unread > 0)
            mParser.UnreadCharacters(codes, unread);
        // Moves the text matrix along its own baseline, since the shift stands before mTm. This is
        // done even when no string gave a character, so later text keeps its place; mTlm is
        // untouched, because the next line counts from the start of this one.
        mTm = PdfMatrix { 1, 0, 0, 1, advance * mState.scale, 0 }.Then(mTm);
    }
};

} // namespace

// Reads one page and sums up its faults in at most one call of Error. A page number out of range
// is Done without an event. Stopped comes back when Error answers with a negative number.
PdfPages::ParseResult PdfPages::ParseContent(int page, PdfParseInterface& parser)
{
    if (page < 0 || page >= PageCount())
        return ParseResult::Done;
    QPDF& structure = mReaders->structure;
    // libqpdf empties its list of warnings when it is fetched, so this call clears it, and the
    // fetch after the reading gets what this page brought up.
    structure.getWarnings(); // the repairs of the loading are not this page's
    ContentReader reader(*mReaders, parser);
    QString failure;
    try {
        QPDFPageObjectHelper& helper = mReaders->pages[static_cast<size_t>(page)];
        std::string content;
        if (!DecodeWithin(helper.getObjectHandle().getKey("/Contents"), content, MaxContentBytes))
            failure = QStringLiteral("The content of page %1 is too large to be read.").arg(page + 1);
        else
            reader.read(content, helper.getAttribute("/Resources", false));
        // The last operator may be the one that took the parser past what it takes.
        if (reader.result == ParseResult::Done && parser.Enough())
            reader.result = ParseResult::Bounded;
    } catch (const std::exception& e) {
        failure = QStringLiteral("The content of page %1 could not be read: %2")
                      .arg(page + 1)
                      .arg(QString::fromUtf8(e.what()));
    }
    // A page cut short by the parser has no faults to report of the part not read.
    if (reader.result == ParseResult::Cancelled || reader.result == ParseResult::Bounded)
        return reader.result;
    if (!failure.isEmpty()) {
        // A page that could not be read as a whole is reported as an error; one read with gaps,
        // further down, as a warning with WarningFlag. Either way the caller may go on with the
        // next page unless Error says no.
        if (Error(1, failure, 0) < 0)
            return ParseResult::Stopped;
        return ParseResult::Done;
    }
    const std::vector<QPDFExc> warnings = structure.getWarnings();
    if (!warnings.empty() || reader.skipped > 0 || !reader.problem.isEmpty()) {
        QString message = !reader.problem.isEmpty()
            ? reader.problem
            : QStringLiteral("Page %1 is damaged: what could not be read of it was left out").arg(page + 1);
        // The first warning of libqpdf is enough as a detail; later ones are often its
        // consequences.
        if (!warnings.empty())
            message
                += QStringLiteral(" (%1)").arg(QString::fromStdString(warnings.front().getMessageDetail()));
        if (Error(2, message, WarningFlag) < 0)
            return ParseResult::Stopped;
    }
    return ParseResult::Done;
}

} // namespace vk
