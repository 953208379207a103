#pragma once

// The STYLE table: the font each text style of the file draws in. A TEXT, ATTRIB or MTEXT names
// its style (group 7), and the style names its font file (group 3), a TrueType file or a shape
// font of the producer's own. A text comes in in the family its style's file stands for:
// - a style whose name is a family installed here keeps that name, as the texts always did;
// - a TrueType file gives its family: the name the style's extended data gives (application
//   "ACAD", group 1000, as writers add it for TrueType fonts), else the family installed here
//   whose name is the file's without its blanks (DejaVuSans.ttf), else the family a common
//   font file of other systems holds (arial.ttf is Arial), else the file's name up to its style
//   suffix;
// - a shape font (.shx, or a file named without an extension) has no outlines here: its texts
//   keep its name, the file's with ".shx" ("txt.shx" for "txt"), which draws in Helvetica
//   (vk::IsShapeFontName) and goes out as that font again; a file of another kind gives
//   Helvetica.
// A style that the table does not list, or that names no file, keeps its name as the font. A text
// that names no style is of the style STANDARD, as the format has it (writers leave group 7 out
// for that style): it comes in in that style's font, or in Helvetica when the table gives none.
//
// The style's width factor (41) and oblique angle (50) are not taken: a text object has neither
// a horizontal stretch nor a slant of its own.

#include "dxf/import/sections/DXF_GroupPair.h"

#include <QString>
#include <QStringList>

namespace DXF_Module {

// Called with the pair naming the table current; returns with (0, ENDTAB) current, or at the end
// of the file. Entries of a table read before are kept, a later entry of the same name winning.
void Read_DXF_Style(DXF_Stream& stream);

// The font of the texts of that style (letter case ignored), as above: the name itself when the
// table did not give it another.
const QString& DXF_Style_Font(const QString& style);
// The font of the texts that name no style: the STANDARD style's, Helvetica when the table has
// none of that name.
const QString& DXF_Unnamed_Style_Font();

// The family a font file stands for, `families` being the families installed here; empty for a
// shape font and for no file.
QString DXF_Font_File_Family(const QString& file, const QStringList& families);
// The name a shape font file gives its texts: the file's own name, with ".shx" when it has no
// extension; empty for any other file.
QString DXF_Shape_Font_Name(const QString& file);

// Forgets the styles read, as a new file starts.
void DXF_Forget_Text_Styles();

} // namespace DXF_Module
