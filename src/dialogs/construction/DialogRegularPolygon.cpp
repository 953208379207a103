/*
 * Shows the regular polygon settings of the front drawing and draws three small dimensioned
 * hexagons from a table of fixed coordinates. One number from 0 to 2 links the canvases, the
 * entries of kApercus and lXType, so their orders must agree. Radio buttons and clicks on a
 * picture both lead to update_Canvas, which repaints the pictures and enables or disables the X
 * field. OK stores nothing here: the choices stay in the controls and in lXType for the opener to
 * read.
 */
#include "dialogs/construction/DialogRegularPolygon.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/Unit_Lengths.h"
#include "drawing/WDessin.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QPalette>

#include <array>

namespace {

struct Point {
    double x;
    double y;
};

// A preview: its hexagon, the extension lines of its dimension, the dimension line at y = 14
// from `from` to `to`, and where its "X" stands.
struct Apercu {
    // Listed in order around the outline, since each vertex is joined to the next and the last to
    // the first.
    std::array<Point, 6> hexagone;
    std::array<Point, 4> attaches; // two extension lines, as (x, top) and (x, bottom)
    double from;
    double to;
    Point x;
};

// Centre (45, 63) and radius 35 on a canvas of 90 by 110: the right vertex is at 45 + 35 = 80, and
// the upper ones are 35 * 0.866 = 30.31 above the centre, at 63 - 30.31 = 32.69.
constexpr std::array<Point, 6> kSommetsCotes { { { 27.5, 32.69 }, { 62.5, 32.69 }, { 80, 63 },
    { 62.5, 93.31 }, { 27.5, 93.31 }, { 10, 63 } } };

// Indexed by the values of lXType. The second hexagon is the same one turned by 30 degrees, so
// that the middle of a side lies straight to the right of the centre, at 45 + 30.31 = 75.31.
constexpr Apercu kApercus[3] = {
    // Centre to a vertex.
    { kSommetsCotes, { { { 45, 9 }, { 45, 73 }, { 80, 9 }, { 80, 53 } } }, 45, 80, { 60, 13 } },
    // Centre to the middle of a side.
    { { { { 45, 28 }, { 75.31, 45.5 }, { 75.31, 80.5 }, { 45, 98 }, { 14.69, 80.5 }, { 14.69, 45.5 } } },
        { { { 45, 9 }, { 45, 73 }, { 75.31, 9 }, { 75.31, 35.5 } } }, 45, 75.31, { 57.5, 13 } },
    // A side's length.
    { kSommetsCotes, { { { 27.5, 9 }, { 27.5, 29 }, { 62.5, 9 }, { 62.5, 29 } } }, 27.5, 62.5,
        { 41.67, 13 } },
};

} // namespace

DialogRegularPolygon::DialogRegularPolygon()
    : Dialog_Choice(QStringLiteral("DialogRegularPolygon"), Translation::dc_Regularpolygon(),
        Dialog_Frame { 330, 339, false, true })
{
    Label1.setText(Translation::dc_Nbsides());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2.setText(Translation::dc_Drawingmode());
    RadioButton1.setText(Translation::dc_center_vertex());
    RadioButton2.setText(Translation::dc_center_middleSide());
    RadioButton3.setText(Translation::dc_fixed_value());
    Label3.setText(QStringLiteral("X ="));
    Label3.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fields black on white, whatever the system's appearance.
    vk::BlackOnWhite(EditField1);
    vk::BlackOnWhite(XValueText);
    vk::Canvas* canvases[] = { &Canvas1, &Canvas2, &Canvas3 };
    for (int64_t type = 0; type < 3; ++type) {
        vk::Canvas& canvas = *canvases[type];
        canvas.setFocusPolicy(Qt::NoFocus);
        // The type is captured by value, so each canvas keeps its own number after the loop.
        canvas.Paint = [this, type](vk::Graphics& g, const vk::Array<QRect>&) { Dessine_Apercu(g, type); };
        canvas.MouseDown = [this, type](int64_t, int64_t) { return Clic_Apercu(type); };
    }
    for (QRadioButton* radio : { &RadioButton1, &RadioButton2 })
        connect(radio, &QRadioButton::toggled, this, [this] { update_Canvas(); });
    // update_Canvas comes first because it enables the field, and Qt gives no focus to a disabled
    // widget.
    connect(&RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        update_Canvas();
        if (on) {
            XValueText.setFocus();
            XValueText.selectAll();
        }
    });
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton());
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &EditField1);
    setTabOrder(&EditField1, &RadioButton1);
    setTabOrder(&RadioButton1, &RadioButton2);
    setTabOrder(&RadioButton2, &RadioButton3);
    setTabOrder(&RadioButton3, &XValueText);
}

void DialogRegularPolygon::Event_Opening()
{
    this->Place_Pres_Des_Outils();
    // Without a drawing there are no settings to show; the dispatcher copies nothing back.
    if (Module1::Dessin_Courant) {
        const WDessin& dessin = *Module1::Dessin_Courant;
        EditField1.setText(vk::Str(dessin.regPoly_nbSides));
        EditField1.selectAll();
        RadioButton1.setChecked(dessin.regPoly_modeDrawing == 0);
        RadioButton2.setChecked(dessin.regPoly_modeDrawing == 1);
        RadioButton3.setChecked(dessin.regPoly_modeDrawing == 2);
        const Data_Prefs& prefs = *dessin.w_Data_Prefs;
        // Feet and inches show as decimal feet here; only inches show with their fractions.
        if (dessin.regPoly_XValue > 0.0)
            XValueText.setText(Texte_Longueur(dessin.regPoly_XValue, prefs, Pieds_Pouces::Decimaux));
        Label4.setText(Module1::Str_Unite(prefs.unite));
        lXType = dessin.regPoly_XType;
    }
    // Needed even after setChecked: a button whose state did not change sends no signal, and
    // lXType is assigned after those signals.
    update_Canvas();
}

void DialogRegularPolygon::update_Canvas()
{
    Canvas1.Refresh(false);
    Canvas2.Refresh(false);
    Canvas3.Refresh(false);
    XValueText.setEnabled(RadioButton3.isChecked());
}

bool DialogRegularPolygon::Clic_Apercu(int64_t type)
{
    // While the size comes from the drag, a click on a picture changes nothing.
    if (RadioButton3.isChecked()) {
        lXType = type;
        update_Canvas();
    }
    return false;
}

void DialogRegularPolygon::Dessine_Apercu(vk::Graphics& g, int64_t type)
{
    using namespace Module1;
    const bool fixe = RadioButton3.isChecked();
    if (fixe)
        g.SetDrawingColor(Fl_DarkMode ? Couleur_Blanc : Couleur_Noir);
    else
        g.SetDrawingColor(Fl_DarkMode ? Couleur_GrisFonce : Couleur_GrisClair);
    const double w = static_cast<double>(g.Width());
    const double h = static_cast<double>(g.Height());
    // Both conditions matter: lXType keeps its value while another mode is chosen, and then no
    // picture gets the thick frame.
    if (fixe && lXType == type) {
        g.SetPenSize(4);
        g.DrawRectangle(0, 0, w, h);
        g.SetPenSize(1);
    } else {
        g.DrawRectangle(0, 0, w, h);
    }
    const Apercu& a = kApercus[type];
    g.SetPenSize(1);
    for (size_t i = 0; i < a.hexagone.size(); ++i) {
        const Point& p = a.hexagone[i];
        // The remainder closes the outline: after vertex 5 comes (5 + 1) % 6 = 0.
        const Point& q = a.hexagone[(i + 1) % a.hexagone.size()];
        g.DrawLine(p.x, p.y, q.x, q.y);
    }
    g.SetPenSize(0.5);
    g.DrawLine(a.attaches[0].x, a.attaches[0].y, a.attaches[1].x, a.attaches[1].y);
    g.DrawLine(a.attaches[2].x, a.attaches[2].y, a.attaches[3].x, a.attaches[3].y);
    constexpr double y = 14;
    g.DrawLine(a.from, y, a.to, y);
    // Each arrowhead: two short lines from the end, 5.8 along the line and 1.55 to either side.
    const double sens = a.to > a.from ? 1.0 : -1.0;
    // For the first picture sens is 1: the left arrowhead runs from x 45 to 50.8 and the right one
    // from 80 back to 74.2, both spreading from y 14 to 12.45 and 15.55.
    for (const auto& [end, dir] : { std::pair { a.from, sens }, std::pair { a.to, -sens } }) {
        g.DrawLine(end, y, end + 5.8 * dir, y - 1.55);
        g.DrawLine(end, y, end + 5.8 * dir, y + 1.55);
    }
    g.SetFontSize(10);
    g.DrawText(QStringLiteral("X"), a.x.x, a.x.y);
}
