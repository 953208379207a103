#pragma once

// PENDING: what the stand-in bodies of WDessin_Pending_AppCommands.cpp record and how a test
// plays the parts of the drawing window that are not built yet (DWG export, PDF import). The
// subsystems that build those members replace the bodies, and this header goes with them.

#include "platform/FileRef.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class WDessin;

namespace WDessin_Pending {

// One call per line, in call order: "UpDate_Coef_Zoom", "UpDate_Ruler", "Update_Mouse_Cursor" ...
inline QStringList Journal;

// The parts a test plays; unset, exporting fails and the PDF imports raise.
inline std::function<bool(WDessin&)> Sur_DoSaveasDWGfile;
inline std::function<void(WDessin&, const vk::FileRef&)> Sur_ImportPDFtoAnnotate;
inline std::function<int64_t(WDessin&, const vk::FileRef&)> Sur_ImportPDFtoEdit;

inline void Efface()
{
    Journal.clear();
    Sur_DoSaveasDWGfile = nullptr;
    Sur_ImportPDFtoAnnotate = nullptr;
    Sur_ImportPDFtoEdit = nullptr;
}

} // namespace WDessin_Pending
