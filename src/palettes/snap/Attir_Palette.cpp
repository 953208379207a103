// The snap palette window: its toggles and what a click or a letter key does with the snap
// flags, where it opens, when it turns translucent and collapses into the compact palette, and
// how its close box only hides it.

#include "palettes/snap/Attir_Palette.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/FitToText.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

struct Place_Bascule {
    const char* name;
    int left;
    int top;
    QString (*tooltip)(const QString&);
    QChar key; // lower case; the upper case works too
};

// The toggles in the order they are made: the rows read G E C over I P T.
const std::array<Place_Bascule, Attir_Palette::Nb_Bascules> Places = { {
    { "CExtr", 28, 0, Translation::dc_Snaptovertex, u'e' },
    { "CCentre", 56, 0, Translation::dc_Snaptocenter, u'c' },
    { "CInters", 0, 24, Translation::dc_Snaptointersection, u'i' },
    { "CPerp", 28, 24, Translation::dc_Snapperpendicular, u'p' },
    { "CTang", 56, 24, Translation::dc_Snaptangent, u't' },
    { "CGrill", 0, 0, Translation::dc_Snaptogrid, u'g' },
} };

QString Nom(Attir_Palette::Bascule b)
{
    return QString::fromLatin1(Places.at(b).name);
}

// The error log's tag of a toggle's handler: "Attir_Palette:CExtr.MouseDown".
QString Etiquette(Attir_Palette::Bascule b, const char* handler)
{
    return QStringLiteral("Attir_Palette:") + Nom(b) + QLatin1Char('.') + QLatin1String(handler);
}

// The order in which a key is tried against the modes.
constexpr Attir_Palette::Bascule Ordre_Touches[] = { Attir_Palette::Grill, Attir_Palette::Centre,
    Attir_Palette::Extr, Attir_Palette::Inters, Attir_Palette::Perp, Attir_Palette::Tang };

bool Coche_Snap()
{
    return appmenus::IsChecked(appmenus::WindowItem::kSnap);
}

} // namespace

Attir_Palette::Attir_Palette()
    : Palette_Window(QStringLiteral("Attir_Palette"), Qt::Tool)
{
    Layout();
    CreateControls();
    vk::FitToText(*this);
    // Built invisible: opening it here gives it its place and opacity before it shows.
    Event_Opening();
}

Attir_Palette::~Attir_Palette() = default;

bool& Attir_Palette::Flag(Bascule b)
{
    switch (b) {
    case Extr:
        return Module1::Fl_Attir_Extremite;
    case Centre:
        return Module1::Fl_Attir_Centre;
    case Inters:
        return Module1::Fl_Attir_Intersection;
    case Perp:
        return Module1::Fl_Attir_Perpendiculaire;
    case Tang:
        return Module1::Fl_Attir_Tangente;
    case Grill:
    case Nb_Bascules:
        break;
    }
    return Module1::Fl_Attir_Grille;
}

void Attir_Palette::Layout()
{
    setWindowTitle(Translation::dc_Attirances(QString()));
    setObjectName(QStringLiteral("Attir_Palette"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::CustomizeWindowHint);
    setFixedSize(Largeur, Hauteur);
}

void Attir_Palette::CreateControls()
{
    for (int i = 0; i < Nb_Bascules; ++i) {
        const auto b = static_cast<Bascule>(i);
        const Place_Bascule& place = Places.at(b);
        auto* canvas = new vk::Canvas(this, QStringLiteral("Attir_Palette:") + Nom(b));
        canvas->setObjectName(Nom(b));
        canvas->setFocusPolicy(Qt::NoFocus);
        canvas->setTransparent(true);
        canvas->setGeometry(place.left, place.top, 28, 24);
        canvas->setToolTip(place.tooltip(QString()));
        canvas->MouseDown = [this, b](int64_t, int64_t) { return Toggle_MouseDown(b); };
        canvas->Paint = [this, b](vk::Graphics& g, const vk::Array<QRect>&) { Toggle_Paint(b, g); };
        // Tooltips show only while help tags are on.
        canvas->Opening = [canvas] {
            if (!Module1::Fl_HelpTags)
                canvas->setToolTip(QString());
        };
        mBascules[b] = canvas;
    }
}

bool Attir_Palette::Toggle_MouseDown(Bascule b)
{
    try {
        bool& flag = Flag(b);
        flag = !flag;
        Toggle(b).Refresh(false);
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, Etiquette(b, "MouseDown"));
    }
    return false;
}

void Attir_Palette::KeyPressed(const QString& key)
{
    try {
        for (const Bascule b : Ordre_Touches) {
            const QChar letter = Places.at(b).key;
            if (key != QString(letter) && key != QString(letter.toUpper()))
                continue;
            bool& flag = Flag(b);
            flag = !flag;
            // A mode turned off by its key drops the construction it was holding.
            if (!flag && Module1::Dessin_Courant) {
                WDessin& w = *Module1::Dessin_Courant;
                if (b == Perp) {
                    w.Fl_Perpendiculaire = false;
                    w.Ref_Perp_Abs = 0;
                } else if (b == Tang) {
                    w.Fl_Tangente = false;
                }
            }
            Toggle(b).Refresh(false);
        }
        if (Module1::Palette_LittleAttir)
            Module1::Palette_LittleAttir->Update();
    }
    VK_CATCH("Attir_Palette:KeyPressed")
}

void Module1::Touche_Palette_Attir(const QString& key)
{
    if (Palette_Attir)
        Palette_Attir->KeyPressed(key);
}

// ---- Place, opacity, collapse, keys and closing

void Palettes_Attir::Retient_Place(const QWidget& palette)
{
    // The frame's place, as move() takes it.
    Module1::Left_Attir_Palette = palette.x();
    Module1::Top_Attir_Palette = palette.y();
}

void Palettes_Attir::Retient_Place_Si_Demarre(const QWidget& palette)
{
    if (Module1::Fl_App_Ready)
        Retient_Place(palette);
}

void Palettes_Attir::Montre_Drapeaux()
{
    if (Module1::Palette_Attir)
        Module1::Palette_Attir->update();
    if (Module1::Palette_LittleAttir)
        Module1::Palette_LittleAttir->Update();
}

void Attir_Palette::Event_Opening()
{
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    move(static_cast<int>(Module1::Left_Attir_Palette), static_cast<int>(Module1::Top_Attir_Palette));
}

void Attir_Palette::Event_Activated()
{
    const QRect content = geometry();
    if (!Module1::Is_On_Screen(content.x(), content.y(), content.width(), content.height()))
        Module1::Place_Sur_Ecran(*this, QPoint(4, 57));
}

void Attir_Palette::Event_Deactivated()
{
    Palettes_Attir::Retient_Place(*this);
}

void Attir_Palette::Event_Moved()
{
    Palettes_Attir::Retient_Place_Si_Demarre(*this);
}

bool Attir_Palette::Event_CancelClosing(bool appQuitting)
{
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(
        *this, appQuitting, appmenus::WindowItem::kSnap);
}

bool Attir_Palette::Event_KeyDown(const QString& key)
{
    if (WDessin* w = Module1::Dessin_Courant.get()) {
        w->KeyPressed(key);
    } else {
        KeyPressed(key);
        if (Module1::Palette_Outils)
            Module1::Palette_Outils->KeyPressed(key);
    }
    return true;
}

void Attir_Palette::Event_MouseEnter()
{
    if (!Coche_Snap() || !Module1::Fl_PaletteFocus)
        return;
    show();
    // Shown, not raised: a palette under the pointer never comes over the program's other
    // windows (Find/Replace, the layers and scripts windows).
    Module1::SetTransparency(*this, 1.0F);
    setCursor(Qt::ArrowCursor);
}

void Attir_Palette::Event_MouseExit()
{
    if (!Coche_Snap() || !Module1::Fl_PaletteFocus)
        return;
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    if (!Module1::Gbl_Data_Prefs || !Module1::Gbl_Data_Prefs->fl_auto_retractable)
        return;
    if (!Module1::Palette_LittleAttir)
        return;
    Little_Attir_Palette& little = *Module1::Palette_LittleAttir;
    Petites_Palettes::Place_Contenu(little, geometry().topLeft());
    little.Update();
    hide();
    little.show();
}
