#pragma once

// PENDING (dash-pattern and arrow-head editors): a stand-in for the custom dash-pattern window,
// until it is built: eight fields in four rows, dash then gap, which the real window fills from
// the attributes palette's pattern as it opens, and isOK after OK.

#include "dialogs/pending/ToolOption_Windows_Pending.h"

#include <array>

class DialogOtherPointille : public ToolOption_Window_Pending<DialogOtherPointille> {
public:
    std::array<Pending_TextField, 8> mEditField;
    bool isOK = false;
};
