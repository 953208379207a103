// Interim: replaced by the real body at merge.
// The least of the dimension value text, its unit text and the linear dimension builder that
// the radius and diameter tool needs until those arrive: a decimal value in the style's unit, and
// a dimension line between the two measured points with the style's heads and its text at the
// middle.

#include "drawing/WDessin.h"

#include "app/settings/Data_Cote.h"
#include "common/Module1_NumberTexts.h"
#include "model/object/Objet_Dessin.h"

QString WDessin::Return_Str_Unite()
{
    const Data_Cote& style = *w_Data_Cote;
    if (!style.Cote_AfficheU)
        return QString();
    if (style.Cote_Unite == 1000)
        return QStringLiteral(" mm");
    if (style.Cote_Unite == -1)
        return QStringLiteral("pixel");
    return QString();
}

QString WDessin::Do_Text_Cote(double value, double unitFactor, const QString& suffix)
{
    const Data_Cote& style = *w_Data_Cote;
    return Module1::rtoa(value * unitFactor, style.Cote_Nb_virgule, style.Cote_Flag_nozero) + suffix;
}

void WDessin::DoLigneCote(double, double, double x1, double y1, double x2, double y2, bool arrowStart,
    bool arrowEnd, const QString& prefix)
{
    const Data_Cote& style = *w_Data_Cote;
    Add_Line(x1, y1, x2, y2, style.Cote_LineSize, 7, QString(), true, false, false, 100);
    Liste_Objet(Dim_Liste)->AArrow(style.Cote_Fleche, arrowStart, arrowEnd);
    Add_String(prefix + QStringLiteral("?"), (x1 + x2) / 2, (y1 + y2) / 2,
        static_cast<double>(style.Cote_TextSize), 1, false, false, false, 7, QString(), 0, QString(),
        style.Cote_TextFont, true, false, 0.0, 100, 100);
}
