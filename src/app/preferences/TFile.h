#pragma once

// One entry of the recent-files list: the file's native path and the name the Open Recent menu
// shows for it.
//
// PENDING (recent-file record and small option windows): the record is owned there; this body is
// what the recent-files list needs of it.

#include "platform/files/FileRef.h"

#include <QString>

class TFile {
public:
    QString TAbsolutePath;
    QString TDisplayName;

    // Takes the file's path and its display name without a final ".vrkd" or ".VRKD".
    void AffecteName(const vk::FileRef& file);
    // Whether the file's path is this entry's.
    bool IsTheSame(const vk::FileRef& file) const;

    // The name without a final ".vrkd" or ".VRKD".
    static QString Sans_Extension(const QString& name);
};
