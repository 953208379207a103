/*
 * Holds the part of the two option windows that does not depend on the template parameter, and the
 * constructors that bind each window to its tool's globals. Texte_Longueur and Lit_Longueur
 * convert in opposite directions and must be given the same settings, which Reglages picks for
 * both.
 */
#include "dialogs/construction/DialOptionTool_Raccord.h"

#include "common/Module1_Entry.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/DialOptionToolChanfrein.h"
#include "dialogs/construction/DialOptionToolConge.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

namespace Raccord {

const Data_Prefs& Reglages()
{
    if (Module1::Dessin_Courant)
        return *Module1::Dessin_Courant->w_Data_Prefs;
    return *Module1::Gbl_Data_Prefs;
}

QString Texte_Longueur(double length, const Data_Prefs& prefs)
{
    double scale = 0, factor = 0;
    // The last argument selects the direction: false here for display, true in Lit_Longueur for
    // entry. With a scale of 0.5 and a factor of 10, a length of 4 is shown as 20.
    Module1::Calcul_Coef_Unite(scale, factor, prefs.unite, prefs.echelle, false);
    const double shown = length * scale * factor;
    // Feet and inches, and inches alone, are written with their fractions of an inch.
    if (prefs.unite == -4 || prefs.unite == -5)
        return Module1::DecimalToFractionalFeet(shown, prefs.frac_Denominator, prefs.unite == -5);
    if (prefs.unite > -4)
        return Module1::rtoa(shown, prefs.nb_virgule, false);
    // A code such as -6 ends here with an empty text; an unedited field still keeps the stored
    // value on OK, since the window tests for edits and not for text.
    return {};
}

double Lit_Longueur(const QString& entry, const Data_Prefs& prefs)
{
    double scale = 0, factor = 0;
    Module1::Calcul_Coef_Unite(scale, factor, prefs.unite, prefs.echelle, true);
    return Module1::Evalue_Str(0, entry, scale, factor, 0, vk::ToInteger(prefs.unite));
}

QString Nom_Unite(const Data_Prefs& prefs)
{
    return Module1::Str_Unite(prefs.unite);
}

void Refuse_Longueur(QLineEdit& field)
{
    vk::ui().beep();
    vk::MessageDialog dialog;
    dialog.Icon = vk::MessageIcon::Caution;
    // A field of spaces counts as empty; otherwise the refused text is quoted in the message.
    dialog.Message = field.text().trimmed().isEmpty() ? Translation::dc_ToolNeedsLength()
                                                      : Translation::dc_ToolLengthIsZero().arg(field.text());
    dialog.Explanation = Translation::dc_TypeALengthOrCancel();
    vk::ui().showMessage(dialog);
    field.setFocus();
    field.selectAll();
}

} // namespace Raccord

// The type and the value are bound by reference, so the shared OK handler writes straight into
// these globals. Type 2 means R here and L2 in the chamfer window.
DialOptionToolConge::DialOptionToolConge()
    : DialOptionTool_Raccord(QStringLiteral("DialOptionToolConge"), Translation::dc_Option_Conge(),
        QStringLiteral("R ="), Module1::Conge_Type, Module1::Valeur_Conge, Croquis::Conge)
{
}

DialOptionToolChanfrein::DialOptionToolChanfrein()
    : DialOptionTool_Raccord(QStringLiteral("DialOptionToolChanfrein"), Translation::dc_Option_Chanfrein(),
        QStringLiteral("L2 ="), Module1::Chanfrein_Type, Module1::Valeur_Chanfrein, Croquis::Chanfrein)
{
}
