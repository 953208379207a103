#pragma once

// The module state of the property-list import, shared by all its readers and kept for the
// whole run: the document's tables from ID to record node, its layer order and file name, the
// style of the object being read and the hatch or texture being built.
//
// An import replaces each table its file carries and, at its end, empties the layer list and
// seven tables; the dash and arrow-end tables keep their records until a later file replaces
// them. A table no file has carried yet does not exist: a lookup in it fails.

#include "xmlimport/PCXML_Tree.h"

#include "platform/base/Exceptions.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TTexture;
class THachure;

namespace PCXML_class {

// A table from ID text to record node; IDs compare without regard to letter case, and an ID
// stored again replaces its record in place.
class PCTable {
public:
    // The table's name, for the messages of failed lookups.
    explicit PCTable(QString name = QString());

    int64_t Count() const { return static_cast<int64_t>(mEntrees.size()); }
    bool HasKey(const QString& id) const;
    // The record of the ID; KeyNotFoundException when the table has none.
    const PCNode* Value(const QString& id) const;
    void SetValue(const QString& id, std::shared_ptr<const PCNode> record);
    void Clear();
    const QString& Name() const { return mNom; }
    // The entry at an index from 0, in the order the IDs were first stored.
    const std::pair<QString, std::shared_ptr<const PCNode>>& Entree(int64_t index) const
    {
        return mEntrees[static_cast<size_t>(index)];
    }

private:
    QString mNom;
    std::vector<std::pair<QString, std::shared_ptr<const PCNode>>> mEntrees;
    QHash<QString, int64_t> mIndex;
};

// The colours, from colour ID to palette index.
class PCColorTable {
public:
    bool HasKey(const QString& id) const;
    // KeyNotFoundException when the table has none.
    int64_t Value(const QString& id) const;
    void SetValue(const QString& id, int64_t index);
    void Clear() { mIndex.clear(); }
    int64_t Count() const { return mIndex.size(); }

private:
    QHash<QString, int64_t> mIndex;
};

// The tables, each present once a file has carried it.
extern std::optional<PCTable> PC_Attributes;
extern std::optional<PCTable> PC_Lists;
extern std::optional<PCTable> PC_Objects;
extern std::optional<PCTable> PC_Layers;
extern std::optional<PCTable> PC_SymbolDatas;
extern std::optional<PCColorTable> PC_Colors;
extern std::optional<PCTable> PC_Hatches;
extern std::optional<PCTable> PC_Dashes;
extern std::optional<PCTable> PC_Ends;

// The layer IDs of the document, in its layer order.
extern QStringList PC_DocumentLayers;
// The name of the file being imported, as the user sees it.
extern QString PC_FileName;

// The style of the object being read: set by the object reader from the record's attributes,
// read by the kind readers. They keep their values from one record to the next.
extern double PC_PenSize; // never 0; 0.75 at start
extern int64_t PC_PenAlpha; // 0..100
extern int64_t PC_PenColor; // palette index
extern int64_t PC_FillAlpha;
extern int64_t PC_FillColor;
extern bool PC_HasFillPattern;

// What the pattern reader built for the object being read: a texture, a hatch, or neither.
extern std::shared_ptr<TTexture> PC_Texture;
extern std::shared_ptr<THachure> PC_Hachure;

// The table, or NilObjectException naming it when no file has carried it.
const PCTable& Table(const std::optional<PCTable>& table, const char* name);
const PCColorTable& Table(const std::optional<PCColorTable>& table, const char* name);

// ---- What stops a file from asking for more than can be read

// Lists (and hatch records) nest at most this deep: groups in symbols in groups ...
inline constexpr int Imbrication_Max = 64;
// One import reads at most this many object records, however its lists repeat one another.
inline constexpr int64_t Enregistrements_Max = 1000000;

// Raised when the file asks for more object records than one import reads: it ends the whole
// import, never only one record.
class Lecture_Arretee : public vk::UnsupportedFormatException {
public:
    using vk::UnsupportedFormatException::UnsupportedFormatException;
    const char* kindName() const override { return "UnsupportedFormatException"; }
};

// Starts the count of records and the watch on lists that hold themselves, for a new import.
void Debut_Lecture();
// Counts one object record read; raises Lecture_Arretee past Enregistrements_Max.
void Compte_Enregistrement();

// The reading of one list or hatch record, for as long as it lives. A list already being read
// (one that holds itself, through groups, symbols or patterns) or one nested deeper than
// Imbrication_Max is not read again: the object is false, and the first such case of the import
// is reported ("PCXML_class:LoadPCList"), the later ones are passed over.
class Lecture_En_Cours {
public:
    Lecture_En_Cours(const char* kind, const QString& id);
    ~Lecture_En_Cours();
    Lecture_En_Cours(const Lecture_En_Cours&) = delete;
    Lecture_En_Cours& operator=(const Lecture_En_Cours&) = delete;
    explicit operator bool() const { return mLue; }

private:
    bool mLue = false;
};

// Empties the layer list and the seven tables an import does not keep (the dashes and the arrow
// ends stay).
void Vide_Tables();

} // namespace PCXML_class
