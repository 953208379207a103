// Before a DXF file is read: its extents from the header, then the options window, whose answers
// become the scales and the options of every reader.
//
// DXF_Scale = N x (file units per metre) / Points_Par_Metre, so that a length d of the file
// becomes d / DXF_Scale drawing units: the real length drawn at 1 : N on paper at 72 drawing
// units per inch. Both scales are read from the scale field in the same way, the user's notation,
// as the OK button checks it.

#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DialogDXF.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/base/Exceptions.h"

#include <optional>

namespace DXF_Module {

namespace {

// Reads the x (group 10) and y (group 20) that follow a point variable; true with both.
bool Lit_Point(DXF_Stream& stream, double& x, double& y)
{
    Read_DXF_Pair(stream);
    if (DXF_Code.toInt() != 10)
        return false;
    x = DXF_Value.toDouble();
    Read_DXF_Pair(stream);
    if (DXF_Code.toInt() != 20)
        return false;
    y = DXF_Value.toDouble();
    return true;
}

} // namespace

bool Pre_Read_DXF_File()
{
    std::optional<DXF_Stream> opened;
    try {
        opened.emplace(DXF_Stream::openFile(DXF_File.NativePath()));
    } catch (const vk::IOException&) {
        return false;
    }
    DXF_Stream& stream = *opened;

    // Extents that the header does not give are 0, so that no object is removed against the
    // extents of an earlier import.
    DXF_ExtMinX = DXF_ExtMinY = DXF_ExtMaxX = DXF_ExtMaxY = 0;
    int points = 0;
    do {
        Read_DXF_Pair(stream);
        if (DXF_Code.toInt() == 9 && DXF_Value.is(QLatin1StringView("$EXTMIN"))) {
            if (Lit_Point(stream, DXF_ExtMinX, DXF_ExtMinY))
                ++points;
        } else if (DXF_Code.toInt() == 9 && DXF_Value.is(QLatin1StringView("$EXTMAX"))) {
            if (Lit_Point(stream, DXF_ExtMaxX, DXF_ExtMaxY))
                ++points;
        }
    } while (!(DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("ENDSEC"))) && !stream.EndOfFile()
        && points < 2);
    opened.reset();

    DialogDXF& window = DialogDXF::Instance();
    window.CheckBox3.setChecked(Fl_DXF_FromDWG);
    window.CheckBox3.setEnabled(Fl_DXF_FromDWG);
    window.CheckBox5.setChecked(Fl_DXF_ModelSpace);
    window.CheckBox6.setChecked(Fl_DXF_PaperSpace);
    window.Affiche_Dim();
    window.ShowModal();

    const double scale = window.Echelle();
    DXF_Scale = DialogDXF::En_Unites(scale / Module1::Points_Par_Metre, window.PopupMenu1.currentIndex());
    DXF_LTScale = DXF_Scale;
    Fl_DXF_InsideExtents = window.CheckBox1.isChecked();
    Fl_DXF_Hatches = window.CheckBox2.isChecked();
    Fl_DXF_ModelSpace = window.CheckBox5.isChecked();
    Fl_DXF_PaperSpace = window.CheckBox6.isChecked();
    Fl_DXF_ReadXRefs = window.CheckBox3.isChecked();
    Fl_DXF_DelEmptyLayers = window.CheckBox4.isChecked();
    DXF_LayerScale = scale > 0 ? scale : 1;
    Module1::Dernier_Dessin->w_Data_Prefs->echelle = DXF_LayerScale;

    DXF_ExtMinX /= DXF_Scale;
    DXF_ExtMaxX /= DXF_Scale;
    DXF_ExtMinY = -DXF_ExtMinY / DXF_Scale;
    DXF_ExtMaxY = -DXF_ExtMaxY / DXF_Scale;
    window.Close();
    return true;
}

} // namespace DXF_Module
