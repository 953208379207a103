// The DXF export of one drawing, in two passes. The first writes everything after the VPORT
// table (TABLES from LTYPE on, BLOCKS, ENTITIES, OBJECTS) into a temporary file and gives out
// every counted handle; the second writes the HEADER and the CLASSES section with the VPORT table,
// which need the final handle counter, then the first pass's bytes, into the destination.
//
// The promise: the destination is replaced only by a whole file. It is written through QSaveFile
// and committed after its last byte; a failure anywhere leaves an existing file as it was and the
// temporary file is gone on every road.

#include "common/translation/Translation.h"
#include "dxf/export/DXF_Entities.h"
#include "dxf/export/DXF_ExportCommands.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/Module1_WriteFailure.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/FileRef.h"
#include "platform/files/UserFolders.h"
#include "platform/files/WholeFiles.h"
#include "platform/ui/Ui.h"

#include <QLocale>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

namespace DXF_Module {

namespace {

void collectLineTypes(const vk::Ref<Objet_Dessin>& object)
{
    if (object && object->isPointille)
        Collect_Line_Type(object->SPointille);
}

// The entity pass: every exported object in list order, a composed line as its laid-out pieces,
// each texture insert numbered as the BLOCKS pass numbered its block.
void writeEntities(DXF_OutStream& stream, WDessin& window)
{
    stream.Group(0, "SECTION");
    stream.Group(2, "ENTITIES");
    DXF_NumTexture = 1;
    for (int64_t l = 1; l <= window.Dim_Liste; ++l) {
        const vk::Ref<Objet_Dessin>& object = window.Liste_Objet(l);
        // An object whose layer is missing (a damaged drawing) goes to the writer, which reports it.
        const bool layerKnown = object->Num_Layer >= 0 && object->Num_Layer <= window.Tab_Layers.LastIndex();
        if (layerKnown && !Layer_Exported(*window.Tab_Layers(object->Num_Layer)))
            continue;
        // A picture has no entity (the texture it holds has one): the user learns it is missing.
        if (object->Return_type() == Code_Objet::Picture)
            ++DXF_PicturesLeftOut;
        const int64_t texture = DXF_NumTexture;
        const auto textures = static_cast<int64_t>(Exported_Textures(window, object).size());
        if (object->Return_type() == Code_Objet::ComposedLine) {
            const auto composed = std::static_pointer_cast<Objet_ComposedLine>(object.shared());
            // Written as its pieces, laid out now: a line never drawn has none yet, a line moved
            // since its last drawing has them where it was. A piece carrying a texture places
            // its block as any object does. A line whose layout was refused for its size goes
            // out as the plain segment it is drawn as.
            composed->Pieces_A_Jour();
            // What fails leaves nothing of itself in the file, and is reported.
            const auto written = [&](const auto& write) {
                const qsizetype mark = stream.Mark();
                try {
                    write();
                } catch (const vk::RuntimeException& e) {
                    stream.Rollback(mark);
                    vk::reportError(&e, QStringLiteral("DXF_Module:DXF_Write_Object"));
                }
            };
            if (composed->Drawn_As_Segment())
                written([&] { Write_Object_Entities(stream, window, object); });
            for (int64_t k = 0; k <= composed->drawnObjects.LastIndex(); ++k) {
                const vk::Ref<Objet_Dessin>& piece = composed->drawnObjects(k);
                const int64_t next = DXF_NumTexture + (Carried_Texture(piece) ? 1 : 0);
                DXF_Write_Object(stream, window, piece);
                DXF_NumTexture = next;
            }
            if (composed->A_Des_Rares() && composed->Rares().mObj_Texture)
                written([&] {
                    DXF_Write_Objet_Texture(
                        stream, vk::Ref<Objet_Dessin>(composed->Rares().mObj_Texture), window);
                });
        } else {
            DXF_Write_Object(stream, window, object);
        }
        // An object that failed still holds its blocks' numbers.
        DXF_NumTexture = texture + textures;
        stream.Spill();
    }
    stream.Group(0, "ENDSEC");
}

// The layer the user draws on, as the LAYER table names it; "0" when it is not exported.
QByteArray currentLayerName(WDessin& window)
{
    const int64_t active = window.Actif_Layer;
    if (active < 0 || active > window.Tab_Layers.LastIndex() || !window.Tab_Layers(active)
        || !Layer_Exported(*window.Tab_Layers(active)))
        return QByteArrayLiteral("0");
    return Layer_Name_Text(window, active);
}

bool writeFile(WDessin& window, const vk::FileRef& destination)
{
    const double echelle = window.w_Data_Prefs->echelle;
    const File_Unit unit = DXF_File_Unit(window);
    DXF_Scale = echelle / Module1::Points_Par_Metre * unit.perMetre;
    DXF_LTScale = 1.0 / Module1::Points_Par_Metre;
    DXF_MaxX = 0.0;
    DXF_MaxY = 0.0;
    DXF_PicturesLeftOut = 0;
    Reset_Line_Types();
    double leastX = 10000000.0;
    double leastY = 10000000.0;
    // Extents and line types over every object, whatever its layer.
    for (int64_t l = 1; l <= window.Dim_Liste; ++l) {
        const vk::Ref<Objet_Dessin>& object = window.Liste_Objet(l);
        object->Min_Max();
        leastX = std::min(leastX, object->Min_x);
        leastY = std::min(leastY, object->Min_y);
        DXF_MaxX = std::max(DXF_MaxX, object->Max_x);
        DXF_MaxY = std::max(DXF_MaxY, object->Max_y);
        collectLineTypes(object);
    }
    // Then the patterns of the composed lines' models, and of their laid-out pieces, which are
    // what the file holds.
    std::vector<std::shared_ptr<Objet_ComposedLine>> composedLines;
    for (int64_t l = 1; l <= window.Dim_Liste; ++l)
        if (window.Liste_Objet(l)->Return_type() == Code_Objet::ComposedLine) {
            const auto composed = std::static_pointer_cast<Objet_ComposedLine>(window.Liste_Objet(l));
            composedLines.push_back(composed);
            for (int64_t k = 0; k <= composed->listObjects.LastIndex(); ++k)
                collectLineTypes(composed->listObjects(k));
        }
    for (const auto& composed : composedLines) {
        composed->Pieces_A_Jour();
        for (int64_t k = 0; k <= composed->drawnObjects.LastIndex(); ++k)
            collectLineTypes(composed->drawnObjects(k));
    }
    Cut_Patterns_Not_Drawn(window);
    // A drawing read from a DXF file goes out where the file had it: x + originX and y + originY
    // (y downwards) times the scale; the header's corners are those of the objects' boxes there.
    // Any other drawing is written upright from the origin, a margin above its greatest y.
    const FilePlacement& placement = window.mFilePlacement;
    double flipY = 0;
    if (placement.placed) {
        DXF_OriginX = placement.originX * DXF_Scale;
        flipY = -placement.originY * DXF_Scale;
        const double bottomY = flipY - DXF_MaxY * DXF_Scale;
        DXF_MaxX = DXF_MaxX * DXF_Scale + DXF_OriginX;
        DXF_MaxY = flipY - leastY * DXF_Scale;
        leastX = leastX * DXF_Scale + DXF_OriginX;
        leastY = bottomY;
    } else {
        DXF_OriginX = 0;
        DXF_MaxX *= DXF_Scale * 1.05;
        DXF_MaxY *= DXF_Scale * 1.05;
        leastX *= DXF_Scale;
        leastY *= DXF_Scale;
        flipY = DXF_MaxY + leastY;
    }

    DXF_Reset_Drawn();
    DXF_Lineweight_Unit = unit.perMetre / 1000.0;

    QTemporaryFile body(vk::temporaryFolder().Child(QStringLiteral("TempDXFDXF-XXXXXX.dxf")).NativePath());
    if (!body.open())
        throw vk::IOException(QStringLiteral("Cannot make the temporary copy of \"%1\": %2")
                                  .arg(destination.NativePath(), body.errorString()));
    {
        DXF_OutStream stream(body);
        DXF_Write_Tables(stream, &window);
        stream.Spill();
        const double boxesTop = DXF_MaxY;
        DXF_MaxY = flipY;
        DXF_Write_Blocks(stream, window);
        stream.Spill();
        writeEntities(stream, window);
        DXF_MaxY = boxesTop;
        DXF_Write_Objects(stream);
        stream.Flush();
    }
    if (!body.flush() || !body.seek(0))
        throw vk::IOException(QStringLiteral("Cannot write the temporary copy of \"%1\": %2")
                                  .arg(destination.NativePath(), body.errorString()));

    QSaveFile file(destination.NativePath());
    vk::OpenWhole(file);
    // The HEADER's extents cover what the entities draw, beyond the objects' boxes: a text's lines
    // as a reader sets them, a stroke's width, an arrow head. The corner of the boxes stays the
    // export's own once the HEADER is written.
    const double boxesX = DXF_MaxX, boxesY = DXF_MaxY;
    if (!DXF_Drawn.empty()) {
        leastX = std::min(leastX, DXF_Drawn.minX);
        leastY = std::min(leastY, DXF_Drawn.minY);
        DXF_MaxX = std::max(DXF_MaxX, DXF_Drawn.maxX);
        DXF_MaxY = std::max(DXF_MaxY, DXF_Drawn.maxY);
    }
    DXF_OutStream stream(file);
    DXF_Header_Values header;
    header.units = unit.units;
    header.lineweightDisplay = placement.lineweightDisplay != 0;
    header.currentLayer = currentLayerName(window);
    // An inch or foot drawing, one read from a file that named no unit too while it keeps the
    // imperial unit it was read in, names the imperial standards for what a partner adds to it.
    const File_Unit own = DXF_File_Unit(window.w_Data_Prefs->unite, echelle);
    header.metric = own.units != Units::Inches && own.units != Units::Feet;
    DXF_Write_Header(stream, leastY, leastX, header);
    DXF_MaxX = boxesX;
    DXF_MaxY = boxesY;
    DXF_Write_Classes(stream, &window);
    stream.Flush();
    for (QByteArray chunk = body.read(1 << 20); !chunk.isEmpty(); chunk = body.read(1 << 20))
        vk::WriteAll(file, chunk);
    if (body.error() != QFileDevice::NoError)
        throw vk::IOException(QStringLiteral("Cannot read the temporary copy of \"%1\": %2")
                                  .arg(destination.NativePath(), body.errorString()));
    // The empty last line.
    vk::WriteAll(file, "\r\n");
    vk::CommitWhole(file);
    return true;
}

} // namespace

File_Unit DXF_File_Unit(double drawingUnit, double echelle)
{
    if (drawingUnit == 1000.0)
        return { Units::Millimetres, 1000.0 };
    if (drawingUnit == 100.0)
        return { Units::Centimetres, 100.0 };
    if (drawingUnit == 1.0)
        return { Units::Metres, 1.0 };
    if (drawingUnit == -2.0)
        return { Units::Feet, Module1::Pieds_Par_Metre };
    if (drawingUnit == -3.0 || drawingUnit == -4.0 || drawingUnit == -5.0)
        return { Units::Inches, Module1::Pouces_Par_Metre };
    return echelle == 1.0 ? File_Unit { Units::Millimetres, 1000.0 } : File_Unit { Units::Metres, 1.0 };
}

File_Unit DXF_File_Unit(const WDessin& window)
{
    const Data_Prefs& prefs = *window.w_Data_Prefs;
    File_Unit unit = DXF_File_Unit(prefs.unite, prefs.echelle);
    if (window.mFilePlacement.unitlessAs != 0 && window.mFilePlacement.unitlessAs == prefs.unite)
        unit.units = Units::Unitless;
    return unit;
}

void Tell_What_Was_Left_Out()
{
    if (DXF_PicturesLeftOut <= 0)
        return;
    vk::ui().msgBox(DXF_PicturesLeftOut == 1 ? Translation::dc_DxfPictureLeftOut()
                                             : Translation::dc_DxfPicturesLeftOut().arg(QLocale().toString(
                                                 static_cast<qlonglong>(DXF_PicturesLeftOut))),
        vk::MessageIcon::Caution);
}

bool DXF_Write_File(WDessin& window, const vk::FileRef& destination)
{
    const Module1::WaitCursor waiting;
    bool written = false;
    try {
        written = writeFile(window, destination);
    } catch (const vk::IOException& e) {
        // The disk refused the file (full, read-only, a name too long): the user reads why, as
        // for a drawing's own save.
        Module1::Dit_Echec_Ecriture(e.Message(), Translation::dc_PictureNotWritten());
        written = false;
    }
    VK_CATCH("DXF_Module:DXF_Write_File", false)
    DXF_LineTypes.ResizeTo(0);
    DXF_OriginX = 0;
    DXF_Scale = window.w_Data_Prefs->echelle / Module1::Points_Par_Metre;
    return written;
}

} // namespace DXF_Module
