#pragma once

// The group pairs of a text DXF file: a code line, then a value line. Codes are read as whole
// numbers (blanks allowed around them), values are kept as read without their line end.

#include <string>
#include <vector>

namespace vrkd {

struct Pair {
    int code = 0;
    std::string value;
};

// The pairs of the file's bytes; lines end with CR LF, LF or a lone CR. A code line that is no
// number makes the file unreadable: `error` says where, and the result is empty.
std::vector<Pair> ReadPairs(const std::string& bytes, std::string& error);

// The value as a number; `ok` false when it does not read as a finite one.
double Number(const std::string& value, bool& ok);

// Upper-case copy of an ASCII name.
std::string Upper(std::string text);

} // namespace vrkd
