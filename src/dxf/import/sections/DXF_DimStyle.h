#pragma once

// One dimension style of the DIMSTYLE table: its name and, for every group code k below 179,
// the value read for it (0 when the style has no such group). The DIMENSION readers find a
// style by name and read its entries by group code.

#include <QString>

#include <array>

namespace DXF_Module {

class DIMSTYLE {
public:
    static constexpr int Entries = 179;

    QString Name;
    std::array<double, Entries> Table {};
};

} // namespace DXF_Module
