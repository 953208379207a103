#pragma once

// The DXF import from the user's command to the shown drawing. Do_Open_DWg_DXF_File is the one
// entry: a DWG file first becomes a DXF file through the converter program; Do_Open_DXF_File then
// makes a hidden drawing window, has the extents read and the options chosen (Pre_Read_DXF_File
// with the options window), reads the file (Read_DXF_File with the header, table, block and
// entity readers), reads the external references into the same drawing when asked, finishes the
// drawing (End_Read_DXF_File: UCS turn, objects out of the page, shift next to the origin, size,
// layer order, empty layers, groups) and shows it with empty undo stacks: its state with every
// object read is the base, and the removal of the objects outside the page, when the option asks
// for it, is the first undoable change over it. One message then tells what the import left out.
//
// An import that the user stops with Escape while the file is read leaves no drawing: the window
// goes with everything read so far.

#include "dxf/import/sections/DXF_GroupPair.h"
#include "platform/files/FileRef.h"
#include "platform/ui/Ui.h"

#include <QString>

class WDessin;

namespace DXF_Module {

// The entry of File > Open, of a dropped file and of the clipboard's DXF text: `extension` is the
// last four characters of the name as the caller took them (".dxf", ".DWG" ...).
void Do_Open_DWg_DXF_File(const vk::FileRef& file, const QString& extension);
// Converts a DWG file into a DXF file in a private folder of the converter's run; nil after a
// failure, which it has reported. The file stays until Forget_Converted_DXF.
vk::FileRef Do_Open_DWg_File(const vk::FileRef& file);
// Removes the DXF file that the last conversion made, with its private folder, and forgets what
// the conversion left out.
void Forget_Converted_DXF();
// Notes the entities that the last conversion left out, those of the spaces being imported, as
// not read (DXF_Note_Unread_Entity); they are then forgotten.
void DXF_Note_Converter_Omissions();

// The import of DXF_File into a new drawing; `opened` is the file the user chose (its folder is
// where external references are looked for).
void Do_Open_DXF_File(const vk::FileRef& opened);

// Everything after the reading of the files into the drawing (Dernier_Dessin): the finishing
// step, the polygons rid of repeated points, the active layer, the base undo state, and the
// drawing shown, rid of the objects outside the page, with its closing message.
void Finish_DXF_Import(WDessin& drawing);

// Reads $EXTMIN and $EXTMAX from the head of DXF_File, shows the options window (proposing the
// scale the program recorded in the file) and sets the scales, the extents (in drawing units) and
// the option flags. False when the file cannot be read (nothing is shown or changed then), and
// when the user cancels the options window: Fl_DXF_Cancelled is set then (the caller clears it
// once it has given the import up), and neither the scales, the option flags nor the drawing have
// changed.
bool Pre_Read_DXF_File();

// The last step of an import, once every file is read. It leaves the objects that lie outside
// the page in the drawing and lists them in DXF_OutsidePage, and the count of the empty layers
// it deleted in DXF_LayersDeleted.
void End_Read_DXF_File();
// The objects that the finishing step found outside the page (DXF_OutsidePage) go, as one
// deletion the drawing's undo takes back; how many went.
int64_t DXF_Remove_Outside_Page(WDessin& drawing);
// The message that ends an import, when there is anything to tell, each on its own line: the
// `removed` objects taken out as lying outside the page, the empty layers deleted, the
// `solidHatches` that draw as solid fills at the scale chosen, the kinds of entity not read and the
// problems met (DXF_Take_Problems, then forgotten).
void DXF_Closing_Message(int64_t removed, int64_t solidHatches = 0);
// How many of the drawing's hatches fill their shapes solid at its zoom: a family of lines whose
// gaps, at the hatch's scale and with its lines drawn at least a pixel wide, are all narrower than
// a pixel. A drawing read at a scale smaller than its own (1 : 1 for 1 : 50) comes out larger,
// and is shown zoomed out to fit, while its hatches keep their spacing on paper.
int64_t DXF_Solid_Hatches(const WDessin& drawing);
// Lets go of the block definitions, styles, line types, layer line types and external references
// that the readers kept, as the end of an import does.
void Empty_DXF_Lists();
// A message box with one button, which the import waits for.
void DXF_Message(const QString& text, vk::MessageIcon icon = vk::MessageIcon::Note);

// What Read_DXF_File does once the file is open and its progress window shown: the walk over the
// sections of the stream (the bytes of a whole DXF file) into the target drawing.
void Read_DXF_Stream(DXF_Stream& stream);

// The header and the tables; each is called with the pair naming its section or table current
// and returns with the pair that ended it ("ENDSEC", "ENDTAB") current, or at the end of the file.
void Read_DXF_Header(DXF_Stream& stream);
void Read_DXF_LType(DXF_Stream& stream);
void Read_DXF_Layer(DXF_Stream& stream);
void Read_DXF_DimStyle(DXF_Stream& stream);

// The turn of the file's user coordinate system whose x axis points along (x, y), in radians from
// -pi/2 up to 3pi/2; not a number for (0, 0).
double DXF_UCS_Angle(double x, double y);

// Set when the user cancelled the options window, or pressed Escape while a file was read: the
// reading stopped there, and the import leaves no drawing. Cleared when an import starts.
extern bool Fl_DXF_Cancelled;

} // namespace DXF_Module
