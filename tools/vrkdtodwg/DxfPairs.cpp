/*
 * Splits the bytes of a text DXF file into lines and joins them two by two into code and value
 * pairs, stopping at the first code that is no whole number. Number and Upper then interpret
 * single values for the callers.
 */
#include "DxfPairs.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace vrkd {

namespace {

std::string trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    // The cast matters: isspace is undefined for the negative values that a plain char can hold.
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

} // namespace

std::vector<Pair> ReadPairs(const std::string& bytes, std::string& error)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        // Skips the LF of a CR LF, which would otherwise add an empty line and shift codes against
        // values.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    std::vector<Pair> pairs;
    pairs.reserve(lines.size() / 2);
    // A last line without a partner is left out.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string code = trimmed(lines[i]);
        char* end = nullptr;
        const long n = std::strtol(code.c_str(), &end, 10);
        if (code.empty() || *end != '\0') {
            error = "line " + std::to_string(i + 1) + " is no group code";
            return {};
        }
        pairs.push_back({ static_cast<int>(n), lines[i + 1] });
    }
    return pairs;
}

double Number(const std::string& value, bool& ok)
{
    const std::string t = trimmed(value);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // Text after the number, as in "12x", fails, and so does "1e400", which strtod turns into
    // infinity.
    ok = !t.empty() && *end == '\0' && std::isfinite(v);
    return ok ? v : 0;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace vrkd
