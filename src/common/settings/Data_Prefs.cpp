#include "common/settings/Data_Prefs.h"

Data_Prefs::Data_Prefs()
    : tools_In_Menu(Nb_Tools_In_Menu - 1)
{
    for (bool& offered : tools_In_Menu)
        offered = true;
}

// Nothing here catches: a failure reaches the caller, whose handler logs it. The scalar fields
// go first, so that a source whose tool list was cut short still passes every other setting
// before the out-of-bounds error.
void Data_Prefs::Affecte(const vk::Ref<Data_Prefs>& source)
{
    const Data_Prefs& s = *source;
    if (&s == this)
        return;

    fl_Grid_visible = s.fl_Grid_visible;
    fl_DFBold = s.fl_DFBold;
    fl_DFItalic = s.fl_DFItalic;
    s_DFName = s.s_DFName;
    s_DFOption2 = s.s_DFOption2;
    s_DFSize = s.s_DFSize;
    fl_DFUnderline = s.fl_DFUnderline;
    echelle = s.echelle;
    fl_Affiche_Unite = s.fl_Affiche_Unite;
    fl_DessinePage = s.fl_DessinePage;
    fl_Grid_dotted = s.fl_Grid_dotted;
    fl_Grid_Isometric = s.fl_Grid_Isometric;
    fl_PeriodicSave = s.fl_PeriodicSave;
    fl_Rulers = s.fl_Rulers;
    frac_Denominator = s.frac_Denominator;
    grid_Color = s.grid_Color;
    grid_Divisions = s.grid_Divisions;
    grid_hexColor = s.grid_hexColor;
    grid_X = s.grid_X;
    grid_Y = s.grid_Y;
    nb_virgule = s.nb_virgule;
    pas_Grille = s.pas_Grille;
    periodicSave_Time = s.periodicSave_Time;
    fl_RoundPen = s.fl_RoundPen;
    unite = s.unite;
    unite_Angle = s.unite_Angle;
    cross_Hair_Color = s.cross_Hair_Color;
    cross_Hair_hexColor = s.cross_Hair_hexColor;
    dim_handles = s.dim_handles;
    fl_AttractionName = s.fl_AttractionName;
    fl_auto_retractable = s.fl_auto_retractable;
    fl_Dotted_LongCrossHair = s.fl_Dotted_LongCrossHair;
    fl_invert_Y_axis = s.fl_invert_Y_axis;
    fl_LongCrossHair = s.fl_LongCrossHair;
    fl_Option_InCutted = s.fl_Option_InCutted;
    fl_zoom_lineWidth = s.fl_zoom_lineWidth;
    s_DLSize = s.s_DLSize;
    fl_HighlightObjects = s.fl_HighlightObjects;

    // Entry by entry into this record's own array, which stays the one its readers hold.
    for (int64_t i = 0; i < Nb_Tools_In_Menu; ++i)
        tools_In_Menu(i) = s.tools_In_Menu(i);
}

bool Data_Prefs::Unite_Connue(double unit)
{
    for (const double known : { 0.001, 1.0, 100.0, 1000.0, -1.0, -2.0, -3.0, -4.0, -5.0 })
        if (unit == known)
            return true;
    return false;
}

bool Data_Prefs::IsKnownAngleUnit(double unit)
{
    return unit == 1.0 || unit == 2.0 || unit == 3.0;
}
