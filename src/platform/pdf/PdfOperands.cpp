/*
 * Turns PDF objects into finite, range-checked numbers, and rewrites raw content text so that very
 * long integers read as reals. Both range checks go through FiniteNumber, so a wrong type, a
 * failed conversion or an infinity ends as an empty result. The text pass shares no state with
 * them.
 */
#include "platform/pdf/PdfOperands.h"

#include <cctype>
#include <cmath>
#include <exception>

namespace vk {

// `value` may be overwritten even when the result is false, so it counts only on true.
bool FiniteNumber(QPDFObjectHandle o, double& value)
{
    if (!o.isNumber())
        return false;
    try {
        value = o.getNumericValue();
    } catch (const std::exception&) {
        return false; // an integer beyond 64 bits
    }
    return std::isfinite(value);
}

std::optional<double> NumberWithin(QPDFObjectHandle o, double low, double high)
{
    double value = 0;
    if (!FiniteNumber(o, value) || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<int> WholeNumberWithin(QPDFObjectHandle o, int low, int high)
{
    double value = 0;
    if (!FiniteNumber(o, value))
        return std::nullopt;
    // Cut before the range check: with low 0, -0.5 becomes 0 and passes.
    value = std::trunc(value);
    // Compared as doubles, which hold every int exactly, before any conversion.
    if (value < static_cast<double>(low) || value > static_cast<double>(high))
        return std::nullopt;
    return static_cast<int>(value);
}

void Defuse_Long_Integers(std::string& content)
{
    std::string out;
    out.reserve(content.size());
    int stringDepth = 0;
    bool hexString = false;
    bool comment = false;
    for (size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        out.push_back(c);
        if (comment) {
            comment = c != '\n' && c != '\r';
        } else if (stringDepth > 0) {
            // An escaped character is copied with its backslash, so `\)` does not close the
            // string.
            if (c == '\\' && i + 1 < content.size())
                out.push_back(content[++i]);
            else if (c == '(')
                ++stringDepth;
            else if (c == ')')
                --stringDepth;
        } else if (hexString) {
            hexString = c != '>';
        } else if (c == '%') {
            comment = true;
        } else if (c == '(') {
            stringDepth = 1;
        } else if (c == '<') {
            // `<<` is taken as a pair, or its second `<` would open a hex string and hide the
            // dictionary's numbers.
            if (i + 1 < content.size() && content[i + 1] == '<')
                out.push_back(content[++i]);
            else
                hexString = true;
        } else if (c >= '0' && c <= '9'
            && (i == 0 || !std::isalnum(static_cast<unsigned char>(content[i - 1])))) {
            size_t end = i + 1;
            while (end < content.size() && content[end] >= '0' && content[end] <= '9')
                ++end;
            out.append(content, i + 1, end - i - 1);
            const bool integer = end >= content.size()
                || (content[end] != '.' && !std::isalpha(static_cast<unsigned char>(content[end])));
            // Any 18 digits fit in 64 bits; from 19 on, a point is added, even where the value
            // would fit. Digits after a point already belong to a real.
            if (integer && end - i > 18 && (i == 0 || content[i - 1] != '.'))
                out.push_back('.');
            i = end - 1;
        }
    }
    content.swap(out);
}

} // namespace vk
