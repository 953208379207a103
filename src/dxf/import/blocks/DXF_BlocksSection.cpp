// The BLOCKS section: one DXF_Block per BLOCK ... ENDBLK, with its name, its base point and the
// objects that the block twins of the entity readers make of its entities, in the file's own
// values; one X_Ref per block that names an external file. Nothing is placed here: inserts and
// dimensions place the blocks later.
//
// The markers BLOCK, ENDBLK and ENDSEC count only as the value of a code-0 pair, where the file
// puts them: a layer, a text or a block that happens to bear such a name neither starts nor ends
// anything. A block that lacks its ENDBLK ends at the section's ENDSEC, so that a damaged block
// does not swallow the entities after the section.
//
// An entity of a kind no block reader takes is passed over and counted as not read, once for the
// definition; the entities without content of their own are passed over only. A constant
// attribute definition (ATTDEF) is a text of the block; the others make nothing.
// The blocks of the spaces (*Model_Space, *Paper_Space, *Paper_Space0 ...) are not counted: the
// entities of the spaces read lie in the ENTITIES section, and those of the other layouts are not
// read, whatever their kind.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "platform/base/ErrorGuard.h"

#include <memory>

namespace DXF_Module {

namespace {

bool marker(const char* name)
{
    return DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView(name));
}

using BlockReader = void (*)(DXF_Stream&, int64_t);

// The reader of an entity inside a block, by the name of its code-0 pair; none for the entities
// that have no block form (VIEWPORT ...), which are passed over.
BlockReader readerOf(const DXF_Line& name)
{
    struct Entry {
        const char* name;
        BlockReader reader;
    };
    static const Entry readers[] = {
        { "INSERT", Read_DXF_Block_Insert },
        { "POINT", Read_DXF_Block_Point },
        { "LINE", Read_DXF_Block_Line },
        { "SOLID", Read_DXF_Block_Solide },
        { "TRACE", Read_DXF_Block_Solide },
        { "DIMENSION", Read_DXF_Block_Dimension },
        { "ARC_DIMENSION", Read_DXF_Block_Arc_Dimension },
        { "POLYLINE", Read_DXF_Block_Polyline },
        { "LWPOLYLINE", Read_DXF_Block_LWPolyline },
        { "CIRCLE", Read_DXF_Block_Circle },
        { "ARC", Read_DXF_Block_Arc },
        { "ELLIPSE", Read_DXF_Block_Ellipse },
        { "TEXT", Read_DXF_Block_Text },
        { "ATTRIB", Read_DXF_Block_Attrib },
        { "ATTDEF", Read_DXF_Block_AttDef },
        { "MTEXT", Read_DXF_Block_MText },
        { "SPLINE", Read_DXF_Block_Spline },
    };
    for (const Entry& e : readers) {
        if (name.is(QLatin1StringView(e.name)))
            return e.reader;
    }
    return nullptr;
}

// The header of a BLOCK up to its first code-0 pair: name, base point and the external file.
void readHeader(DXF_Stream& stream, DXF_Block& block, std::shared_ptr<X_Ref>& xref)
{
    do {
        Read_DXF_Pair(stream);
        switch (DXF_Code.toInt()) {
        case 1:
            if (!DXF_Value.isEmpty()) {
                xref = std::make_shared<X_Ref>();
                xref->PathName = DXF_Value.text();
            }
            break;
        case 2:
            block.Name = DXF_Name(DXF_Value);
            break;
        case 10:
            block.xo = DXF_Value.toDouble();
            break;
        case 20:
            block.yo = DXF_Value.toDouble();
            break;
        default:
            break;
        }
    } while (DXF_Code.toInt() != 0 && !stream.EndOfFile());
}

bool isSpaceBlock(const QString& name)
{
    return name.startsWith(QLatin1String("*Model_Space"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive);
}

// One block, from the pair after BLOCK up to its ENDBLK (or the section's ENDSEC).
void readBlock(DXF_Stream& stream)
{
    const int64_t index = DXF_Blocks.Count();
    auto block = std::make_shared<DXF_Block>();
    block->LObjet.ResizeTo(-1);
    DXF_Blocks.Append(block);
    std::shared_ptr<X_Ref> xref;
    readHeader(stream, *block, xref);
    if (xref) {
        xref->Name = block->Name;
        DXF_XRefs.Append(xref);
    }
    const bool counted = !isSpaceBlock(block->Name);
    bool reuse = true; // the pair that ended the header comes first
    for (;;) {
        if (reuse)
            reuse = false;
        else
            Read_DXF_Pair(stream);
        if (DXF_Code.toInt() == 0) {
            const BlockReader reader = readerOf(DXF_Value);
            // Attributes follow their insert; any other entity ends them.
            if (reader != Read_DXF_Block_Attrib) {
                block->attributesOf.reset();
                block->attributesHidden = false;
            }
            if (DXF_Value.is(QLatin1StringView("HATCH"))) {
                Read_DXF_Block_Hatch(stream, index);
                reuse = true;
            } else if (reader) {
                reader(stream, index);
                reuse = true;
            } else if (counted && DXF_Pass_Unread_Entity(stream, true)) {
                reuse = true;
            }
        }
        if (marker("ENDBLK") || marker("ENDSEC") || stream.EndOfFile())
            return;
    }
}

} // namespace

void Read_DXF_Blocks(DXF_Stream& stream)
{
    try {
        for (;;) {
            Read_DXF_Pair(stream);
            if (marker("BLOCK"))
                readBlock(stream);
            if (marker("ENDSEC") || stream.EndOfFile())
                return;
        }
    }
    VK_CATCH("DXF_Module:Read_DXF_Blocks")
}

} // namespace DXF_Module
