// The scripts palette: its window, its buttons and their pressed states, and what a click on
// them starts (see the header).

#include "palettes/scripts/ScriptTools.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Module1_Windows.h"
#include "common/ProjectPictures.h"
#include "common/translation/Translation.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "drawing/WDessin.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/FitToText.h"
#include "platform/ui/TitleWidth.h"
#include "platform/ui/Ui.h"
#include "scripting/TScript.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>

#include <cmath>

namespace {

constexpr int largeurBouton = 28;
constexpr int hauteurBouton = 24;
constexpr int hautBoutons = 30;

// One script button: a canvas that hands its paint and mouse events to the palette.
class Bouton_Script : public QWidget {
public:
    Bouton_Script(ScriptTools& palette, int64_t index)
        : QWidget(&palette)
        , mPalette(palette)
        , mIndex(index)
    {
        setObjectName(QStringLiteral("BScript(%1)").arg(index));
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(index % 2 == 1 ? largeurBouton : 0,
            hautBoutons + static_cast<int>(index / 2) * hauteurBouton, largeurBouton, hauteurBouton);
    }

protected:
    bool event(QEvent* event) override
    {
        // The script's name shows while the help tags are on, as the other controls' tags.
        if (event->type() == QEvent::ToolTip && !Module1::Fl_HelpTags) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        vk::guardEvent(
            QStringLiteral("ScripTools:BScript.Paint"), [&] { mPalette.BScript_Paint(mIndex, g); });
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        mPressed = false;
        if (event->button() != Qt::LeftButton)
            return;
        vk::guardEvent(QStringLiteral("ScripTools:BScript.MouseDown"),
            [&] { mPressed = mPalette.BScript_MouseDown(mIndex); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!mPressed || event->button() != Qt::LeftButton)
            return;
        mPressed = false;
        vk::guardEvent(
            QStringLiteral("ScripTools:BScript.MouseUp"), [&] { mPalette.BScript_MouseUp(mIndex); });
    }

private:
    ScriptTools& mPalette;
    int64_t mIndex;
    bool mPressed = false;
};

// The script of button `index`; null when the list holds none there (it was read again shorter,
// or is empty).
vk::Ref<TScript> Script_Du_Bouton(int64_t index)
{
    if (index < 0 || index > Module1::Tab_Scripts.LastIndex())
        return vk::Ref<TScript>();
    return Module1::Tab_Scripts(index);
}

// The picture file of the scripts folder called `name`; null when it is missing or no picture.
std::shared_ptr<vk::Picture> Image_Du_Dossier(const QString& name, bool& exists)
{
    const vk::FileRef file = Module1::Fichier_Dossier_Scripts(name);
    exists = file.isValid() && QFileInfo(file.NativePath()).isFile();
    if (!exists)
        return nullptr;
    return vk::Picture::Open(file.NativePath());
}

} // namespace

ScriptTools::ScriptTools()
    : Palette_Window(QStringLiteral("ScripTools"),
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ScriptTools"));
    setWindowTitle(Translation::dc_Scripts());
    // Two columns of script buttons with no room for a title: widened for it, the palette would
    // find no place beside the others on a small screen.
    vk::KeepTitleWhole(*this, Largeur);
    mPlus = new QPushButton(QStringLiteral("+"), this);
    mPlus->setObjectName(QStringLiteral("PushButton1"));
    mPlus->setGeometry(12, 3, 30, 18);
    QFont bold = mPlus->font();
    bold.setBold(true);
    bold.setPointSize(10);
    mPlus->setFont(bold);
    mPlus->setFocusPolicy(Qt::NoFocus);
    connect(mPlus, &QPushButton::clicked, this, [this] {
        vk::guardEvent(QStringLiteral("ScripTools:PushButton1.Pressed"), [this] { PushButton1_Pressed(); });
    });
    setFixedSize(Largeur, Hauteur);
    vk::FitToText(*this);
    try {
        Event_Opening();
    }
    VK_CATCH("ScripTools:Open")
}

ScriptTools::~ScriptTools() = default;

QPushButton& ScriptTools::PushButton1() const
{
    return *mPlus;
}

QWidget& ScriptTools::BScript(int64_t index) const
{
    if (index < 0 || index >= NbBScript())
        throw vk::OutOfBoundsException(QStringLiteral("BScript(%1)").arg(index));
    return *mBoutons[static_cast<size_t>(index)];
}

void ScriptTools::Event_Opening()
{
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    move(static_cast<int>(Module1::Left_ScriptTools), static_cast<int>(Module1::Top_ScriptTools));
    Pose_Boutons();
    LastButtonDown = -1;
}

void ScriptTools::Pose_Boutons()
{
    const int64_t n = std::max<int64_t>(Module1::Tab_Scripts.LastIndex(), 0);
    // One row of two buttons for each pair of scripts; the window keeps at least its first row.
    const int rows = static_cast<int>(std::floor(static_cast<double>(n) / 2.0));
    setFixedHeight(std::max(Hauteur, Hauteur + rows * hauteurBouton));
    while (NbBScript() > n + 1) {
        delete mBoutons.back();
        mBoutons.pop_back();
    }
    while (NbBScript() <= n) {
        auto* button = new Bouton_Script(*this, NbBScript());
        mBoutons.push_back(button);
        button->show();
    }
    if (LastButtonDown >= NbBScript())
        LastButtonDown = -1;
    if (PreviousButtonDown >= NbBScript())
        PreviousButtonDown = -1;
    // Buttons that show the same picture are told apart by the name their help tag gives.
    for (int64_t i = 0; i < NbBScript(); ++i) {
        const vk::Ref<TScript> s = Script_Du_Bouton(i);
        mBoutons[static_cast<size_t>(i)]->setToolTip(s ? Module1::ShownScriptName(s->NameScript) : QString());
        mBoutons[static_cast<size_t>(i)]->update();
    }
}

QString ScriptTools::Nom_2x(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + QStringLiteral("@2x");
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

void ScriptTools::BScript_Paint(int64_t index, QPainter& g)
{
    const vk::Ref<TScript> s = Script_Du_Bouton(index);
    if (!s)
        return;
    const bool down = index == LastButtonDown;
    const QString name = down ? s->NameIconDown : s->NameIconUp;
    if (name.isEmpty()) {
        const PictureRef builtIn = down ? dscriptdown() : dscriptup();
        if (builtIn)
            g.drawImage(QPoint(0, 0), builtIn->drawableImage());
        return;
    }
    bool exists = false;
    if (devicePixelRatioF() > 1) {
        if (const auto big = Image_Du_Dossier(Nom_2x(name), exists)) {
            g.drawImage(QRect(0, 0, largeurBouton, hauteurBouton), big->drawableImage());
            return;
        }
        // A high-resolution file that is no picture leaves the button blank.
        if (exists)
            return;
    }
    if (const auto picture = Image_Du_Dossier(name, exists))
        g.drawImage(QPoint(0, 0), picture->drawableImage());
}

bool ScriptTools::BScript_MouseDown(int64_t index)
{
    if (!Module1::Dessin_Courant) {
        vk::ui().beep();
        return false;
    }
    PreviousButtonDown = LastButtonDown;
    LastButtonDown = index;
    BScript(index).update();
    if (PreviousButtonDown >= 0 && PreviousButtonDown < NbBScript()) {
        BScript(PreviousButtonDown).update();
        PreviousButtonDown = -1;
    }
    return true;
}

void ScriptTools::BScript_MouseUp(int64_t index)
{
    const vk::Ref<TScript> s = Script_Du_Bouton(index);
    // A button whose script is no longer in the list starts nothing.
    if (!s) {
        vk::ui().beep();
        DrawUp_BScript();
        LastButtonDown = -1;
        PreviousButtonDown = -1;
        BScript(index).update();
        return;
    }
    if (Module1::Palette_Outils)
        Module1::Palette_Outils->DoSelectTools(
            s->Fl_TLine ? Module1::Outil_Ligne_Script : Module1::Outil_Rect_Script);
    if (Module1::Palette_ComposedLines && Module1::Palette_ComposedLines->getSelectedCL() >= 0)
        Voisins_Outils::ComposedLines_setSelectedCL(-1);
    LastButtonDown = index;
    PreviousButtonDown = index;
    BScript(index).update();
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Init_GlobalScript();
    if (Module1::Is_Option_Key()) {
        FlEditScrip = true;
        ::ScriptEdit& editor = Module1::ScriptEdit();
        static_cast<TScript&>(editor) = *s;
        editor.Show();
        editor.Affiche_Donnees();
        return;
    }
    LFlRunImmediatly = s->FlRunImmediatly;
    s->ExecuteScript();
}

void ScriptTools::PushButton1_Pressed()
{
    FlEditScrip = true;
    Module1::ScriptEdit().Show();
}

void ScriptTools::DrawUp_BScript()
{
    if (LastButtonDown >= 0 && LastButtonDown < NbBScript() && PreviousButtonDown >= 0) {
        PreviousButtonDown = LastButtonDown;
        LastButtonDown = -1;
        BScript(PreviousButtonDown).update();
    }
    PreviousButtonDown = -1;
}

bool ScriptTools::Event_KeyDown(const QString& key)
{
    Petites_Palettes::Touche(key);
    return false;
}

bool ScriptTools::Event_CancelClosing(bool appQuitting)
{
    Module1::Left_ScriptTools = pos().x();
    Module1::Top_ScriptTools = pos().y();
    // The palette stays, hidden, with its buttons: the Scripts item shows it again.
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(*this, appQuitting, appmenus::WindowItem::kScripts);
}

void ScriptTools::Event_Activated()
{
    if (!Module1::Is_On_Screen(x(), y(), width(), height()))
        move(4, 408);
}

void ScriptTools::Event_MouseEnter()
{
    if (!Module1::Fl_PaletteFocus)
        return;
    show();
    // Shown, not raised: a palette under the pointer never comes over the program's other
    // windows (Find/Replace, the layers and scripts windows).
    Module1::SetTransparency(*this, 1);
}

void ScriptTools::Event_MouseExit()
{
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
}

void ScriptTools::Event_Moved()
{
    if (Module1::Fl_App_Ready) {
        Module1::Left_ScriptTools = pos().x();
        Module1::Top_ScriptTools = pos().y();
    }
}

namespace Voisins_Outils {

bool ScriptTools_Visible()
{
    return Module1::Palette_ScriptTools && Module1::Palette_ScriptTools->isVisible();
}

void ScriptTools_DrawUp_BScript()
{
    if (Module1::Palette_ScriptTools)
        Module1::Palette_ScriptTools->DrawUp_BScript();
}

} // namespace Voisins_Outils
