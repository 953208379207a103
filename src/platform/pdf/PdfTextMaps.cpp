#include "platform/pdf/PdfTextMaps.h"

#include "platform/pdf/PdfMemoryWriter.h"

// Declares that this code uses std::shared_ptr and never libqpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace vk {

namespace {

const std::string Tab = "<0009>";
const std::string Space = "<0020>";

// The `count` destinations from `first` on, spelt out as an array, the tab's as a space.
std::string SpeltOut(unsigned long first, unsigned long count)
{
    std::string spelt(1, '[');
    for (unsigned long k = 0; k < count; ++k) {
        char next[24];
        std::snprintf(next, sizeof next, "%s<%04lX>", k == 0 ? "" : " ", first + k == 9 ? 0x20 : first + k);
        spelt += next;
    }
    spelt += ']';
    return spelt;
}

} // namespace

bool MapTabsAsSpacesInCMap(std::string& cmap)
{
    // Within "beginbfchar" … "endbfchar" every second hexadecimal string is a destination;
    // within "beginbfrange" … "endbfrange" every third item is one, a single string or an
    // array of them.
    enum class Section { None, Chars, Ranges } section = Section::None;
    int item = 0;
    bool inArray = false;
    bool changed = false;
    // The source codes of the range being read, its first and its last.
    unsigned long low = 0;
    unsigned long high = 0;
    size_t i = 0;
    while (i < cmap.size()) {
        const unsigned char c = static_cast<unsigned char>(cmap[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '[') {
            inArray = true;
            ++i;
        } else if (c == ']') {
            inArray = false;
            item = 0;
            ++i;
        } else if (c == '<') {
            size_t end = cmap.find('>', i);
            if (end == std::string::npos)
                break;
            const bool destination = section == Section::Chars ? item == 1
                : section == Section::Ranges                   ? (inArray || item == 2)
                                                               : false;
            const std::string code = cmap.substr(i + 1, end - i - 1);
            if (section == Section::Ranges && !inArray && item < 2)
                (item == 0 ? low : high) = std::strtoul(code.c_str(), nullptr, 16);
            std::string mapped;
            if (destination && section == Section::Ranges && !inArray && code.size() == 4 && high >= low
                && high - low < 256) {
                // A range's single destination counts up through the range: when the tab is among
                // the codes it names, the range's codes are spelt out, the tab's as a space.
                const unsigned long first = std::strtoul(code.c_str(), nullptr, 16);
                if (high == low && first == 9) {
                    mapped = Space;
                } else if (first <= 9 && 9 <= first + (high - low)) {
                    mapped = SpeltOut(first, high - low + 1);
                }
            } else if (destination && cmap.compare(i, end + 1 - i, Tab) == 0) {
                mapped = Space;
            }
            if (!mapped.empty()) {
                cmap.replace(i, end + 1 - i, mapped);
                end = i + mapped.size() - 1;
                changed = true;
            }
            if (!inArray)
                item = (item + 1) % (section == Section::Ranges ? 3 : 2);
            i = end + 1;
        } else {
            size_t end = i;
            while (end < cmap.size() && !std::isspace(static_cast<unsigned char>(cmap[end]))
                && cmap[end] != '<' && cmap[end] != '[' && cmap[end] != ']')
                ++end;
            const std::string word = cmap.substr(i, end - i);
            if (word == "beginbfchar")
                section = Section::Chars;
            else if (word == "beginbfrange")
                section = Section::Ranges;
            else if (word == "endbfchar" || word == "endbfrange")
                section = Section::None;
            item = 0;
            i = std::max(end, i + 1);
        }
    }
    return changed;
}

bool MapTabsOfTextsAsSpaces(QByteArray& pdf)
{
    // Only a file whose text maps can name a tab is read at all.
    if (!pdf.contains("/ToUnicode"))
        return false;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("PDF", pdf.constData(), static_cast<size_t>(pdf.size()));
        std::set<QPDFObjGen> seen;
        bool changed = false;
        for (QPDFObjectHandle object : document.getAllObjects()) {
            QPDFObjectHandle dictionary = object.isStream() ? object.getDict() : object;
            if (!dictionary.isDictionary() || !dictionary.hasKey("/ToUnicode"))
                continue;
            QPDFObjectHandle map = dictionary.getKey("/ToUnicode");
            if (!map.isStream() || !seen.insert(map.getObjGen()).second)
                continue;
            const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
            std::string text(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
            if (!MapTabsAsSpacesInCMap(text))
                continue;
            map.replaceStreamData(text, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
            changed = true;
        }
        if (!changed)
            return false;
        // The other streams go out as they came in; the maps replaced are compressed again. The
        // document reads from the bytes it replaces, which stay until it is done.
        QByteArray written = WritePdfToMemory(document);
        document.closeInputSource();
        pdf = std::move(written);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vk
