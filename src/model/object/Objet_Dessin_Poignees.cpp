/*
 * Decides whether handles are drawn, in which colour and how many, and paints the enlarged marker
 * of the current handle. Nothing is kept between calls: each answer comes from the object's
 * fields, the drawing context or the dark-mode flag as they stand at that moment.
 */
#include "model/object/Objet_Dessin_Poignees.h"

#include "common/Contexte_Dessin.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "model/object/Objet_Dessin.h"
#include "platform/graphics/Graphics.h"

namespace {

// An object at most this many pixels wide and tall shows its first handle only.
constexpr double Taille_Min_Poignees = 3.0;

} // namespace

bool Poignees_Visibles(const Contexte_Dessin& contexte)
{
    return contexte.Exige().objetDrag < 1 || contexte.Outil_Choisi() == Module1::Outil_Lasso;
}

vk::Color Couleur_Poignees(const Objet_Dessin& object)
{
    // The lock is tested before the group, so an object that is both shows red.
    if (object.isLocked)
        return vk::Color(255, 0, 0);
    if (object.isGrouped)
        return Module1::Couleur_Gris;
    return Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir;
}

vk::Color Contraste_Poignees()
{
    return Module1::Fl_DarkMode ? Module1::Couleur_Noir : Module1::Couleur_Blanc;
}

void Marque_Poignee_Courante(vk::Graphics& g, QPointF c, const vk::Color& colour, const vk::Color& contrast)
{
    const auto side = static_cast<double>(Module1::Taille_Poignee);
    const double corner = static_cast<double>(Module1::Demi_Poignee) + 1.0;
    g.SetDrawingColor(colour);
    g.FillRectangle(c.x() - corner, c.y() - corner, side + 2.0, side + 2.0);
    g.SetDrawingColor(contrast);
    g.DrawRectangle(c.x() - corner, c.y() - corner, side + 2.0, side + 2.0);
    g.FillRectangle(c.x() - side / 4.0, c.y() - side / 4.0, side / 2.0, side / 2.0);
}

bool Toutes_Poignees(const Objet_Dessin& object, double zoom)
{
    return (object.Max_x - object.Min_x) * zoom > Taille_Min_Poignees
        || (object.Max_y - object.Min_y) * zoom > Taille_Min_Poignees;
}
