#pragma once

// Fields of a settings record as printable texts, so that a table of expected values shows
// the field that differs by its name and both values.

#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace recordtest {

using Champs = std::vector<std::pair<std::string, std::string>>;

inline std::string texte(bool v)
{
    return v ? "true" : "false";
}
inline std::string texte(int64_t v)
{
    return std::to_string(v);
}
inline std::string texte(double v)
{
    return QString::number(v, 'g', 17).toStdString();
}
inline std::string texte(const QString& v)
{
    return '"' + v.toStdString() + '"';
}

} // namespace recordtest
