// The walk over the sections of a DXF file and the dispatch of its ENTITIES section.
//
// The walk reacts to a few names only, each where the file structure puts it: a section's name
// (HEADER, BLOCKS, ENTITIES) in the group 2 right after (0, SECTION), a table's (LTYPE, STYLE,
// DIMSTYLE, BLOCK_RECORD, LAYER) right after (0, TABLE); it hands the stream to their readers.
// Everything else, CLASSES and OBJECTS included, is passed over pair by pair, so a text or an object's data
// that holds such a word is only data, and the walk ends at (0, EOF). The dispatch looks at the name of each
// entity (a pair with code 0) and hands the stream to that kind's reader, which reads the entity and leaves
// the next entity's name current, so a run of known entities is read without the dispatch reading a pair
// itself.
//
// Both stop at Escape: the import then leaves no drawing (Fl_DXF_Cancelled). A file that ends
// before its end marker (0 EOF) is read as far as it goes, and the import's closing message says
// that objects are missing. The progress window
// is written before each section, never per entity. A SPLINE is read whether the converter is
// there or not: without it the reader passes over the entity and counts it as not read.

#include "dxf/export/DXF_WriterState.h"
#include "dxf/import/DXFReading.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Conversion.h"
#include "dxf/import/entities/DXF_HatchAssociation.h"
#include "dxf/import/entities/DXF_OwnKinds.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "dxf/import/sections/DXF_TextStyles.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/VectorState.h"
#include "platform/ui/KeyboardState.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace DXF_Module {

bool Fl_DXF_Cancelled = false;

namespace {

// The calls of Arret_Demande since the reading started.
unsigned Demandes = 0;

// The user pressed Escape: the reading stops and the import leaves nothing behind. The events
// are looked at on the first call and on every 16th after it: each look reads the clock, which
// costs as much as a small entity, and 16 entities take a few microseconds.
bool Arret_Demande()
{
    if (Demandes++ % 16 == 0 && vk::UserCancelled())
        Fl_DXF_Cancelled = true;
    return Fl_DXF_Cancelled;
}

void Annonce(const QString& part)
{
    if (DXFReading::Existe())
        DXFReading::Montre(DXFReading::Instance().Label2, part);
}

using EntityReader = QString (*)(DXF_Stream&);

QString Lit_Polyligne(DXF_Stream& stream)
{
    return Read_DXF_Polyline(stream, QString());
}

struct EntityKind {
    QLatin1StringView name;
    EntityReader reader;
    bool boundary = false; // may bound an associative hatch (DXF_HatchAssociation.h)
};

// The kinds a reader takes, found by their names (each name once).
constexpr EntityKind Entites[] = {
    { QLatin1StringView("INSERT"), &Read_DXF_Insert },
    { QLatin1StringView("POINT"), &Read_DXF_Point },
    { QLatin1StringView("LINE"), &Read_DXF_Line },
    { QLatin1StringView("SOLID"), &Read_DXF_Solide },
    // A TRACE is written as a SOLID is: four corners in the same order, a filled quadrilateral.
    { QLatin1StringView("TRACE"), &Read_DXF_Solide },
    { QLatin1StringView("DIMENSION"), &Read_DXF_Dimension },
    { QLatin1StringView("ARC_DIMENSION"), &Read_DXF_Arc_Dimension },
    { QLatin1StringView("POLYLINE"), &Lit_Polyligne, true },
    { QLatin1StringView("LWPOLYLINE"), &Read_DXF_LWPolyline, true },
    { QLatin1StringView("CIRCLE"), &Read_DXF_Circle, true },
    { QLatin1StringView("ARC"), &Read_DXF_Arc, true },
    { QLatin1StringView("ELLIPSE"), &Read_DXF_Ellipse, true },
    { QLatin1StringView("TEXT"), &Read_DXF_Text },
    { QLatin1StringView("ATTRIB"), &Read_DXF_Attrib },
    { QLatin1StringView("MTEXT"), &Read_DXF_MText, true },
    { QLatin1StringView("SPLINE"), &Read_DXF_Spline },
    { QLatin1StringView("LEADER"), &Read_DXF_Leader },
    { QLatin1StringView("HATCH"), &Read_DXF_Hatch },
};

// The kinds' names, for their table of keys.
constexpr auto Kind_Names = [] {
    std::array<std::string_view, std::size(Entites)> names;
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = std::string_view(Entites[i].name.data(), size_t(Entites[i].name.size()));
    return names;
}();
constexpr DXF_Short_Names<std::size(Entites)> Kind_Keys(Kind_Names.data());

// The kind of the table that a code-0 name is, letter case ignored (a SPLINE read or not); null
// for any other name.
const EntityKind* Genre_De_La_Table(const DXF_Line& name)
{
    const int64_t found = Kind_Keys.findFolded(name);
    return found < 0 ? nullptr : &Entites[found];
}

// The kind of the name an entity reader handed back, `shared` being the name's index among the
// shared texts when the current value spells it (DXF_Line::spelledShared): each shared name's
// kind is looked up once.
const EntityKind* KindOfNext(int64_t shared)
{
    if (shared < 0)
        return Genre_De_La_Table(DXF_Value);
    static std::array<std::optional<const EntityKind*>, DXF_Line::kSharedCount> genres;
    std::optional<const EntityKind*>& genre = genres[static_cast<size_t>(shared)];
    if (!genre)
        genre = Genre_De_La_Table(DXF_Value);
    return *genre;
}

} // namespace

void Read_DXF_Entities(DXF_Stream& stream)
{
    try {
        bool takeNewPair = true;
        // The kind of the name an entity reader stopped at, looked up once: the name of a kind
        // ends no section.
        const EntityKind* nextKind = nullptr;
        bool nextKnown = false;
        for (;;) {
            if (takeNewPair) {
                Read_DXF_Pair(stream);
                nextKnown = false;
            }
            takeNewPair = true;
            if (DXF_Code.toInt() == 0) {
                const EntityKind* kind = nextKnown ? nextKind : Genre_De_La_Table(DXF_Value);
                nextKnown = false;
                if (!kind || kind->reader != &Read_DXF_Attrib) {
                    DXF_Attribute_Owner& owner = DXF_Attributes_Owner();
                    owner.layer = -1;
                    owner.hidden = false;
                }
                if (kind) {
                    // The text measures of the entity before leave the wide registers in use,
                    // which slows every sine and square root of the next one.
                    vk::ReleaseWideVectorState();
                    // Emptied, not released: the next handle is written into the same storage.
                    DXF_Entity_Handle.setBytes({});
                    const int64_t before = Module1::Dernier_Dessin->Dim_Liste;
                    const QString next = kind->reader(stream);
                    const bool head = DXF_Own_Arrows_After_Entity(*Module1::Dernier_Dessin, before);
                    if (!head && kind->boundary && Module1::Dernier_Dessin->Dim_Liste == before + 1)
                        DXF_Hatch_Boundary(
                            DXF_Entity_Handle, Module1::Dernier_Dessin->Liste_Objet(before + 1));
                    // The usual name, the current value itself, is not stored again.
                    const int64_t shared = DXF_Value.spelledShared(next);
                    if (shared < 0 && !DXF_Value.spells(next))
                        DXF_Value = next;
                    takeNewPair = false;
                    if (DXF_Code.toInt() == 0) {
                        nextKind = KindOfNext(shared);
                        nextKnown = true;
                    }
                } else if (DXF_Pass_Unread_Entity(stream, false)) {
                    // An entity of a kind no reader takes goes whole, counted as not read.
                    takeNewPair = false;
                }
            }
            // Only a code-0 pair ends the section: a text or a handle may read "ENDSEC" too.
            if ((DXF_Code.toInt() == 0 && !(nextKnown && nextKind)
                    && (DXF_Value.is(QLatin1StringView("ENDSEC"))
                        || DXF_Value.is(QLatin1StringView("ENDBLK"))))
                || stream.EndOfFile() || Arret_Demande())
                return;
        }
    }
    VK_CATCH("DXF_Module:Read_DXF_Entities")
}

void Read_DXF_File()
{
    std::optional<DXF_Stream> opened;
    try {
        opened.emplace(DXF_Stream::openFile(DXF_File.NativePath()));
    }
    VK_CATCH("DXF_Module:Read_DXF_File")
    try {
        DXFReading& window = DXFReading::Instance();
        window.Show();
        DXFReading::Montre(window.Label4, DXF_File.Name());
    }
    VK_CATCH("DXF_Module:Read_DXF_File")
    Read_DXF_Stream(*opened);
}

void Read_DXF_Stream(DXF_Stream& stream)
{
    // Every file is read in Windows-1252 until its header names another code page, and the
    // code page of one file is not left to whatever reads lines after it.
    DXF_Set_Code_Page(QString());
    struct Code_Page {
        ~Code_Page() { DXF_Set_Code_Page(QString()); }
    } codePage;
    // However the reading ends, no later lookup makes a layer, and the layers that entities
    // named are put in order.
    struct Named_Layers {
        ~Named_Layers()
        {
            try {
                DXF_Make_Named_Layers(false);
                DXF_Order_Named_Layers();
            } catch (const vk::RuntimeException& e) {
                vk::reportError(&e, QStringLiteral("DXF_Module:Read_DXF_File"));
            }
        }
    } namedLayers;
    // The file's size, while it is read (an external reference's file inside it has its own).
    struct File_Bytes {
        explicit File_Bytes(int64_t bytes)
            : outer(DXF_File_Bytes)
        {
            DXF_File_Bytes = bytes;
        }
        ~File_Bytes() { DXF_File_Bytes = outer; }
        const int64_t outer;
    } fileBytes(stream.Size());
    // The handles of the entities that might bound a hatch serve only while the file is read;
    // held on, they would keep the memory of every such object after it is deleted.
    struct Hatch_Links {
        ~Hatch_Links() { DXF_Forget_Hatch_Links(); }
    } hatchLinks;
    // The measurement is the stream's own: an external reference read within it has its own.
    struct Measurement {
        Measurement()
            : outer(DXF_Metric)
        {
            DXF_Metric = true;
        }
        ~Measurement() { DXF_Metric = outer; }
        const bool outer;
    } measurement;
    try {
        DXF_LimMaxY = 0;
        DXF_LimMaxX = 0;
        DXF_MinX = 0;
        DXF_MinY = 0;
        DXF_UCSAngle = 0;
        // The writer's line types too: the converter's one-entity files write the tables.
        DXF_NbLineTypes = -1;
        DXF_Blocks.ResizeTo(-1);
        DXF_DimStyles.ResizeTo(-1);
        DXF_LTypes.ResizeTo(-1);
        DXF_LTypeNames.ResizeTo(-1);
        DXF_NbLTypes = -1;
        DXF_NbLayers = 0;
        Demandes = 0;
        Forget_DXF_Indexes();
        DXF_Forget_Gathered();
        DXF_Forget_Hatch_Links();
        DXF_Forget_Held_Patterns();
        DXF_Forget_Text_Styles();
        DXF_Forget_Linked_Columns();
        if (!Fl_DXF_InXRef)
            DXF_Forget_Layer_Widths();

        // A file cut short ends before its end marker: the import goes on with what was read and
        // says that the rest is missing.
        bool endMarker = false;
        bool takeNewPair = true;
        for (;;) {
            if (takeNewPair)
                Read_DXF_Pair(stream);
            takeNewPair = true;
            if (DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("EOF"))) {
                endMarker = true;
                break;
            }
            // A section starts only at (0, SECTION) followed by its name in group 2, a table only
            // at (0, TABLE) followed by its name: the same words anywhere else are data.
            const bool section = DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("SECTION"));
            const bool table = !section && DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("TABLE"));
            if (section || table) {
                Read_DXF_Pair(stream);
                if (DXF_Code.toInt() != 2) {
                    // Not a name: the pair is looked at again as any other.
                    takeNewPair = false;
                    continue;
                }
            }
            if (section && DXF_Value.is(QLatin1StringView("HEADER"))) {
                Annonce(QStringLiteral("HEADER"));
                Read_DXF_Header(stream);
            } else if (table && DXF_Value.is(QLatin1StringView("LTYPE"))) {
                Annonce(QStringLiteral("LTYPE"));
                Read_DXF_LType(stream);
                DXF_NbLTypes = DXF_LTypeNames.LastIndex();
            } else if (table && DXF_Value.is(QLatin1StringView("STYLE"))) {
                Read_DXF_Style(stream);
            } else if (table && DXF_Value.is(QLatin1StringView("DIMSTYLE"))) {
                Annonce(QStringLiteral("DIMSTYLE"));
                Read_DXF_DimStyle(stream);
            } else if (table && DXF_Value.is(QLatin1StringView("BLOCK_RECORD"))) {
                // Only for the arrow blocks that the dimension styles name by handle.
                Read_DXF_BlockRecords(stream);
            } else if (table && DXF_Value.is(QLatin1StringView("LAYER"))) {
                Annonce(QStringLiteral("LAYERS"));
                Read_DXF_Layer(stream);
                DXF_NbLayers = Module1::Dernier_Dessin->Tab_Layers.LastIndex();
            } else if (section && DXF_Value.is(QLatin1StringView("BLOCKS"))) {
                Annonce(QStringLiteral("BLOCKS"));
                Read_DXF_Blocks(stream);
                // The blocks' splines and pattern hatches are whole before an insert places them.
                DXF_Convert_Gathered();
            } else if (section && DXF_Value.is(QLatin1StringView("ENTITIES"))) {
                Annonce(QStringLiteral("ENTITIES"));
                DXF_Make_Named_Layers(true);
                Read_DXF_Entities(stream);
                DXF_Convert_Gathered();
                DXF_Make_Named_Layers(false);
            }
            if (stream.EndOfFile() || Arret_Demande())
                break;
        }
        if (!endMarker && !Fl_DXF_Cancelled)
            DXF_Note_Problem(Translation::dc_FileEndsEarly());
        Annonce(Translation::dc_Endoffile());
    }
    VK_CATCH("DXF_Module:Read_DXF_File")
}

} // namespace DXF_Module
