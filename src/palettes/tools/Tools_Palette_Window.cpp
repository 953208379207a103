// The tools palette window: its making, its buttons and timer, where it opens, how it narrows
// and widens with the mouse, when it turns translucent, and how its close box only hides it.

#include "palettes/tools/Tools_Palette.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/snap/Attir_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Text.h"
#include "platform/ui/FitToText.h"
#include "platform/ui/TitleWidth.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

struct Place_Bouton {
    int left;
    int top;
    QString (*tooltip)(const QString&); // the tooltip set at creation; null for none
};

// The chamfer's and the fillet's tooltips name their gesture, which two clicks would not make:
// a press on one line, a drag, a release on the other.
QString Astuce_Raccord(const QString& kind)
{
    return Translation::dc_CoupeProlonge(QString()) + QLatin1Char(' ') + kind + vk::EndOfLine
        + Translation::dc_FilletGestureTag();
}
QString Astuce_Chanfrein(const QString&)
{
    return Astuce_Raccord(Translation::dc_With_Chamfer(QString()));
}
QString Astuce_Conge(const QString&)
{
    return Astuce_Raccord(Translation::dc_With_Fillet(QString()));
}

// Every button by tool number: its place in the grid of families (columns every 28 pixels,
// rows every 24, the two last rows one pixel lower) and its tooltip.
const std::array<Place_Bouton, Tools_Palette::Nb_Boutons> Places = { {
    { 0, 0, Translation::dc_Arrowtool }, // 0
    { 0, 24, Translation::dc_Texttool }, // 1
    { 0, 48, nullptr }, // 2
    { 0, 72, Translation::dc_Recttool }, // 3
    { 28, 48, nullptr }, // 4
    { 0, 96, Translation::dc_Ovaltool }, // 5
    { 0, 120, Translation::dc_Arctool }, // 6
    { 0, 144, Translation::dc_Polygontool }, // 7
    { 28, 241, Translation::dc_ToolOfCutting }, // 8
    { 84, 0, Translation::dc_Zoomtool }, // 9
    { 0, 168, Translation::dc_SDimensiontool }, // 10
    { 56, 48, nullptr }, // 11
    { 0, 217, Translation::dc_CutandProlong }, // 12
    { 0, 241, Translation::dc_ParallelsTool }, // 13
    { 28, 0, Translation::dc_Lassotool }, // 14
    { 56, 0, Translation::dc_Handtool }, // 15
    { 28, 24, Translation::dc_TextWLtool }, // 16
    { 84, 241, Translation::dc_ToolRotate }, // 17
    { 84, 48, nullptr }, // 18
    { 28, 72, nullptr }, // 19
    { 56, 72, nullptr }, // 20
    { 84, 72, nullptr }, // 21
    { 28, 96, Translation::dc_Circle_diameter_Tool }, // 22
    { 56, 96, Translation::dc_Circle_radius_Tool }, // 23
    { 84, 96, Translation::dc_circle_3pts_Tool }, // 24
    { 28, 120, Translation::dc_Arctool_3pts }, // 25
    { 56, 120, Translation::dc_Arctool_diameter }, // 26
    { 84, 120, Translation::dc_Arctool_ellipse }, // 27
    { 56, 144, Translation::dc_RPolygontool }, // 28
    { 84, 144, Translation::dc_Splinetool }, // 29
    { 112, 144, Translation::dc_Penciltool }, // 30
    { 28, 168, Translation::dc_MDimensiontool }, // 31
    { 56, 192, Translation::dc_ADimensiontool }, // 32
    { 28, 217, Astuce_Chanfrein }, // 33
    { 56, 217, Astuce_Conge }, // 34
    { 56, 168, Translation::dc_Mesuretool }, // 35
    { 0, 192, Translation::dc_RDimensiontool }, // 36
    { 28, 192, Translation::dc_DDimensiontool }, // 37
    { 56, 241, Translation::dc_ToolScissors }, // 38
    { 28, 144, Translation::dc_Beziertool }, // 39
    { 56, 24, Translation::dc_TextWStool }, // 40
} };

} // namespace

Tools_Palette::Bouton_Outil::Bouton_Outil(int64_t index, Tools_Palette& palette)
    : vk::Canvas(&palette, QStringLiteral("Tools_Palette:Tools()"))
    , mIndex(index)
{
    setObjectName(QStringLiteral("Tools"));
    setFocusPolicy(Qt::NoFocus);
    setTransparent(true);
    const Place_Bouton& place = Places.at(static_cast<size_t>(index));
    if (place.tooltip)
        setToolTip(place.tooltip(QString()));
    setGeometry(place.left, place.top, Largeur_Etroite, 24);
    MouseDown = [this, &palette](int64_t, int64_t) { return palette.Tools_MouseDown(*this); };
    MouseUp = [this, &palette](int64_t, int64_t) { palette.Tools_MouseUp(*this); };
    Paint = [this, &palette](vk::Graphics& g, const vk::Array<QRect>&) { palette.Tools_Paint(*this, g); };
    DoublePressed = [this, &palette](int64_t, int64_t) { palette.Tools_DoublePressed(*this); };
    Opening = [this, &palette] { palette.Tools_Opening(*this); };
}

Tools_Palette::Tools_Palette()
    : Palette_Window(QStringLiteral("Tools_Palette"), Qt::Tool)
{
    // Narrow, it is a column of buttons with no room for a title.
    vk::KeepTitleWhole(*this, Largeur_Etroite);
    Layout();
    CreateControls();
    vk::FitToText(*this);
    // Built invisible: opening it here gives it its place, opacity and width before it shows.
    Event_Opening();
}

Tools_Palette::~Tools_Palette() = default;

Palettes_Fenetre::Porte_Outils* Palettes_Fenetre::Outils()
{
    return Module1::Palette_Outils.get();
}

int Tools_Palette::FullWidth() const
{
    return vk::WidthShowingTitle(*this, Largeur_Large);
}

void Tools_Palette::Layout()
{
    setWindowTitle(Translation::dc_Tools(QString()));
    setObjectName(QStringLiteral("Tools_Palette"));
    // The palette keeps the platform's own background.
    resize(FullWidth(), Hauteur);
    setMinimumSize(Largeur_Etroite, Hauteur);
    setMaximumSize(32000, 32000);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setMouseTracking(true);
}

void Tools_Palette::CreateControls()
{
    for (int64_t i = 0; i < Nb_Boutons; ++i) {
        if (i == Outil_Texte_Ligne_Centre) {
            // The options timer: one run a tenth of a second after it starts or is reset. It
            // starts with the window, so its first run asks for the arrow's options: none.
            mTimer1 = std::make_unique<vk::Timer>(
                QStringLiteral("Tools_Palette:Timer1"), [this] { Timer1_Action(); });
            mTimer1->setPeriod(100);
            mTimer1->setRunMode(vk::Timer::Single);
        }
        mTools[static_cast<size_t>(i)] = new Bouton_Outil(i, *this);
    }
}

Tools_Palette::Bouton_Outil& Tools_Palette::Tools(int64_t index)
{
    if (index < 0 || index >= Nb_Boutons)
        throw vk::OutOfBoundsException(QStringLiteral("No tool button %1").arg(index));
    return *mTools[static_cast<size_t>(index)];
}

void Tools_Palette::Event_Opening()
{
    try {
        Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
        move(static_cast<int>(Module1::Left_Tools_Palette), static_cast<int>(Module1::Top_Tools_Palette));
        Dim_Copie = 0;
        Liste_Copie.ResizeTo(Dim_Copie);
        // The frame holder: an object of two points, both at 0 (a plain drawing object has no
        // kind of its own here; a rectangle carries exactly the two corners).
        Liste_Copie(Dim_Copie) = Nouvel_Objet_De_Type(Code_Objet::Rect).shared();
        resize(Module1::Fl_Tools_Retractable ? Largeur_Etroite : FullWidth(), height());
    }
    VK_CATCH("Tools_Palette:Open")
}

void Tools_Palette::Event_Activated()
{
    const QRect content = geometry();
    if (!Module1::Is_On_Screen(content.x(), content.y(), content.width(), content.height()))
        Module1::Place_Sur_Ecran(*this, QPoint(4, 148));
}

void Tools_Palette::Event_Moved()
{
    if (!Module1::Fl_App_Ready)
        return;
    // The frame's place, as move() takes it (the frame geometry lags while the window is framed).
    Module1::Left_Tools_Palette = pos().x();
    Module1::Top_Tools_Palette = pos().y();
}

void Tools_Palette::Event_MouseEnter()
{
    Event_MouseEnter(QCursor::pos().x());
}

void Tools_Palette::Event_MouseEnter(int64_t mouseX)
{
    try {
        if (!Module1::Fl_PaletteFocus)
            return;
        show();
        Module1::SetTransparency(*this, 1.0F);
        setCursor(Qt::ArrowCursor);
        if (mouseX - geometry().x() < Largeur_Etroite) {
            resize(FullWidth(), height());
            update();
        }
        Fl_L_doubleclick = false;
    }
    VK_CATCH("Tools_Palette:MouseMove")
}

void Tools_Palette::Event_MouseExit()
{
    if (!Module1::Fl_PaletteFocus)
        return;
    if (Module1::Fl_Tools_Retractable && width() > Largeur_Etroite) {
        resize(Largeur_Etroite, height());
        update();
    }
    Fl_L_doubleclick = false;
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->show();
}

void Tools_Palette::Event_MouseMove()
{
    try {
        setCursor(Qt::ArrowCursor);
    }
    VK_CATCH("Tools_Palette:MouseMove")
}

bool Tools_Palette::Souris_Dehors(const QPoint& mouse, const QRect& content)
{
    // The right and bottom edge lines count as inside.
    return mouse.x() < content.x() || content.x() + content.width() < mouse.x() || mouse.y() < content.y()
        || content.y() + content.height() < mouse.y();
}

void Tools_Palette::Test_Mouse()
{
    Test_Mouse(QCursor::pos());
}

void Tools_Palette::Test_Mouse(const QPoint& mouse)
{
    if (Souris_Dehors(mouse, geometry()))
        Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
}

bool Tools_Palette::Event_CancelClosing(bool appQuitting)
{
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(*this, appQuitting, appmenus::WindowItem::kTools);
}

bool Tools_Palette::Event_KeyDown(const QString& key)
{
    if (Module1::Dessin_Courant) {
        Module1::Dessin_Courant->KeyPressed(key);
    } else {
        Module1::Touche_Palette_Attir(key);
        KeyPressed(key);
    }
    return true;
}

// ---- Qt events.

void Tools_Palette::Event_MouseEnter_At(const QPointF& globalPosition)
{
    Event_MouseEnter(static_cast<int64_t>(globalPosition.x()));
}

void Tools_Palette::mouseMoveEvent(QMouseEvent*)
{
    vk::guardEvent(QStringLiteral("Tools_Palette:MouseMove"), [&] { Event_MouseMove(); });
}
