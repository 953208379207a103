#pragma once

// One entry of the recent-files list: the file's native path, which identifies the file and opens
// it again, and the name that its item in the Open Recent submenu shows: the name the system shows
// for the file, less one final ".vrkd" in any letter case.
//
// Paths are compared exactly, letter case included: on this system /d/plan.vrkd and /d/Plan.vrkd
// are two files, and each keeps its own entry. No path is normalised.

#include "platform/files/FileRef.h"

#include <QString>

class TFile {
public:
    QString TAbsolutePath;
    QString TDisplayName;

    // Takes the file's path and its display name without a final ".vrkd".
    void AffecteName(const vk::FileRef& file);
    // Whether the file's path is this entry's, exactly.
    bool IsTheSame(const vk::FileRef& file) const;

    // The name without one final ".vrkd", letter case ignored.
    static QString Sans_Extension(const QString& name);
};
