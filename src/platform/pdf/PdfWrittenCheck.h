#pragma once

// A PDF file read back as libqpdf reads it, to tell whether a file the program wrote reads as it
// should: its pages as the export reads an original's (the page tree walked, or read whole with
// libqpdf's mending where the walk finds it unsound, a kid that names no page not counted) and the
// warnings the reading gives. A copy of
// an original must read with the original's pages and give no warning the original does not.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace vk {

struct PdfReading {
    bool read = false; // false where libqpdf cannot read the file at all (see failure)
    size_t pages = 0;
    std::set<std::string> warnings; // what each warning says, without its place in the file
    std::string failure;
};

// The pages `known` (numbers and generations), where given, are sound pages as they stand in the
// file (an update's pages that it left as the original has them) and are not read again.
// `readSome`, where given, hears of every some hundred pages read (to give back what reading them
// took: WrittenBytes::LetGo).
PdfReading ReadPdfBack(const char* data, size_t size, const std::set<std::pair<int, int>>& known = {},
    const std::function<void()>& readSome = {});

// Whether `written`, a copy of `original` with `pages` pages, reads as it should; where it does
// not, why, in words.
bool ReadsAsCopyOf(const PdfReading& written, const QByteArray& original, size_t pages, QString& why);

} // namespace vk
