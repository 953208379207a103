#include "palettes/layers/DialogLayers_Support.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"

#include <QCursor>
#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A text that starts with a number (blanks first allowed).
bool Commence_Par_Un_Nombre(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    return number.match(text).hasMatch();
}

} // namespace

void Calques::Marque_Modifie(WDessin& w)
{
    w.Marque_Modification(false);
}

void Calques::Curseur_Normal()
{
    Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
}

void Calques::Redessin_Force(WDessin& w)
{
    w.WP_Coef_Zoom = -1.0;
    w.UpdateWPictAndRedraw();
}

void Calques::Retient_Place(const QWidget& window)
{
    Module1::Left_DialogLayers = window.x();
    Module1::Top_DialogLayers = window.y();
}

void Calques::Retient_Place_Si_Demarre(const QWidget& window)
{
    if (Module1::Fl_App_Ready)
        Retient_Place(window);
}

QString Calques::Texte_Echelle(double scale)
{
    // The shortest digits, as the file writes them, but without an exponent: a scale of
    // 1/100000 reads "100000", not "1e+05". A scale no plan has (1e-300 typed for 1/300) keeps
    // its exponent: its hundreds of plain digits widened the compact layers window over the
    // menu bar.
    if (!std::isfinite(scale))
        return vk::Str(scale);
    const QString plain = QString::number(scale, 'f', QLocale::FloatingPointShortest);
    constexpr qsizetype Chiffres_Lisibles = 24;
    return plain.size() <= Chiffres_Lisibles ? plain : vk::Str(scale);
}

void Calques::Montre_Nom(QWidget& control, const QString& name, int width)
{
    const QString shown = control.fontMetrics().elidedText(name, Qt::ElideMiddle, width);
    control.setProperty("text", shown);
    control.setToolTip(shown == name ? QString() : name);
}

double Calques::Lit_Echelle(const QString& text, double current)
{
    if (!Commence_Par_Un_Nombre(text))
        return current;
    const double value = vk::Val(text);
    return std::isfinite(value) && value > 0 ? value : current;
}

int64_t Calques::Lit_Opacite(const QString& text, int64_t current)
{
    if (!Commence_Par_Un_Nombre(text))
        return current;
    const double value = vk::Val(text);
    if (!std::isfinite(value))
        return current;
    return static_cast<int64_t>(std::clamp(std::trunc(value), 0.0, 100.0));
}

int64_t Calques::Lit_Numero(const QString& text)
{
    const double value = vk::Val(text);
    if (!std::isfinite(value))
        return 0;
    constexpr double limit = 9.0e15;
    return static_cast<int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}
