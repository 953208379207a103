#pragma once

// PENDING (dash-pattern and arrow-head editors): stand-ins for the editors of the arrow-head and
// dash-pattern tables and for the custom dash-pattern window, until the windows themselves are
// built (their controls, layout, opening that fills them from the tables or the attributes
// palette, and the buttons that write them back). Each has what its callers read of the real
// window; the life of a window and the user's part are those of every stand-in window
// (Pending_Window_Machinery.h). The real windows replace this header.

#include "dialogs/pending/Pending_Window_Machinery.h"
#include "model/styles/TArrow.h"
#include "platform/base/Ref.h"

#include <array>

// The arrow-head and dash-pattern table editors.
// PENDING: the arrow-head editor also edits a copy of the attributes palette's start or end head
// (its fl_doEditArrow 1 or 2, read as it opens); mArrow is the head as edited, fl_isOK tells a
// confirmation.
class DialogArrow : public ToolOption_Window_Pending<DialogArrow> {
public:
    bool fl_isOK = false;
    vk::Ref<TArrow> mArrow = vk::Ref<TArrow>::make();
};
class DialogPointille : public ToolOption_Window_Pending<DialogPointille> { };

// The custom dash-pattern window: eight fields in four rows, dash then gap, which the real window
// fills from the attributes palette's pattern as it opens, and isOK after OK.
class DialogOtherPointille : public ToolOption_Window_Pending<DialogOtherPointille> {
public:
    std::array<Pending_TextField, 8> mEditField;
    bool isOK = false;
};
