#pragma once

// The XML property-list import: a drawing stored as a property list (a ".plist" file) read into
// a new drawing window. The file-open entry hands every such file to LoadPCFile, which parses
// it, files the document's sections into the module tables (PCXML_State.h), and builds the
// drawing: its layers in the document's order, and every object record of every layer turned
// into the program's own objects through the window's creation methods, with their pen, fill,
// dash, arrow, hatch and texture. The result is an ordinary drawing, saved like any other.
//
// Failures: a file that is not XML (or not one the parser takes, PCXML_Tree.h) gets the message
// "This does not appear to be an XML file." and opens nothing; a property list that is no
// drawing's (a program's settings, an empty one) is told as any file that is not a drawing of
// this program, and opens nothing. A damaged object record is
// reported ("PCXML_class:LoadPCObject") and skipped; the import goes on with the next one. Any
// other failure ends the import and passes to the caller: a window made for it goes again with
// its Window-menu entry, the cursor is the arrow again and the tables are emptied. A list that
// holds itself, through groups, symbols or fill patterns, is read once: the repeated part is
// left out and reported once per import.
//
// Sources: PCXML_Document.cpp (entry and tables), PCXML_Drawing.cpp (window, layers, lists),
// PCXML_Objects.cpp (object records and attributes), PCXML_Patterns.cpp (hatches and textures),
// PCXML_Dimensions.cpp, PCXML_Symbols.cpp (symbols and groups), PCXML_Shapes.cpp (boxes, arcs,
// polygons and curves), PCXML_Pictures.cpp and PCXML_Texts.cpp.

#include "geometry/core/Geometrie_Core.h"
#include "xmlimport/PCXML_State.h"
#include "xmlimport/PCXML_Tree.h"

#include "platform/base/Ref.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Color.h"

#include <QString>

class TArrow;
class WDessin;

namespace PCXML_class {

// ---- Document

// Parses the file and runs the import. Called by the file-open entry.
void LoadPCFile(const vk::FileRef& file);
// Parses the bytes of such a file, named so, and files the document into the tables; false when
// there is no drawing to build: not XML, or XML that is no drawing's property list (its root
// dictionary names none of a drawing's sections), either told to the user. A failure passes to
// the caller with the tables emptied.
bool ReadPCDocument(const QByteArray& bytes, const QString& name);
// Walks the root dictionary and fills the tables; false, the tables untouched, when the document
// is no drawing's property list.
bool LoadPCDocument(const PCNode& document);
// The layer IDs of the array, in order.
void LoadPCDocumentLayers(const PCNode* array);
// A table of the dictionary's pairs, the last of repeated IDs kept.
PCTable ReadPCDict(const PCNode* dictionary, const QString& name);
// The opaque colour of a record of "r", "g" and "b" from 0 to 1.
vk::Color ReadPCColor(const PCNode* record);

// ---- Drawing, layers and lists

// Makes the drawing window from the tables, shows it and empties the tables.
void BuildPCDrawing();
// Builds the drawing of the tables in that window, new and hidden: its name, its layers with
// their objects, its size. A failure passes to the caller; the tables stay.
void FillPCDrawing(WDessin& window);
// Reads the document's layers, each with its objects, into the window.
void LoadPCLayers(WDessin& window);
// Creates in the window the objects of that list; a list the table lacks creates nothing.
void LoadPCList(const QString& listID, WDessin& window);

// ---- Object records

// Reads one object record into the window; reports its own failure and returns.
void LoadPCObject(const QString& objectID, WDessin& window);
// The text of that key in that attributes record, or the default.
QString PCAttributeValue(const QString& attributesID, const QString& key, const QString& fallback);
// A new arrow head from an arrow-end record.
vk::Ref<TArrow> LoadPCArrowEnd(const PCNode* record);

// ---- Kind readers: each takes the window and the record's "variant" dictionary (the text
// reader its "advancedText"), adds its objects at the end of the list, and lets its failures
// rise to LoadPCObject.

// Sets PC_Hachure or PC_Texture from the pattern drawing of that hatch record.
void LoadPCPattern(const QString& hatchID, WDessin& window);
void LoadPCLineDimension(WDessin& window, const PCNode* variant);
void LoadPCArcDimension(WDessin& window, const PCNode* variant);
void LoadPCSymbol(WDessin& window, const PCNode* variant);
void LoadPCGroup(WDessin& window, const PCNode* variant);
void LoadPCRotatedRect(WDessin& window, const PCNode* variant);
void LoadPCRotatedOval(WDessin& window, const PCNode* variant);
void LoadPCArc(WDessin& window, const PCNode* variant);
void LoadPCPolygon(WDessin& window, const PCNode* variant);
void LoadPCSmoothCurve(WDessin& window, const PCNode* variant);
void LoadPCBezier(WDessin& window, const PCNode* variant);
void LoadPCImage(WDessin& window, const PCNode* variant);
void LoadPCText(WDessin& window, const PCNode* advancedText);

// Makes the objects first to last the window's whole selection, in that order.
void Selectionne_Seuls(WDessin& window, int64_t first, int64_t last);

// Radians to degrees.
using Geometrie::Degres_Par_Radian;

} // namespace PCXML_class
