/*
 * Keeps one program-wide store of file types in two forms: shared objects for the accessors and
 * the two groups, and copies (the records) that filter texts and file names are looked up in. The
 * Init functions build each object with make and then convert it to QString, and that conversion
 * writes the record. Until a type has been converted, Filters and TypeOf cannot find it.
 */
#include "common/FileTypes.h"

namespace {

struct Store {
    FileTypeRef dxf, any, text, image, dwg, pdf, vrkd, mvrkd;
    QList<FileTypeRef> general;
    QList<FileTypeRef> drawing;
    // What each registration recorded, in the order of registration; a type registered again
    // under its name replaces its earlier record.
    QList<FileType> registered;
};

Store& store()
{
    static Store s;
    return s;
}

// Puts a new object in the slot and shares it with the group; the record is left to the caller's
// conversion. References handed out before a rebuild keep the old object.
FileTypeRef make(FileTypeRef& slot, QList<FileTypeRef>& group, const char* name, const char* extensions,
    const char* macType, const char* macCreator, const char* conformsTo = ", public.data",
    const char* uti = nullptr)
{
    slot = std::make_shared<FileType>();
    FileType& t = *slot;
    t.Name = QString::fromLatin1(name);
    t.Extensions = QString::fromLatin1(extensions);
    t.MacType = QString::fromLatin1(macType);
    t.MacCreator = QString::fromLatin1(macCreator);
    t.MIMEType = QString();
    t.Imported = true;
    t.ConformsTo = QString::fromLatin1(conformsTo);
    if (uti != nullptr)
        t.UTI = QString::fromLatin1(uti);
    group.append(slot);
    return slot;
}

} // namespace

// Records a copy, so a later change to the object reaches the lookups only when it is converted
// again. Overwriting in place keeps the type's position, which decides what TypeOf finds first.
FileType::operator QString() const
{
    QList<FileType>& registered = store().registered;
    for (FileType& known : registered) {
        if (known.Name == Name) {
            known = *this;
            return Name;
        }
    }
    registered.append(*this);
    return Name;
}

QStringList FileType::ExtensionList() const
{
    QStringList list;
    for (const QString& extension : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // ".dxf;.DXF" gives "dxf" and "DXF"; ".*" leaves "*", which is dropped, so that type's
        // list is empty.
        const QString bare = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
        if (bare != QLatin1String("*"))
            list << bare;
    }
    return list;
}

bool FileType::Matches(const QString& fileName) const
{
    // Tested first because the list for ".*" is empty and the loop below would match nothing.
    if (Extensions == QLatin1String(".*"))
        return true;
    // The dot is put back so that "plan.dxf" matches and "plandxf" does not.
    for (const QString& extension : ExtensionList())
        if (fileName.endsWith(QLatin1Char('.') + extension, Qt::CaseSensitive))
            return true;
    return false;
}

void Init_FileTypes()
{
    Store& s = store();
    // Emptying the group lets this run again without doubled entries; the records need no
    // clearing, as conversion replaces them by name.
    s.general.clear();
    (void)QString(*make(s.dxf, s.general, "Document DXF", ".dxf;.DXF", "TEXT", "ttxt"));
    (void)QString(*make(s.any, s.general, "*.*", ".*", "????", "????"));
    (void)QString(*make(s.text, s.general, "text/plain",
        ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt;.ps", "TEXT",
        "????"));
    (void)QString(
        *make(s.image, s.general, "image", ".jpe;.jpeg;.jpg;.gif;.pict;.pic;.pct;.bmp", "????", "????"));
    (void)QString(*make(s.dwg, s.general, "Document DWG", ".dwg;.DWG", "", ""));
    (void)QString(*make(s.pdf, s.general, "application/pdf", ".pdf", "PDF", "",
        "public.composite-content, public.data", "com.adobe.pdf"));
}

void Init_FileTypes_Drawing()
{
    Store& s = store();
    s.drawing.clear();
    (void)QString(*make(s.vrkd, s.drawing, "Document VRKD", ".vrkd;.VRKD", "", ""));
    (void)QString(*make(s.mvrkd, s.drawing, "Modele MVRKD", ".mvrkd;.MVRKD", "", ""));
}

FileTypeRef FileType_DXF()
{
    return store().dxf;
}
FileTypeRef FileType_Any()
{
    return store().any;
}
FileTypeRef FileType_Text()
{
    return store().text;
}
FileTypeRef FileType_Image()
{
    return store().image;
}
FileTypeRef FileType_DWG()
{
    return store().dwg;
}
FileTypeRef FileType_PDF()
{
    return store().pdf;
}
FileTypeRef FileType_VRKD()
{
    return store().vrkd;
}
FileTypeRef FileType_MVRKD()
{
    return store().mvrkd;
}

const QList<FileTypeRef>& FileTypes_All()
{
    return store().general;
}

const QList<FileTypeRef>& FileTypes_Drawing_All()
{
    return store().drawing;
}

namespace FileTypes {

QList<vk::FileFilter> Filters(const QString& filterText)
{
    QList<vk::FileFilter> filters;
    // The filters follow the order of the text. "image; *.*" splits into "image" and " *.*", and
    // trimming lets the second one match.
    for (const QString& name : filterText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const FileType& type : store().registered) {
            if (type.Name == name.trimmed()) {
                filters.append(vk::FileFilter { type.Name, type.ExtensionList() });
                break;
            }
        }
    }
    return filters;
}

QString TypeOf(const QString& fileName)
{
    // The ".*" type matches every name, so without the skip "notes.txt" would give "*.*", which
    // Init_FileTypes registers before the text type.
    for (const FileType& type : store().registered)
        if (type.Extensions != QLatin1String(".*") && type.Matches(fileName))
            return type.Name;
    return QString();
}

} // namespace FileTypes
