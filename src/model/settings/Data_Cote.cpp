/*
 * Sets a dimension style to its defaults and copies one style into another. The constructor gives
 * each record an arrow head and a dash pattern, so Affecte can write into the head without testing
 * it. Module1::Cree_Reglages_Par_Defaut builds the application's defaults through that
 * constructor.
 */
#include "model/settings/Data_Cote.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"

Data_Cote::Data_Cote()
    : Cote_Fleche(vk::Ref<TArrow>::make())
    , mPointille(vk::Ref<TPointille>::make())
{
    Cote_Fleche->Affecte(1, 2, 0.0);
}

// Nothing here catches: a failure reaches the caller, whose handler logs it.
void Data_Cote::Affecte(const vk::Ref<Data_Cote>& source)
{
    const Data_Cote& s = *source;
    if (&s == this)
        return;

    // Assignment is deleted, so the copy goes field by field: a field added to the class but not
    // here keeps its old value, with no compiler message.
    Cote_L1 = s.Cote_L1;
    Cote_L2 = s.Cote_L2;
    Cote_L3 = s.Cote_L3;
    Cote_L2Fixed = s.Cote_L2Fixed;
    Cote_AfficheU = s.Cote_AfficheU;
    // By value into this record's own head: sharing it would let an edit of one drawing's
    // arrows change another's.
    Cote_Fleche->Affecte_avec(s.Cote_Fleche);
    Cote_Unite = s.Cote_Unite;
    Cote_Nb_virgule = s.Cote_Nb_virgule;
    Cote_Frac_Denominator = s.Cote_Frac_Denominator;
    Cote_TextFont = s.Cote_TextFont;
    Cote_TextSize = s.Cote_TextSize;
    Cote_LineSize = s.Cote_LineSize;
    Cote_Tolerance = s.Cote_Tolerance;
    Cote_Tolerance_String1 = s.Cote_Tolerance_String1;
    Cote_Tolerance_String2 = s.Cote_Tolerance_String2;
    Cote_Flag_Tournetexte = s.Cote_Flag_Tournetexte;
    Cote_Flag_nozero = s.Cote_Flag_nozero;
    Angle_Nb_virgule = s.Angle_Nb_virgule;
    Angle_Unite = s.Angle_Unite;
    Angle_AfficheU = s.Angle_AfficheU;
    Cote_Option1 = s.Cote_Option1;
    Cote_Text_Pos = s.Cote_Text_Pos;
    Cote_AdText_R = s.Cote_AdText_R;
    Cote_AdText_D = s.Cote_AdText_D;
    Cote_L4 = s.Cote_L4;
    Cote_Flag_RD_G = s.Cote_Flag_RD_G;
}

void Module1::Cree_Reglages_Par_Defaut()
{
    // A later call puts new records behind both globals, so values set on the former ones no
    // longer show through them.
    Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
}
