// The menus of the dash and arrow swatch: a press in an end zone offers the arrow heads of that
// end, any other press the dash patterns. The choice becomes the palette's and goes at once to
// the selection of the front drawing.

#include "palettes/attributes/Attribut_Palette.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/styles/DialogArrow.h"
#include "dialogs/styles/DialogOtherPointille.h"
#include "dialogs/styles/Style_Numbers.h"
#include "drawing/WDessin.h"
#include "palettes/attributes/Menu_Images.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Numbers.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int64_t Echelle_Icone = 2; // menu pictures are drawn at twice their size
constexpr int64_t Largeur_Zone_Fleche = 21;
constexpr int64_t Tag_Continu = -1;
constexpr int64_t Tag_Autre_Pointille = 10;
constexpr int64_t Tag_Edition_Fleche = 16;

// A menu picture of w x h points, cleared, in the colour of the appearance, pen 2.
std::shared_ptr<vk::Picture> Image_Menu(int64_t w, int64_t h)
{
    auto picture = vk::Picture::Create(w * Echelle_Icone, h * Echelle_Icone);
    picture->SetHorizontalResolution(picture->HorizontalResolution() * Echelle_Icone);
    picture->SetVerticalResolution(picture->VerticalResolution() * Echelle_Icone);
    vk::Graphics& g = picture->Graphics();
    g.ClearRect(0, 0, static_cast<double>(w * Echelle_Icone), static_cast<double>(h * Echelle_Icone));
    g.SetDrawingColor(Module1::Fl_DarkMode ? vk::Color(255, 255, 255) : vk::Color(0, 0, 0));
    g.SetPenSize(2);
    return picture;
}

std::shared_ptr<vk::Picture> Image_Texte(int64_t w, const QString& text)
{
    auto picture = Image_Menu(w, 20);
    vk::Graphics& g = picture->Graphics();
    g.SetFontSize(14 * Echelle_Icone);
    g.DrawText(text, 0, 40 - 2 * Echelle_Icone);
    return picture;
}

// The picture of a dash pattern across a 120 x 20 menu item. Only whole pairs count, and a round
// of the pattern that does not move on ends the walk.
std::shared_ptr<vk::Picture> Image_Pointille(const vk::Array<double>& v)
{
    auto picture = Image_Menu(120, 20);
    vk::Graphics& g = picture->Graphics();
    constexpr double Fin = 240;
    constexpr double Milieu = 20;
    const int64_t pairs = v.Count() / 2;
    double total = 0;
    for (int64_t i = 0; i < v.Count(); ++i)
        total += v(i);
    if (pairs == 0 || total == 0) {
        g.DrawLine(0, Milieu, Fin, Milieu);
        return picture;
    }
    double x = 0;
    double roundStart = x;
    int64_t i = 0;
    while (x < Fin) {
        double e = x + Echelle_Icone * v(i);
        e = e > Fin ? Fin : std::trunc(e);
        g.DrawLine(x, Milieu, e, Milieu);
        x = std::trunc(e + Echelle_Icone * v(i + 1));
        i += 2;
        if (i > 2 * pairs - 1) {
            i = 0;
            if (x <= roundStart)
                break;
            roundStart = x;
        }
    }
    return picture;
}

QPixmap Pixmap(const std::shared_ptr<vk::Picture>& picture)
{
    return picture ? picture->toPixmap() : QPixmap();
}

// A pattern counts as dashed when it has a first length above 0.
bool Est_Pointille(const TPointille& pattern)
{
    return pattern.valeurs.Count() > 0 && pattern.valeurs(0) > 0;
}

} // namespace

void Attribut_Palette::CDottedLine_MouseDown(int64_t x)
{
    const int64_t W = CDottedLine.width();
    if (fl_ObjectWithArrow && (x < Largeur_Zone_Fleche || x > W - Largeur_Zone_Fleche))
        Menu_Fleches(x < Largeur_Zone_Fleche);
    else
        Menu_Pointilles();
    CDottedLine.Invalidate();
}

void Attribut_Palette::Menu_Pointilles()
{
    Menu_Images menu;
    bool named = false;
    for (int64_t k = 0; k < 10 && !named; ++k)
        named = Module1::Tab_Pointilles(k) && !Module1::Tab_Pointilles(k)->Name.isEmpty();

    auto continuous = Image_Menu(120, 20);
    continuous->Graphics().DrawLine(0, 20, 240, 20);
    menu.Ajoute(Tag_Continu, Pixmap(continuous), named ? Translation::dc_ContinuousLine() : QString());
    for (int64_t k = 0; k < 10; ++k) {
        const vk::Ref<TPointille>& pattern = Module1::Tab_Pointilles(k);
        const QString name = pattern ? pattern->Name : QString();
        QString text;
        if (named)
            text = name.isEmpty() ? Translation::dc_Dash() + QLatin1Char(' ') + QString::number(k + 1) : name;
        menu.Ajoute(k, Pixmap(Image_Pointille(pattern ? pattern->valeurs : vk::Array<double>())), text);
    }
    menu.Ajoute(Tag_Autre_Pointille, Pixmap(Image_Texte(120, Translation::dc_Other())));

    const std::optional<int64_t> tag = menu.PopUp();
    if (!tag)
        return;
    if (*tag == Tag_Continu) {
        SetContinuousLine();
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->Pointille_Change(false, true);
        return;
    }
    if (*tag == Tag_Autre_Pointille) {
        DialogOtherPointille& dialog = DialogOtherPointille::Instance();
        dialog.ShowModal();
        const bool ok = dialog.isOK;
        if (ok) {
            vk::Array<double> values;
            for (int64_t i = 0; i < 8; ++i)
                values.Append(Lit_Nombre(dialog.mEditField(i)->text()));
            DottedLine->Affecte(values);
        }
        dialog.Close();
        // Cancel leaves the palette and the drawing as they were.
        if (!ok)
            return;
    } else {
        DottedLine->Affecte(Module1::Tab_Pointilles(*tag)->valeurs);
    }
    // A pattern left without lengths is the continuous line, never an empty dash.
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Pointille_Change(Est_Pointille(*DottedLine), true);
}

void Attribut_Palette::Menu_Fleches(bool start)
{
    Menu_Images menu;
    auto none = vk::Ref<TArrow>::make();
    none->Type = 0;
    menu.Ajoute(Tag_Continu, Pixmap(none->DoIcon1(start, !start)));
    for (int64_t k = 0; k < 16; ++k) {
        const bool present = k <= Module1::Tab_Arrows.LastIndex() && Module1::Tab_Arrows(k);
        TArrow& head = present ? *Module1::Tab_Arrows(k) : *none;
        menu.Ajoute(k, Pixmap(head.DoIcon1(start, !start)));
    }
    menu.Ajoute(Tag_Edition_Fleche, Pixmap(Image_Texte(60, Translation::dc_Edit() + QStringLiteral("..."))));

    const std::optional<int64_t> tag = menu.PopUp();
    if (!tag)
        return;
    const vk::Ref<TArrow>& held = start ? ArrowBegin : ArrowEnd;
    if (*tag == Tag_Continu) {
        held->Type = 0;
    } else if (*tag == Tag_Edition_Fleche) {
        const bool tableMode = Module1::Dessin_Courant && Module1::Dessin_Courant->NbSelected == 0;
        fl_doEditArrow = tableMode ? 0 : (start ? 1 : 2);
        DialogArrow& editor = DialogArrow::Instance();
        editor.ShowModal();
        const bool ok = editor.fl_isOK;
        if (!tableMode && ok)
            held->Affecte_avec(editor.mArrow);
        editor.Close();
        fl_doEditArrow = 0;
        // A cancelled edit, or an edit of the table, gives the selection nothing.
        if (tableMode || !ok)
            return;
    } else {
        const bool present = *tag <= Module1::Tab_Arrows.LastIndex() && Module1::Tab_Arrows(*tag);
        held->Affecte_avec(present ? Module1::Tab_Arrows(*tag) : vk::Ref<TArrow>());
    }
    if (!Module1::Dessin_Courant || Module1::Fl_Affiche_Attributs)
        return;
    if (start)
        Module1::Dessin_Courant->ArrowLeft_Change(ArrowBegin, true);
    else
        Module1::Dessin_Courant->ArrowRight_Change(ArrowEnd, true);
}
