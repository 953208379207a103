// The application object itself, its connection to the Qt application, and start-up.

#include "app/Vorkanda.h"

#include "app/application/ApplicationServices.h"
#include "app/application/RecoverySlicer.h"
#include "app/application/RecoveryWriter.h"
#include "app/application/Vorkanda_PaletteMaking.h"
#include "app/preferences/Module1_OpenRecent.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Fonts.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/ProjectPictures.h"
#include "common/translation/Translation.h"
#include "dialogs/document/WAbout.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/menus/ContextMenu_ToolItems.h"
#include "model/styles/TArrow.h"
#include "palettes/base/PaletteShowing.h"
#include "palettes/composed/Composed_Lines.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/UserFolders.h"
#include "scripting/Command_Line.h"
#include "scripting/TScript.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QFileOpenEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>

namespace {

Vorkanda* gApplication = nullptr;

// The frame window: closing it is the request to quit.
class Vorkanda_Frame : public QMainWindow {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        bool ends = false;
        vk::guardEvent(QStringLiteral("App1:CancelClosing"), [&] { ends = App().Demande_Quitter(); });
        if (ends)
            event->accept();
        else
            event->ignore();
    }
};

// The program's icon at both resolutions.
QIcon Icone_Programme()
{
    QIcon icon;
    if (const ImageSetRef pictures = iconsVRKD()) {
        icon.addPixmap(pictures->normal);
        icon.addPixmap(pictures->doubled);
    }
    return icon;
}

} // namespace

Vorkanda& App()
{
    if (gApplication == nullptr)
        throw vk::NilObjectException(QStringLiteral("The application object does not exist"));
    return *gApplication;
}

Vorkanda::Vorkanda()
    : Menus(std::make_unique<Vorkanda_MenuBar>())
{
    gApplication = this;
    mServicesBelow = std::make_unique<ApplicationServices>(*this);
    Services_Par_Defaut();
    // Any change of the system clipboard lets its picture be imported again.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { Fl_PressePapiers_Change = true; });
}

Vorkanda::~Vorkanda()
{
    if (gApplication == this)
        gApplication = nullptr;
    mServicesBelow.reset();
    // The palettes' own globals delete them: the frame lets them go first.
    for (QWidget* palette : Module1::Palettes_En_Ordre()) {
        if (palette != nullptr && MDI_Frame && palette->parentWidget() == MDI_Frame)
            palette->setParent(nullptr, palette->windowFlags());
    }
    delete MDI_Frame.data();
}

void Vorkanda::Install(QApplication& application)
{
    // The program's own icon on every window that has none of its own.
    application.setWindowIcon(Icone_Programme());
    auto* frame = new Vorkanda_Frame;
    frame->setWindowTitle(QStringLiteral("Vorkanda"));
    MDI_Area = new QMdiArea(frame);
    frame->setCentralWidget(MDI_Area);
    frame->setMenuBar(Menus->Bar);
    // The frame takes the main screen's free area, whatever the screen's size and scale.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame->setGeometry(screen->availableGeometry());
    MDI_Frame = frame;
    Module1::KeepDrawingsInside(*MDI_Area);

    application.installEventFilter(this);
    connect(
        &application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                vk::guardEvent(QStringLiteral("App1:Activate"), [this] { Event_Activated(); });
            else if (state == Qt::ApplicationInactive)
                vk::guardEvent(QStringLiteral("App1:Deactivate"), [this] { Event_Deactivated(); });
        });
    // The session manager's end of the session, whose quit follows with no one to answer it: it
    // asks for the data, or for the program's state alone (a save of the local kind, as xsm's
    // answer to SIGTERM), or both.
    connect(&application, &QGuiApplication::commitDataRequest, this,
        [this] { vk::guardEvent(QStringLiteral("App1:CommitData"), [this] { Event_SessionEnds(); }); });
    connect(&application, &QGuiApplication::saveStateRequest, this,
        [this] { vk::guardEvent(QStringLiteral("App1:SaveState"), [this] { Event_SessionEnds(); }); });
    connect(&application, &QCoreApplication::aboutToQuit, this,
        [this] { vk::guardEvent(QStringLiteral("App1:Close"), [this] { Event_Closing(); }); });
    connect(Menus->FileQuit, &QAction::triggered, this, [this] {
        vk::guardEvent(QStringLiteral("App1:CancelClosing"), [this] {
            if (MDI_Frame)
                MDI_Frame->close();
        });
    });
}

// The menu bar hands every chosen item to the front drawing's handler of its name or, if it has
// none, to the handler registered here (names matched with the case of the letters ignored). A
// check mark is the handler's to set: the bar undoes Qt's own flip before the handler runs.
void Vorkanda::AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    mMenuHandlers.insert(itemName.toCaseFolded(), std::move(handler));
    mMenuHandlersStamp = ++sMenuHandlersStamps;
}

bool Vorkanda::HasMenuHandler(const QString& itemName) const
{
    return mMenuHandlers.contains(itemName.toCaseFolded());
}

bool Vorkanda::Menu_Choisi(const QString& itemName)
{
    const auto found = mMenuHandlers.constFind(itemName.toCaseFolded());
    return found != mMenuHandlers.cend() && (*found)();
}

bool Vorkanda::eventFilter(QObject* watched, QEvent* event)
{
    // Someone is there: a session end asked for is over, cancelled or never meant (a save of the
    // session that goes on).
    if (mSessionEnding && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        mSessionEnding = false;
    // The session manager's quit after its request for the data ends the run as a signal does,
    // before any window is asked to close: one that stays (a palette, the splash) would hold it up.
    if (watched == qApp && event->type() == QEvent::Quit && mSessionEnding && !mFinSansReponse) {
        vk::guardEvent(QStringLiteral("App1:SessionEnds"), [this] {
            EndWithNoOneToAnswer();
            QCoreApplication::exit(0);
        });
        return true;
    }
    // A file handed over by the desktop while the program runs.
    if (watched == qApp && event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        vk::guardEvent(
            QStringLiteral("App1:OpenDocument"), [this, &path] { Event_DocumentOpened(vk::FileRef(path)); });
        return true;
    }
    // Every window the program opens comes on screen wholly inside the screen, wherever it was
    // asked to open, and above the window it was opened from.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto* window = qobject_cast<QWidget*>(watched); window != nullptr && window->isWindow())
            vk::guardEvent(QStringLiteral("App1:WindowShown"), [this, window] {
                Module1::Garde_Dans_Ecran(*window);
                if (MDI_Frame)
                    Module1::Garde_Au_Dessus(*window, *MDI_Frame);
            });
    }
    return QObject::eventFilter(watched, event);
}

void Vorkanda::Start(const QStringList& files)
{
    {
        // The palettes come on screen once the first drawing has given them their values.
        const Module1::Demarrage_Palettes demarrage;
        Event_Opening();
        if (files.isEmpty()) {
            Event_DocumentCreated();
        } else {
            for (const QString& path : files)
                Event_DocumentOpened(vk::FileRef(path));
        }
        Propose_Copies_Recuperation();
        WatchRecoveryCopies();
        // From here on, what the user changes of the settings is written as it changes.
        Suit_Reglages();
    }
    // The command line left open, shown before there was a drawing, stands beside the drawings
    // and the palettes now on screen.
    if (::Command_Line::Existe() && ::Command_Line::Instance().isVisible())
        ::Command_Line::Instance().PlaceBesideTheDrawings();
}

void Vorkanda::Event_Opening()
{
    try {
        if (MDI_Frame)
            MDI_Frame->showMaximized();
        vk::SetMenuShortcut(Menus->AlignLeft, QStringLiteral("Shift-Left"));
        vk::SetMenuShortcut(Menus->AlignRight, QStringLiteral("Shift-Right"));
        vk::SetMenuShortcut(Menus->AlignTop, QStringLiteral("Shift-Up"));
        vk::SetMenuShortcut(Menus->AlignBottom, QStringLiteral("Shift-Down"));
        Module1::Load_Scripts();
        Init_Prog();
        // The version request, the gate and the hand-off folders come after the splash.
        Service.Demande_Version(URL_Page_Version);
        Module1::Fl_App_Ready = true;
        Do_OpenKX();
        Textes_Outils();
    }
    VK_CATCH("App1:Open")
}

void Vorkanda::Init_Prog()
{
    try {
        Module1::Init_Liste_Fonts();
        Remplit_TextStyle();
        Module1::Couleur_Noir = vk::Color::RGB(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color::RGB(255, 255, 255);
        Module1::Couleur_Gris = vk::Color::RGB(127, 127, 127);
        Module1::Couleur_GrisClair = vk::Color::RGB(187, 187, 187);
        Module1::Couleur_GrisFonce = vk::Color::RGB(87, 87, 87);
        Module1::Fl_Affiche_Attributs = false;
        Module1::Points_Par_Metre = 2834.6456692913384;
        Module1::Cree_Reglages_Par_Defaut();
        Module1::PTTA_Fleche = vk::Ref<TArrow>::make();
        Module1::TextFontPTTA = QStringLiteral("System");
        Module1::SetPalStandart();
        Init_Defaut();
        Lit_Preferences();
        Module1::Charge_OpenRecent();
        Charge_CompositeLines();

        // The splash is modal: the rest of start-up waits until its timer has closed it.
        Montre_Splash();

        Cherche_Convertisseur();

        // The composed-line palette comes last, once the styles are read: shown as its
        // Window-menu item says.
        Module1::Cree_Palette_ComposedLines(*this);
        Module1::Montre_Palette(*Module1::Palette_ComposedLines, Menus->WindowsComposedLines->isChecked());
        Module1::Decoche_Palettes_Absentes(*this);
        // Every palette is made: they take their places, beside the drawing at a first start.
        Module1::Range_Palettes(*this);
    }
    VK_CATCH("App1:Init_Prog")
}

void Vorkanda::Montre_Splash()
{
    // The splash waits for its timer, or for a key or a click: Qt's own modal loop, whatever
    // answers the program's questions. Its end hides the window; the timer closes it.
    ::WAbout& about = ::WAbout::Instance();
    about.Timer1.setPeriod(Duree_Splash);
    about.Timer1.setRunMode(vk::Timer::Single);
    about.exec();
}

void Vorkanda::Remplit_TextStyle()
{
    const QString styles[] = { Translation::dc_Plain(), Translation::dc_Bold(), Translation::dc_Italic(),
        Translation::dc_Underline() };
    for (int64_t i = 0; i < 4; ++i) {
        auto* entry = new FontStyle(styles[i], Menus->TextStyle);
        entry->mIndex = i;
        Menus->TextStyle->addAction(entry);
    }
    Menus->TextStyle->addSeparator();
    const QString positions[] = { Translation::dc_Left(), Translation::dc_Center(), Translation::dc_Right() };
    for (int64_t i = 0; i < 3; ++i) {
        auto* entry = new FontPos(positions[i], Menus->TextStyle);
        entry->mIndex = i;
        Menus->TextStyle->addAction(entry);
    }
}

void Vorkanda::Textes_Outils()
{
    // Joined as the canvas's right-click menu joins them, so that both menus read the same.
    using ContextMenu_Outils::Texte_Variante;
    const QString twoTips = Translation::dc_2_tips();
    const QString centreTip = Translation::dc_center_tip();
    Menus->Line_free_2E->setText(Texte_Variante(Translation::dc_FreeLine(), twoTips));
    Menus->Line_free_CE->setText(Texte_Variante(Translation::dc_FreeLine(), centreTip));
    Menus->Line_C_2E->setText(Texte_Variante(Translation::dc_ConstrainLine(), twoTips));
    Menus->Line_C_CE->setText(Texte_Variante(Translation::dc_ConstrainLine(), centreTip));
    Menus->Rect_2E->setText(Texte_Variante(Translation::dc_Rect(), twoTips));
    Menus->Rect_CE->setText(Texte_Variante(Translation::dc_Rect(), centreTip));
    Menus->Rect_R_2E->setText(Texte_Variante(Translation::dc_RRect(), twoTips));
    Menus->Rect_R_CE->setText(Texte_Variante(Translation::dc_RRect(), centreTip));
    Menus->Oval_2E->setText(Texte_Variante(Translation::dc_Oval(), twoTips));
}

vk::FileRef Vorkanda::DXF_Converter() const
{
    if (!Chemin_Convertisseur.isEmpty()) {
        const vk::FileRef chosen(Chemin_Convertisseur);
        return chosen.Exists() && !chosen.IsFolder() ? chosen : vk::FileRef();
    }
    for (const QString& name : { QStringLiteral("VRKDtoDWG"), QStringLiteral("VRKDtoDWG.exe") }) {
        const vk::FileRef candidate = vk::helperProgram(name);
        if (candidate.isValid())
            return candidate;
    }
    return vk::FileRef();
}

bool Vorkanda::Cherche_Convertisseur()
{
    Module1::Fl_DWG_Converter = DXF_Converter().isValid();
    if (!Module1::Fl_DWG_Converter) {
        if (Menus->SaveasDWGfile)
            Menus->FileSaveas->removeAction(Menus->SaveasDWGfile);
        if (Menus->FileConvert)
            Menus->MenuFile->removeAction(Menus->FileConvert);
    }
    return Module1::Fl_DWG_Converter;
}
