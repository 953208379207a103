#pragma once

// The file types that the program's open and save dialogs name as filters. A dialog is given a
// filter text of type names separated by ";"; each registered type offers its own extensions,
// matched with their case as written ("image" offers ".jpg" but not ".png"; the DXF type lists
// ".dxf" and ".DXF"). "*.*" takes any file.

#include "platform/ui/Ui.h"

#include <QList>
#include <QString>

#include <memory>

class FileType {
public:
    QString Name;
    QString Extensions; // each with its leading dot, separated by ";"
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    bool Imported = false;
    QString ConformsTo;
    QString UTI;

    // The type's name; the first conversion registers the type.
    operator QString() const;
    // The extensions without their dots, in the order of the list.
    QStringList ExtensionList() const;
    // Whether the file name ends in one of the type's extensions (case as listed).
    bool Matches(const QString& fileName) const;
};

using FileTypeRef = std::shared_ptr<FileType>;

// Makes the six general types (DXF, any, text, image, DWG, PDF) and registers them.
void Init_FileTypes();
// Makes the drawing and model types and registers them.
void Init_FileTypes_Drawing();

// Each type, null before its builder has run.
FileTypeRef FileType_DXF();
FileTypeRef FileType_Any();
FileTypeRef FileType_Text();
FileTypeRef FileType_Image();
FileTypeRef FileType_DWG();
FileTypeRef FileType_PDF();
FileTypeRef FileType_VRKD();
FileTypeRef FileType_MVRKD();

// The two groups, in creation order.
const QList<FileTypeRef>& FileTypes_All();
const QList<FileTypeRef>& FileTypes_Drawing_All();

namespace FileTypes {

// The dialog filters of a filter text: one per registered type named in it ("*.*" an empty
// extension list, which takes any file); names of no registered type are left out.
QList<vk::FileFilter> Filters(const QString& filterText);
// The name of the first registered type whose extensions the file name ends in, else empty.
QString TypeOf(const QString& fileName);

} // namespace FileTypes
