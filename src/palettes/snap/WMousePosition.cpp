// The mouse-position window: its captions and read-outs, where it opens and how its close box
// only hides it.

#include "palettes/snap/WMousePosition.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/base/Small_Palette_Events.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/FitToText.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>

namespace {

// A label of the window, 16 pixels high, in the theme's text colour, at `size` pixels in a face narrow enough that
// the captions and figures fit their places.
QLabel* Etiquette(QWidget& window, QLabel* label, const QString& name, int left, int top, int width,
    const QString& text, Qt::Alignment alignment, int size = 11)
{
    if (label == nullptr)
        label = new QLabel(&window);
    label->setObjectName(name);
    label->setGeometry(left, top, width, 16);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    label->setFont(font);
    return label;
}

} // namespace

WMousePosition::WMousePosition()
    : Palette_Window(QStringLiteral("WMousePosition"), Qt::Tool)
    , xLC(this)
    , yLC(this)
    , xMP(this)
    , yMP(this)
    , value_dx(this)
    , value_dy(this)
    , value_L(this)
    , value_A(this)
{
    setWindowTitle(Translation::dc_MousePosition());
    setObjectName(QStringLiteral("WMousePosition"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::CustomizeWindowHint);
    setFixedSize(Largeur, Hauteur);
    CreateControls();
    vk::FitToText(*this);
    // Built invisible: opening it here gives it its place and unit before it shows.
    Event_Opening();
}

WMousePosition::~WMousePosition() = default;

void WMousePosition::CreateControls()
{
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    const QString none;
    // The cursor's row, then the last click's: caption, colon, x, unit, y, unit.
    Etiquette(*this, nullptr, QStringLiteral("Label15"), 84, 21, 21, QStringLiteral("x ="), right);
    Etiquette(*this, nullptr, QStringLiteral("Label16"), 194, 21, 21, QStringLiteral("y ="), right);
    Etiquette(*this, &xMP, QStringLiteral("xMP"), 110, 21, 60, none, left);
    Etiquette(*this, &yMP, QStringLiteral("yMP"), 220, 21, 60, none, left);
    const int unitLeft[] = { 174, 284, 174, 284 };
    const int unitTop[] = { 21, 21, 1, 1 };
    for (size_t i = 0; i < mUnitLabels.size(); ++i)
        mUnitLabels[i] = Etiquette(
            *this, nullptr, QStringLiteral("unitLabel"), unitLeft[i], unitTop[i], 20, none, left, 9);
    Etiquette(
        *this, nullptr, QStringLiteral("Label1"), 5, 21, 77, Translation::dc_MousePosition(QString()), left);
    Etiquette(*this, nullptr, QStringLiteral("Label2"), 82, 21, 7, QStringLiteral(":"), left);
    Etiquette(*this, nullptr, QStringLiteral("Label3"), 84, 1, 21, QStringLiteral("x ="), right);
    Etiquette(*this, nullptr, QStringLiteral("Label4"), 194, 1, 21, QStringLiteral("y ="), right);
    Etiquette(*this, &xLC, QStringLiteral("xLC"), 110, 1, 60, none, left);
    Etiquette(*this, &yLC, QStringLiteral("yLC"), 220, 1, 60, none, left);
    Etiquette(*this, nullptr, QStringLiteral("Label9"), 5, 1, 77, Translation::dc_LastClick(QString()), left);
    Etiquette(*this, nullptr, QStringLiteral("Label10"), 82, 1, 7, QStringLiteral(":"), left);
    // The difference row, with no unit.
    Etiquette(*this, nullptr, QStringLiteral("Label11"), 2, 41, 42, QStringLiteral("=> dx ="), left);
    Etiquette(*this, &value_dx, QStringLiteral("value_dx"), 44, 41, 60, none, left);
    Etiquette(*this, nullptr, QStringLiteral("Label12"), 109, 41, 26, QStringLiteral("dy ="), left);
    Etiquette(*this, &value_dy, QStringLiteral("value_dy"), 135, 41, 60, none, left);
    Etiquette(*this, nullptr, QStringLiteral("Label13"), 200, 41, 20, QStringLiteral("L ="), left);
    Etiquette(*this, &value_L, QStringLiteral("value_L"), 220, 41, 60, none, left);
    Etiquette(*this, nullptr, QStringLiteral("Label14"), 285, 41, 20, QStringLiteral("A ="), left);
    Etiquette(*this, &value_A, QStringLiteral("value_A"), 305, 41, 40, none, left);
}

QLabel& WMousePosition::unitLabel(int64_t index)
{
    if (index < 0 || index >= static_cast<int64_t>(mUnitLabels.size()))
        throw vk::OutOfBoundsException(QStringLiteral("No unit label %1").arg(index));
    return *mUnitLabels[static_cast<size_t>(index)];
}

void WMousePosition::update_unitLabels(const QString& unitText)
{
    for (QLabel* label : mUnitLabels)
        label->setText(unitText);
}

void WMousePosition::Event_Opening()
{
    try {
        move(static_cast<int>(Module1::Left_WMousePosition), static_cast<int>(Module1::Top_WMousePosition));
        if (Module1::Dessin_Courant)
            update_unitLabels(Module1::Str_Unite(Module1::Dessin_Courant->w_Data_Prefs->unite));
    }
    VK_CATCH("MousePosition:Open")
}

void WMousePosition::Event_Activated()
{
    const QRect content = geometry();
    if (!Module1::Is_On_Screen(content.x(), content.y(), content.width(), content.height()))
        Module1::Place_Sur_Ecran(*this, QPoint(66, 297));
}

void WMousePosition::Event_Deactivated()
{
    // The frame's place, as move() takes it.
    Module1::Left_WMousePosition = pos().x();
    Module1::Top_WMousePosition = pos().y();
}

void WMousePosition::Event_Moved()
{
    // Start-up's placing is not the user's.
    if (Module1::Fl_App_Ready)
        Event_Deactivated();
}

bool WMousePosition::Event_CancelClosing(bool appQuitting)
{
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(
        *this, appQuitting, appmenus::WindowItem::kMousePosition);
}

bool WMousePosition::Event_KeyDown(const QString& key)
{
    return Petites_Palettes::Touche(key);
}

void WMousePosition::Event_MouseEnter()
{
    if (!Module1::Fl_PaletteFocus)
        return;
    show();
    // Shown, not raised: a palette under the pointer never comes over the program's other
    // windows (Find/Replace, the layers and scripts windows).
    setCursor(Qt::ArrowCursor);
}
