// The icon buttons along the drawing window's bottom edge: four push buttons (zoom out, zoom
// in, print, save) that run their command when released over them, and four toggles (page
// breaks, periodic save, snap names, highlighting) that switch a setting of the drawing on the
// press. Each paints its bevelled background and a line-drawn icon.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Painting.h"
#include "common/settings/Data_Prefs.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// Segments of an icon, (x1, y1, x2, y2) each, before the offset.
using Segments = std::initializer_list<std::array<double, 4>>;

void drawSegments(vk::Graphics& g, Segments segments, int64_t offset)
{
    const auto o = static_cast<double>(offset);
    for (const auto& s : segments)
        g.DrawLine(s[0] + o, s[1] + o, s[2] + o, s[3] + o);
}

// The minus sign of the zoom buttons, and the plus sign's upright.
void drawZoomSign(vk::Graphics& g, int64_t offset, bool plus)
{
    const double o = static_cast<double>(offset);
    const double cx = g.Width() / 2 + o - 1;
    const double cy = g.Height() / 2 + o - 1;
    const double r = g.Width() / 6;
    g.SetPenSize(2);
    g.DrawLine(cx - r, cy, cx + r, cy);
    if (plus)
        g.DrawLine(cx, cy - r, cx, cy + r);
}

void drawPage(vk::Graphics& g, int64_t offset)
{
    const double o = static_cast<double>(offset);
    const double s = 2 * std::floor(g.Width() / 4);
    const double l = (g.Width() - s) / 2 + o - 1;
    const double t = o + 2;
    const double b = g.Height() - 4 + o;
    g.DrawLine(l, t, l, b);
    g.DrawLine(l, b, l + s, b);
    g.DrawLine(l + s, b, l + s, t + s / 2);
    g.DrawLine(l + s, t + s / 2, l + s / 2, t);
    g.DrawLine(l + s / 2, t, l, t);
    g.DrawLine(l + s / 2, t, l + s / 2, t + s / 2);
    g.DrawLine(l + s / 2, t + s / 2, l + s, t + s / 2);
}

void drawLetter(vk::Graphics& g, int64_t offset, const QString& letter)
{
    g.SetFontName(QStringLiteral("Helvetica"));
    g.SetFontSize(12);
    g.DrawText(letter, 5 + static_cast<double>(offset), 13 + static_cast<double>(offset));
}

} // namespace

namespace WDessin_Boutons {

// The part of a push button over which a release runs its command: its top-left 17 x 17 square.
bool Sur_Bouton(int64_t x, int64_t y)
{
    return x >= 0 && x <= 16 && y >= 0 && y <= 16;
}

} // namespace WDessin_Boutons

// ---- Push buttons

// The press shows the button pressed; drags keep that look over the button only; a release
// over it runs the command, with the button still looking pressed.
bool WDessin::Bouton_Appuye(vk::Canvas* button, bool& pressed)
{
    pressed = true;
    if (button != nullptr)
        button->Refresh(false);
    return true;
}

void WDessin::Bouton_Glisse(vk::Canvas* button, bool& pressed, int64_t x, int64_t y)
{
    const bool over = WDessin_Boutons::Sur_Bouton(x, y);
    if (over == pressed)
        return;
    pressed = over;
    if (button != nullptr)
        button->Refresh(false);
}

template <class Command>
void WDessin::Bouton_Relache(vk::Canvas* button, bool& pressed, int64_t x, int64_t y, Command command)
{
    // The button comes up whatever the command does, a failure included.
    const auto up = qScopeGuard([button, &pressed] {
        pressed = false;
        if (button != nullptr)
            button->Refresh(false);
    });
    if (WDessin_Boutons::Sur_Bouton(x, y))
        command();
}

bool WDessin::Canvas2_MouseDown(vk::Canvas* control, int64_t, int64_t)
{
    try {
        return Bouton_Appuye(control, FlCanvas2Down);
    }
    VK_CATCH("WDessin:Canvas2.MouseDown", false)
}

void WDessin::Canvas2_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        Bouton_Glisse(control, FlCanvas2Down, x, y);
    }
    VK_CATCH("WDessin:Canvas2.MouseDrag")
}

void WDessin::Canvas2_MouseUp(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        Bouton_Relache(control, FlCanvas2Down, x, y, [this] { DoZoomOut(0.5); });
    }
    VK_CATCH("WDessin:Canvas2.MouseUp")
}

bool WDessin::Canvas3_MouseDown(vk::Canvas* control, int64_t, int64_t)
{
    try {
        return Bouton_Appuye(control, FlCanvas3Down);
    }
    VK_CATCH("WDessin:Canvas3.MouseDown", false)
}

void WDessin::Canvas3_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        Bouton_Glisse(control, FlCanvas3Down, x, y);
    }
    VK_CATCH("WDessin:Canvas3.MouseDrag")
}

void WDessin::Canvas3_MouseUp(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        Bouton_Relache(control, FlCanvas3Down, x, y, [this] { DoZoomIn(2.0, true); });
    }
    VK_CATCH("WDessin:Canvas3.MouseUp")
}

bool WDessin::Canvas4_MouseDown(vk::Canvas* control, int64_t, int64_t)
{
    try {
        return Bouton_Appuye(control, FlCanvas4Down);
    }
    VK_CATCH("WDessin:Canvas4.MouseDown", false)
}

void WDessin::Canvas4_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        Bouton_Glisse(control, FlCanvas4Down, x, y);
    }
    VK_CATCH("WDessin:Canvas4.MouseDrag")
}

void WDessin::Canvas4_MouseUp(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        Bouton_Relache(control, FlCanvas4Down, x, y, [this] { Imprime_Dessin(); });
    }
    VK_CATCH("WDessin:Canvas4.MouseUp")
}

bool WDessin::Canvas5_MouseDown(vk::Canvas* control, int64_t, int64_t)
{
    try {
        return Bouton_Appuye(control, FlCanvas5Down);
    }
    VK_CATCH("WDessin:Canvas5.MouseDown", false)
}

void WDessin::Canvas5_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        Bouton_Glisse(control, FlCanvas5Down, x, y);
    }
    VK_CATCH("WDessin:Canvas5.MouseDrag")
}

void WDessin::Canvas5_MouseUp(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        Bouton_Relache(control, FlCanvas5Down, x, y, [this] { Enregistre_Fichier(false, false, false); });
    }
    VK_CATCH("WDessin:Canvas5.MouseUp")
}

void WDessin::Canvas2_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        int64_t o = 0;
        Module1::Draw_Fond_Bouton(FlCanvas2Down, g, o);
        drawZoomSign(g, o, false);
    }
    VK_CATCH("WDessin:Canvas2.Paint")
}

void WDessin::Canvas3_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        int64_t o = 0;
        Module1::Draw_Fond_Bouton(FlCanvas3Down, g, o);
        drawZoomSign(g, o, true);
    }
    VK_CATCH("WDessin:Canvas3.Paint")
}

void WDessin::Canvas4_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        int64_t o = 0;
        Module1::Draw_Fond_Bouton(FlCanvas4Down, g, o);
        drawSegments(g,
            { { 5, 3, 12, 3 }, { 5, 3, 5, 6 }, { 12, 3, 12, 6 }, { 12, 6, 5, 6 }, { 3, 6, 14, 6 },
                { 14, 6, 14, 12 }, { 14, 12, 12, 12 }, { 3, 6, 3, 12 }, { 3, 12, 5, 12 }, { 5, 9, 12, 9 },
                { 12, 9, 12, 15 }, { 12, 15, 5, 15 }, { 5, 9, 5, 15 }, { 7, 11, 9, 11 }, { 7, 13, 10, 13 } },
            o);
    }
    VK_CATCH("WDessin:Canvas4.Paint")
}

void WDessin::Canvas5_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        int64_t o = 0;
        Module1::Draw_Fond_Bouton(FlCanvas5Down, g, o);
        drawSegments(g,
            { { 3, 3, 11, 3 }, { 11, 3, 14, 6 }, { 14, 6, 14, 14 }, { 14, 14, 3, 14 }, { 3, 14, 3, 3 },
                { 6, 3, 6, 6 }, { 6, 6, 11, 6 }, { 11, 6, 11, 3 }, { 5, 14, 5, 9 }, { 5, 9, 12, 9 },
                { 12, 9, 12, 14 }, { 7, 11, 10, 11 } },
            o);
    }
    VK_CATCH("WDessin:Canvas5.Paint")
}

// A toggle inverts its setting of the drawing, and of the application's defaults when asked.
void WDessin::Bascule(vk::Canvas* button, bool Data_Prefs::*setting, bool alsoDefault)
{
    bool& value = (*w_Data_Prefs).*setting;
    value = !value;
    if (alsoDefault && Module1::Gbl_Data_Prefs)
        (*Module1::Gbl_Data_Prefs).*setting = value;
    if (button != nullptr)
        button->Refresh(false);
}

// ---- Toggles: the press switches the setting; the first three are also the defaults of
// later windows and runs.

bool WDessin::Canvas6_MouseDown(vk::Canvas* control, int64_t, int64_t)
{
    try {
        Bascule(control, &Data_Prefs::fl_DessinePage, true);
        WP_Coef_Zoom = -1;
        UpdateWPictAndRedraw();
        return false;
    }
    VK_CATCH("WDessin:Canvas6.MouseDown", false)
}

bool WDessin::Canvas7_MouseDown(vk::Canvas* control, int64_t, int64_t)
{
    try {
        Bascule(control, &Data_Prefs::fl_PeriodicSave, true);
        return false;
    }
    VK_CATCH("WDessin:Canvas7.MouseDown", false)
}

bool WDessin::Canvas8_MouseDown(vk::Canvas* control, int64_t, int64_t)
{
    try {
        Bascule(control, &Data_Prefs::fl_AttractionName, true);
        return false;
    }
    VK_CATCH("WDessin:Canvas8.MouseDown", false)
}

bool WDessin::Canvas9_MouseDown(vk::Canvas* control, int64_t, int64_t)
{
    try {
        Bascule(control, &Data_Prefs::fl_HighlightObjects, false);
        return false;
    }
    VK_CATCH("WDessin:Canvas9.MouseDown", false)
}

void WDessin::Canvas6_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        int64_t o = 0;
        Module1::Draw_Fond_Bouton(w_Data_Prefs->fl_DessinePage, g, o);
        drawPage(g, o);
    }
    VK_CATCH("WDessin:Canvas6.Paint")
}

void WDessin::Canvas7_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        int64_t o = 0;
        Module1::Draw_Fond_Bouton(w_Data_Prefs->fl_PeriodicSave, g, o);
        drawLetter(g, o, QStringLiteral("A"));
    }
    VK_CATCH("WDessin:Canvas7.Paint")
}

void WDessin::Canvas8_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        int64_t o = 0;
        Module1::Draw_Fond_Bouton(w_Data_Prefs->fl_AttractionName, g, o);
        drawLetter(g, o, QStringLiteral("N"));
    }
    VK_CATCH("WDessin:Canvas8.Paint")
}

void WDessin::Canvas9_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        int64_t o = 0;
        Module1::Draw_Fond_Bouton(w_Data_Prefs->fl_HighlightObjects, g, o);
        if (w_Data_Prefs->fl_HighlightObjects) {
            g.SaveState();
            g.SetDrawingColor(vk::Color::RGB(0, 255, 0));
            g.SetPenSize(5);
            g.DrawLine(2, 12, 12, 2);
            g.RestoreState();
        }
        g.DrawLine(4, 14, 14, 4);
    }
    VK_CATCH("WDessin:Canvas9.Paint")
}

// Help tags stay only while the preference keeps them; the rule runs when the control opens.
void WDessin::Canvas2_Opening(vk::Canvas* control)
{
    if (control != nullptr && !Module1::Fl_HelpTags)
        control->setToolTip(QString());
}
