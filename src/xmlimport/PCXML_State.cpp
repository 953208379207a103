// The module state of the property-list import (see PCXML_State.h).

#include "xmlimport/PCXML_State.h"

#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

namespace PCXML_class {

// Holds what the import's readers share: tables looked up by case-folded ID, the current style,
// and the guards against runaway lists. A reader passes an optional table through Table, which
// raises when it is absent, then asks the result for an ID. Debut_Lecture must run before an
// import's first Compte_Enregistrement and while no Lecture_En_Cours is alive, since they work on
// one shared Lecture.
std::optional<PCTable> PC_Attributes;
std::optional<PCTable> PC_Lists;
std::optional<PCTable> PC_Objects;
std::optional<PCTable> PC_Layers;
std::optional<PCTable> PC_SymbolDatas;
std::optional<PCColorTable> PC_Colors;
std::optional<PCTable> PC_Hatches;
std::optional<PCTable> PC_Dashes;
std::optional<PCTable> PC_Ends;

QStringList PC_DocumentLayers;
QString PC_FileName;

double PC_PenSize = 0.75;
int64_t PC_PenAlpha = 0;
int64_t PC_PenColor = 0;
int64_t PC_FillAlpha = 0;
int64_t PC_FillColor = 0;
bool PC_HasFillPattern = false;

std::shared_ptr<TTexture> PC_Texture;
std::shared_ptr<THachure> PC_Hachure;

namespace {

// QHash matches keys exactly, so lookups and inserts both fold the ID here: "Ab1" and "AB1" become
// "ab1".
QString cle(const QString& id)
{
    return id.toCaseFolded();
}

[[noreturn]] void introuvable(const QString& table, const QString& id)
{
    throw vk::KeyNotFoundException(QStringLiteral("The %1 table has no entry \"%2\".").arg(table, id));
}

} // namespace

PCTable::PCTable(QString name)
    : mNom(std::move(name))
{
}

bool PCTable::HasKey(const QString& id) const
{
    return mIndex.contains(cle(id));
}

// The pointer is borrowed: replacing this ID's record or clearing the table can destroy the node
// behind it.
const PCNode* PCTable::Value(const QString& id) const
{
    const auto found = mIndex.constFind(cle(id));
    if (found == mIndex.constEnd())
        introuvable(mNom, id);
    return mEntrees[static_cast<size_t>(*found)].second.get();
}

void PCTable::SetValue(const QString& id, std::shared_ptr<const PCNode> record)
{
    const QString key = cle(id);
    // A known ID keeps its position and first spelling: after "A1", "B2" and "a1", Count() is 2
    // and entry 0 still reads "A1", with the newest record.
    if (const auto found = mIndex.constFind(key); found != mIndex.constEnd()) {
        mEntrees[static_cast<size_t>(*found)].second = std::move(record);
        return;
    }
    // Count() is the position the new entry is about to take, so the index is filled before the
    // vector grows.
    mIndex.insert(key, Count());
    mEntrees.emplace_back(id, std::move(record));
}

void PCTable::Clear()
{
    mEntrees.clear();
    mIndex.clear();
}

bool PCColorTable::HasKey(const QString& id) const
{
    return mIndex.contains(cle(id));
}

int64_t PCColorTable::Value(const QString& id) const
{
    const auto found = mIndex.constFind(cle(id));
    if (found == mIndex.constEnd())
        introuvable(QStringLiteral("colours"), id);
    return *found;
}

void PCColorTable::SetValue(const QString& id, int64_t index)
{
    mIndex.insert(cle(id), index);
}

const PCTable& Table(const std::optional<PCTable>& table, const char* name)
{
    if (!table)
        throw vk::NilObjectException(QStringLiteral("The file has no %1 table.").arg(QLatin1String(name)));
    return *table;
}

const PCColorTable& Table(const std::optional<PCColorTable>& table, const char* name)
{
    if (!table)
        throw vk::NilObjectException(QStringLiteral("The file has no %1 table.").arg(QLatin1String(name)));
    return *table;
}

namespace {

// What the running import has read: its record count, the lists open now (kind and folded ID),
// and whether a list that holds itself has been reported.
struct Lecture {
    int64_t enregistrements = 0;
    QStringList ouvertes;
    bool signale = false;
};

Lecture& lecture()
{
    static Lecture state;
    return state;
}

} // namespace

void Debut_Lecture()
{
    lecture() = Lecture();
}

void Compte_Enregistrement()
{
    // Counts before comparing: record 1000000 passes, the next one throws.
    if (++lecture().enregistrements > Enregistrements_Max)
        throw Lecture_Arretee(
            QStringLiteral("The file asks for more than %1 objects, through lists that repeat "
                           "one another; it is not read.")
                .arg(Enregistrements_Max));
}

Lecture_En_Cours::Lecture_En_Cours(const char* kind, const QString& id)
{
    Lecture& state = lecture();
    // The kind is part of the key, so two kinds that share an ID do not block each other.
    const QString key = QLatin1String(kind) + QLatin1Char(':') + id.toCaseFolded();
    const bool boucle = state.ouvertes.contains(key);
    // With 64 keys open, a 65th is refused. mLue then stays false, so the destructor removes no
    // key of an enclosing reading.
    if (boucle || state.ouvertes.size() >= Imbrication_Max) {
        // One flag serves both causes: once a loop is reported, excessive nesting passes silently
        // too. The fault is reported, not thrown, so the caller continues.
        if (!state.signale) {
            state.signale = true;
            const vk::UnsupportedFormatException fault(boucle
                    ? QStringLiteral(
                        "The %1 \"%2\" holds itself, through groups, symbols or fill patterns: it "
                        "is read once, and the part that repeats it is left out.")
                          .arg(QLatin1String(kind), id)
                    : QStringLiteral("Groups, symbols and fill patterns nest more than %1 deep: the deeper "
                                     "ones are left out.")
                          .arg(Imbrication_Max));
            vk::reportError(&fault, QStringLiteral("PCXML_class:LoadPCList"));
        }
        return;
    }
    state.ouvertes.append(key);
    mLue = true;
}

Lecture_En_Cours::~Lecture_En_Cours()
{
    // The last key is this object's own only if readings end in reverse order of their start, as
    // scoped locals do, even during exception unwinding.
    if (mLue)
        lecture().ouvertes.removeLast();
}

// Existing tables stay present but empty, so a later lookup raises KeyNotFoundException rather
// than NilObjectException.
void Vide_Tables()
{
    PC_DocumentLayers.clear();
    for (std::optional<PCTable>* table :
        { &PC_Attributes, &PC_Lists, &PC_Objects, &PC_Layers, &PC_SymbolDatas })
        if (*table)
            (*table)->Clear();
    if (PC_Colors)
        PC_Colors->Clear();
    if (PC_Hatches)
        PC_Hatches->Clear();
}

} // namespace PCXML_class
