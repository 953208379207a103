// The composed-line styles palette's window: its buttons and first row, its timers, where it
// opens and how it records its moves, its close rule, and its folding to the strip of buttons.

#include "palettes/composed/Composed_Lines.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "model/composed/Objet_ComposedLine.h"
#include "palettes/base/Small_Palette_Events.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/FitToText.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>

namespace {

QAction* Item()
{
    return appmenus::FindWindowItem(appmenus::WindowItem::kComposedLines);
}

bool Item_Coche()
{
    QAction* item = Item();
    return item != nullptr && item->isChecked();
}

QPushButton* Bouton(QWidget& window, const QString& name, int left, const QString& text, bool enabled)
{
    auto* button = new QPushButton(text, &window);
    button->setObjectName(name);
    button->setGeometry(left, 12, 80, 20);
    button->setEnabled(enabled);
    return button;
}

} // namespace

Composed_Lines::Composed_Lines()
    : Palette_Window(QStringLiteral("Composed_Lines"), Qt::Tool)
{
    setObjectName(QStringLiteral("Composed_Lines"));
    setWindowTitle(Translation::dc_ComposedLines());
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    resize(Largeur, Hauteur);
    setMinimumSize(304, Hauteur);
    setMaximumSize(600, 32000);
    mButton1 = Bouton(*this, QStringLiteral("Button1"), 20, QStringLiteral("+"), true);
    mButton3 = Bouton(*this, QStringLiteral("Button3"), 112, Translation::dc_Delete(), false);
    mButton2 = Bouton(*this, QStringLiteral("Button2"), 204, Translation::dc_Edit(), false);
    setTabOrder(mButton1, mButton2);
    setTabOrder(mButton2, mButton3);
    QObject::connect(mButton1, &QPushButton::clicked, this,
        [this] { vk::guardEvent(QStringLiteral("Composed_Lines:Button1"), [this] { Button1_Pressed(); }); });
    QObject::connect(mButton2, &QPushButton::clicked, this,
        [this] { vk::guardEvent(QStringLiteral("Composed_Lines:Button2"), [this] { Button2_Pressed(); }); });
    QObject::connect(mButton3, &QPushButton::clicked, this,
        [this] { vk::guardEvent(QStringLiteral("Composed_Lines:Button3"), [this] { Button3_Pressed(); }); });
    Nouvelle_Ligne(0);

    // The viewer opens once the model drawing that armed the timer has finished closing.
    Timer1.setSingleShot(true);
    Timer1.setInterval(50);
    QObject::connect(&Timer1, &QTimer::timeout, this,
        [this] { vk::guardEvent(QStringLiteral("Composed_Lines:Timer1"), [this] { Affich_DialEdit(); }); });
    // Running from the palette's making: with the preference on it folds a second after start-up.
    TimerMinimize.setSingleShot(true);
    TimerMinimize.setInterval(1000);
    QObject::connect(&TimerMinimize, &QTimer::timeout, this, [this] {
        vk::guardEvent(QStringLiteral("Composed_Lines:TimerMinimize"), [this] { TimerMinimize_Action(); });
    });
    TimerMinimize.start();
    vk::FitToText(*this);
    Event_Opening();
}

Composed_Lines::~Composed_Lines() = default;

vk::Canvas& Composed_Lines::Nouvelle_Ligne(int64_t index)
{
    auto* row = new vk::Canvas(this, QStringLiteral("Composed_Lines:CLCanvas"));
    row->setObjectName(QStringLiteral("CLCanvas"));
    row->setProperty("index", static_cast<qlonglong>(index));
    row->setGeometry(2, 46, width() - 4, 40);
    row->setFocusPolicy(Qt::NoFocus);
    row->Paint = [this, index](vk::Graphics& g, const vk::Array<QRect>&) { CLCanvas_Paint(index, g); };
    row->MouseDown = [this, index](int64_t, int64_t) { return CLCanvas_MouseDown(index); };
    row->show();
    mLignes.push_back(row);
    return *row;
}

vk::Canvas& Composed_Lines::CLCanvas(int64_t index) const
{
    if (index < 0 || index >= static_cast<int64_t>(mLignes.size()))
        throw vk::OutOfBoundsException(QStringLiteral("The styles palette has no row %1").arg(index));
    return *mLignes[static_cast<size_t>(index)];
}

void Composed_Lines::Hauteur_Fixe(int height)
{
    const QRect before = frameGeometry();
    const int was = this->height();
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(width(), height);
    // Grown by rows on screen, it keeps off the palettes and the drawings beside it.
    if (this->height() > was)
        vk::PlaceGrown(*this, before);
}

// ---- Buttons and timers.

void Composed_Lines::Button1_Pressed()
{
    EditAddCL(nbCLCanvas);
}

void Composed_Lines::Button2_Pressed()
{
    Affich_DialEdit();
}

void Composed_Lines::Button3_Pressed()
{
    if (selectedCL < 0 || selectedCL > Module1::Tab_ComposedLines.LastIndex())
        return;
    Module1::Tab_ComposedLines.Remove(selectedCL);
    setSelectedCL(-1);
    Update();
}

void Composed_Lines::TimerMinimize_Action()
{
    if (!Module1::Gbl_Data_Prefs || !Module1::Gbl_Data_Prefs->fl_auto_retractable)
        return;
    // The height limits bind the user's resizing only: the fold lowers them first.
    setMinimumHeight(Hauteur_Repliee);
    resize(width(), Hauteur_Repliee);
}

bool Composed_Lines::Item_Menu_Coche()
{
    const QAction* item = Item();
    return item == nullptr || item->isChecked();
}

// ---- Window events.

void Composed_Lines::Event_Opening()
{
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    move(static_cast<int>(Module1::Left_Composed_Lines), static_cast<int>(Module1::Top_Composed_Lines));
    Update();
}

void Composed_Lines::Event_Moved()
{
    // Start-up's placing and the parking while a model drawing is open are not the user's.
    if (!Module1::Fl_App_Ready || mParquee)
        return;
    Module1::Left_Composed_Lines = pos().x();
    Module1::Top_Composed_Lines = pos().y();
}

bool Composed_Lines::Event_CancelClosing(bool appQuitting)
{
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(
        *this, appQuitting, appmenus::WindowItem::kComposedLines);
}

void Composed_Lines::Event_MouseEnter()
{
    if (!Item_Coche() || !Module1::Fl_PaletteFocus)
        return;
    // A fold still pending, from the pointer's last exit or from the palette's making, is
    // called off: the palette never folds under the pointer.
    TimerMinimize.stop();
    const int full = maximumHeight();
    resize(width(), full);
    setMinimumHeight(full);
}

void Composed_Lines::Event_MouseExit()
{
    if (!Item_Coche() || !Module1::Fl_PaletteFocus || fl_DialEditVisible)
        return;
    TimerMinimize.setSingleShot(true);
    TimerMinimize.setInterval(static_cast<int>(Module1::Gbl_Minimize_Delay));
    TimerMinimize.start();
}

bool Composed_Lines::Event_KeyDown(const QString& key)
{
    return Petites_Palettes::Touche(key);
}

// ---- Qt events.

void Composed_Lines::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    for (vk::Canvas* row : mLignes)
        row->resize(width() - 4, row->height());
    update();
}

namespace Voisins_Outils {

void ComposedLines_setSelectedCL(int64_t style)
{
    if (Module1::Palette_ComposedLines)
        Module1::Palette_ComposedLines->setSelectedCL(style);
}

} // namespace Voisins_Outils
