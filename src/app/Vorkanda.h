#pragma once

// The application object: the one Vorkanda of the run, made by the start-up sequence
// (StartUp.h) over the Qt application (vk::Application) and reached everywhere through App().
//
// It turns Qt's application events into the program's own (opening, activation and
// deactivation, a new or an opened document, the request to quit and the closing), carries
// the application's menu commands and a few methods on application-wide state, and owns the
// frame window that holds the drawing windows. All other application-wide state lives in the
// Module1 globals.
//
// Start-up order (Event_Opening): frame maximised, alignment shortcuts, scripts, Init_Prog
// (fonts, Text-menu styles, colour constants, settings records, arrow, palette of colours,
// resource tables, preferences and palettes, recent files, composed lines, the modal splash,
// the converter program, the composed-line palette); then the version request, Fl_App_Ready,
// the hand-off folders and the tool-item texts. The first drawing comes after all of that
// (Event_DocumentCreated or Event_DocumentOpened). Activation does nothing while
// Fl_App_Ready is clear.
//
// Error reports of the object carry tags "App1:" and the event or method.

#include "app/application/Vorkanda_PaletteMaking.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/VorkandaVersion.h"
#include "platform/base/Ref.h"
#include "platform/files/FileRef.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ApplicationServices;
class RecoverySlicer;
class RecoveryWriter;
class QApplication;
class QMainWindow;
class QMdiArea;
class WDessin;
namespace vk {
class Picture;
}

// The latest-version check: one request per start for the version page, whose first line holds
// the latest version as a decimal number. Versions are compared in hundredths (× 100, rounded).
// Network failures, time-outs and odd replies show nothing; the reply is read in memory.
class FileDownloader : public QObject {
    Q_OBJECT
public:
    // The transfer time-out of the request, seconds.
    static constexpr int Delai_Secondes = 60;

    explicit FileDownloader(QObject* parent = nullptr);

    // Sends the request and returns at once; the object deletes itself when the transfer has
    // ended. An empty address sends nothing (and the object goes at once).
    void Send(const QString& method, const QString& url, int timeoutSeconds);

    // The reply body has arrived: tells the user when the page names a newer version than
    // `ownVersion`. The address and the HTTP status are not looked at.
    static void Event_FileReceived(
        const QString& url, int64_t httpStatus, const QByteArray& body, const QString& ownVersion);

    // The first line of a reply (up to CR LF, LF or CR), its leading number × 100 rounded;
    // 0 when it does not start with a number.
    static int64_t Version_Centiemes(const QString& text);
    static QString Premiere_Ligne(const QByteArray& body);
};

class Vorkanda : public QObject {
    Q_OBJECT
public:
    // The program's own version, as the application's version data gives it.
    static inline const QString Version_Texte = QStringLiteral(VK_VERSION_TEXT);

    Vorkanda();
    ~Vorkanda() override;
    Vorkanda(const Vorkanda&) = delete;
    Vorkanda& operator=(const Vorkanda&) = delete;

    // Connects the object to the Qt application: activation state, files handed over by the
    // desktop, the quit request of the frame and the end of the run. main() calls it once.
    void Install(QApplication& application);

    // Runs the opening event, then the first document event: one Event_DocumentOpened per file
    // given on the command line, or Event_DocumentCreated when none was given.
    void Start(const QStringList& files);

    // ---- Application events ----------------------------------------------------------------

    void Event_Activated();
    void Event_Closing();
    void Event_Deactivated();
    void Event_MenuBarSelected();
    void Event_DocumentCreated();
    void Event_Opening();
    void Event_DocumentOpened(const vk::FileRef& file);
    // Marks that the program is quitting; returns true to refuse the quit (never).
    bool Event_CancelClosing();
    // The desktop's session manager ends the session (a logout, a shutdown: its request to commit
    // the data): every modified drawing is written as a recovery copy, and the end that follows
    // is one that no one answers, as the signals' (EndWithNoOneToAnswer), with neither the
    // drawings' questions nor a box. The user's next press of a key or a button (a logout
    // cancelled, the session going on) makes the next quit one the user answers again.
    void Event_SessionEnds();

    // The quit request (the frame's close box, File > Quit, the session ending): raises
    // Event_CancelClosing, then asks every drawing window, the front one first and then those
    // behind it from the nearest (DrawingsFrontFirst); when one refuses, the quit is
    // cancelled and Fl_Quitting cleared, so that the windows' own events work again. Returns
    // whether the run ends (the drawing windows are then closed and the event loop quits).
    // Asked again while the quit it agreed to is closing the windows (the frame's close, when the
    // quit came from closing the last drawing), it ends the run without asking anew; at the end
    // of a session that the session manager asked for (Event_SessionEnds), without asking at all.
    bool Demande_Quitter();
    // Every drawing window: the front drawing, then the frame's from the top of its stack down,
    // then those of windows of their own.
    QList<WDessin*> DrawingsFrontFirst() const;

    // ---- Start-up ---------------------------------------------------------------------------

    // The application's version data, as Create_App sets it. Only the short version is read
    // back: by the about window and by the version check.
    struct Version_Data {
        int64_t Major = VK_VERSION_MAJOR;
        int64_t Minor = VK_VERSION_MINOR;
        int64_t Bug = VK_VERSION_PATCH;
        int64_t NonRelease = 0;
        int64_t Stage = 3; // final release
        QString Short = Version_Texte;
        QString PackageInfo = Version_Texte;
        QString Long = QStringLiteral("Vorkanda " VK_VERSION_TEXT ", two-dimensional technical drawing");
    };
    Version_Data Version;

    // The application's menu handlers, by item name: registering one looks up no item. When a
    // named item of the menu bar is chosen, the handler registered under its name runs; a name
    // without an item is never called, an item without a handler does nothing here.
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    // Runs the handler of `itemName`; false when none is registered or it did not handle it.
    bool Menu_Choisi(const QString& itemName);
    // Whether a handler is registered under that item name.
    bool HasMenuHandler(const QString& itemName) const;
    // Moves on at every handler registered, and differs between application objects: what was
    // asked of HasMenuHandler holds while it stays.
    uint64_t MenuHandlersStamp() const { return mMenuHandlersStamp; }

    void Init_Prog();
    // Looks for the converter program (DXF_Converter); without it the DWG save and
    // folder conversion entries are removed. Gives Fl_DWG_Converter.
    bool Cherche_Convertisseur();
    // The converter program: the file Chemin_Convertisseur names when it is set, else the one
    // beside the executable ("VRKDtoDWG", else "VRKDtoDWG.exe"); nil when there is none.
    vk::FileRef DXF_Converter() const;
    // Sets the texts of the nine tool items from the localised shape and variant texts.
    void Textes_Outils();
    // Appends the eight entries of the Text menu's style submenu.
    void Remplit_TextStyle();
    // Shows the about window as a splash and returns once its timer has closed it, or a key or a
    // click has hidden it (its timer then closes it later).
    void Montre_Splash();

    // ---- Document events and the hand-off folders -------------------------------------------

    void Do_OpenKX();
    // The two hand-off folders in the order they are read; an entry is nil when its location
    // does not exist or is no folder.
    vk::FileRef Dossier_KX_Systeme() const;
    vk::FileRef Dossier_KX_Utilisateur() const;
    // Opens every entry of `folder` (last first), then removes exactly those entries.
    void Ouvre_Et_Supprime(const vk::FileRef& folder);

    // ---- Activation: clipboard and palettes -------------------------------------------------

    enum class Genre_Texte { Aucun, Dessin, DXF };
    // Drawing text (first line "VRKD") or DXF text (sixth line "$ACADVER"), letter case
    // ignored, whole lines compared; lines end at CR LF, LF or a lone CR. Read from the text's
    // first 64 Ki characters alone: a line that goes on past them matches nothing.
    static Genre_Texte Genre_Texte_PressePapiers(const QString& text);
    // Looks at the system clipboard when it changed since the last look: a vector picture goes
    // into the internal object clipboard, drawing or DXF text is offered as a new drawing.
    void Importe_PressePapiers();
    void Importe_Image(const std::shared_ptr<vk::Picture>& picture);
    void Importe_Texte(const QString& text, Genre_Texte genre);
    void Affiche_Palettes();

    // ---- Resource tables, preferences and settings files (their own subsystems) -------------

    void Ecrit_Preferences();
    // The preferences file, the recent-files list and the composed-line styles (one file each)
    // as their writers write them.
    QByteArray Texte_Preferences() const;
    QByteArray Texte_OpenRecent() const;
    QList<QByteArray> Textes_CompositeLines() const;
    // Writes each of the three that changed since it was last written or read: called from the
    // event loop after the user's input, so that what the user changed is on disk however the
    // program ends.
    void Ecrit_Reglages_Changes();
    // The session ends the program (SIGTERM, at a logout or a shutdown): every modified drawing
    // is written as a recovery copy (Ecrit_Copies_Recuperation), the drawings still open go into
    // the recent-files list as their closing puts them, and the program ends as a quit ends, its
    // closing writing the settings, without the questions no one is left to answer.
    void Fin_De_Session();
    // The end under way has no one to answer it: the modified drawings are written as recovery
    // copies (Ecrit_Copies_Recuperation), which stay, the settings not
    // written are told without a box (TellNotWritten), the drawings still open go into the
    // recent-files list as their closing puts them, and the quit asks nothing.
    void EndWithNoOneToAnswer();
    // Writes every drawing with unsaved changes, and a script being typed, as a copy of its own in
    // the recovery folder (Dossier_Recuperation), never over its file; the drawings stay as they
    // were. For an end of the program that no one is there to answer: returns once the copies
    // are written, or told as not written.
    void Ecrit_Copies_Recuperation();
    // At a start, the copies an earlier run left are offered: opened (each an untitled drawing
    // with unsaved changes, named after the drawing it was, or the script in the script editor),
    // thrown away, or kept for a later start; a copy opened stays until its drawing is saved or
    // closed without saving. What an earlier run could not keep where it belongs is told.
    void Propose_Copies_Recuperation();
    // Takes away the recovery copies of this run, unless it is ending with no one to answer.
    void Oublie_Copies_Recuperation();
    // The recovery folder, "Vorkanda Recovery" beside the data folder.
    static vk::FileRef Dossier_Recuperation();
    // Where the copies go when the recovery folder takes none: a folder of the user's own in the
    // temporary folder.
    static QString TemporaryRecoveryFolder();
    // Refreshes the recovery copy of every modified drawing, front or behind, and of a script
    // being typed, from the main thread's snapshot of each, written on the copies' own thread.
    // `whole` takes in a text being typed (ending its editing) and the drawings under a tool
    // action; without it, those keep their last copy. The periodic save's moments and a quiet
    // spell of the user's (kRecoveryQuietSpellMs) call it.
    void RefreshRecoveryCopies(bool whole);
    // The copies of drawings saved or closed since, and of a script saved or put away, go.
    void ForgetSettledCopies();
    // The copies of large drawings under way, or waiting their turn, are dropped: the copy of
    // each in place stays as it was until the next refresh.
    void DropCopiesUnderWay();
    // Returns once every copy handed to the copies' thread is written.
    void WaitForRecoveryCopies();
    static constexpr int64_t kRecoveryQuietSpellMs = 3000;
    void Init_Defaut();
    // Reads the preferences file (Lit_Fichier_Preferences), then runs the steps after it
    // (Apres_Preferences).
    void Lit_Preferences();
    void Lit_Fichier_Preferences();
    void Save_OpenRecent();
    void Update_MenuTextSize();
    void Save_CompositeLines();
    void Charge_CompositeLines();
    // Tells the user that a settings file or folder of the program (`what`, in the words the user
    // reads: "The list of recent files") could not be written, and why: once in the program's run
    // for each, however often its writing fails afterwards.
    void Dit_Reglages_Non_Ecrits(const QString& what, const QString& reason);
    // Writes the preferences, the recent files and the composed-line styles as the program ends;
    // those that cannot be written are told in one box for each cause (a full disk, a folder that
    // cannot be written), not one for each; at an end that no one answers, with no box
    // (TellNotWritten).
    void WriteSettingsAtClosing();
    // Tells that the settings `whats` could not be written, for `reasons`: in a box; at an end
    // that no one answers, on the error output and in this run's note for the next start, which
    // tells it (Propose_Copies_Recuperation).
    void TellNotWritten(const QStringList& whats, const QStringList& reasons);
    // What could not be written at an end that no one answers (`what`, and why), kept in this
    // run's recovery note for the next start to tell.
    void TellAtNextStart(const QString& what, const QString& why);

    // ---- Application menu commands: bodies in Vorkanda_*Commands*.cpp -----------------------
    // Each handler returns true: the command was handled.

    bool _WindowsTools_Action();
    bool _WindowsText_Action();
    bool _WindowsMouseposition_Action();
    bool _WindowsLibrary_Action();
    bool _WindowsLayers_Action();
    bool _WindowsEdit_Action();
    bool _WindowScript_Action();
    bool _WindowsCommandLine_Action();
    bool _WindowsAttirances_Action();
    bool _WindowAttribut_Action();
    bool _WindowsComposedLines_Action();
    bool _FileOpen_Action();
    bool _FileNew_Action();
    bool _FileConvert_Action();
    bool _EditTextures_Action();
    bool _EditTextSizes_Action();
    bool _EditSelectSpecial_Action();
    bool _EditPref_Action();
    bool _EditLinesthickness_Action();
    bool _EditHatch_Action();
    bool _EditDottedlines_Action();
    bool _EditArrow_Action();
    bool _CNewPlan_Action();
    bool _CNewCahier_Action();
    bool _AppleAbout_Action();
    bool _EditFontMenu_Action();
    bool _FileAnnotadePDF_Action();
    bool _FileExtractDF_Action();

    void DoConvert_Files();
    void DoEditArrow();
    void DoEditConstrainAngles();
    void DoEditDottedLines();
    void DoEditHatch();
    void DoEditLinesThickness();
    void DoEditTextSizes();
    void DoEditTextures();

    // (Small declarations of the commands go here.)

    // Makes the arrow the current tool (the preferences and special-selection commands).
    static void Selectionne_Outil_Fleche();
    // The summary of a PDF extraction: objects, lines and the time from `ticks` (sixtieths of a
    // second) in tenths of a second: "152 objects, equivalent to 640 lines, imported in 2.3s.",
    // followed, when texts could not be read, by how many were left out and how many were made
    // without some of their characters, and by the line naming the pages too large to be read
    // whole (`tropGrand`, when not empty).
    static QString Message_Extraction_PDF(int64_t objets, int64_t lignes, int64_t ticks, int64_t textesOmis = 0,
        int64_t textesIncomplets = 0, const QString& tropGrand = QString());

    // ---- End of the commands' section --------------------------------------------------------

    // ---- State ------------------------------------------------------------------------------

    // The frame window that holds the drawing windows, and its MDI area.
    QPointer<QMainWindow> MDI_Frame;
    QPointer<QMdiArea> MDI_Area;
    std::unique_ptr<Vorkanda_MenuBar> Menus;
    // How long the splash stays up, milliseconds.
    int Duree_Splash = 1500;

    // Address of the version page; a preference, empty by default: then no request is sent.
    QString URL_Page_Version;
    // Path of the converter program; a preference, empty by default: then it is looked for
    // beside the executable.
    QString Chemin_Convertisseur;

    // Whether the system clipboard changed since the program last looked at it: its picture
    // goes into the internal object clipboard, and its text is offered, once per change, so
    // objects the user copied inside the program meanwhile are not replaced, and a text declined
    // is not offered again, at each activation.
    bool Fl_PressePapiers_Change = true;

    // The services the application object calls on other subsystems. Each starts as the
    // program's own; tests replace them.
    struct Services {
        // New drawing window: shown or hidden, plan or workbook; nil when it failed.
        std::function<vk::Ref<WDessin>(bool show, bool plan)> New_Dessin;
        std::function<void(const vk::FileRef&)> Test_and_Open;
        std::function<void(const vk::FileRef&)> Do_OpenFile;
        std::function<void(const vk::FileRef&)> Do_OpenVRKDFile;
        std::function<void(const vk::FileRef&, const QString& extension)> Do_Open_DWg_DXF_File;
        // Reads a drawing file into a window and exports a window as DWG (folder conversion);
        // each answers whether it succeeded.
        std::function<bool(WDessin&, const vk::FileRef&)> Lit_Dessin;
        std::function<bool(WDessin&)> Exporte_DWG;
        // The PDF imports into a new window: the document's pages to annotate, or its content
        // as objects (the result is the number of content lines read).
        std::function<void(WDessin&, const vk::FileRef&)> Importe_PDF_Annote;
        std::function<int64_t(WDessin&, const vk::FileRef&)> Importe_PDF_Edite;
        // Reads a clipboard vector picture (SVG data) into a picture with vector shapes.
        std::function<std::shared_ptr<vk::Picture>(const QByteArray& svg)> Lit_Image_Vectorielle;
        // Turns a picture's vector shapes into objects of a hidden drawing and copies them into
        // the internal object clipboard.
        std::function<void(const std::shared_ptr<vk::Picture>&)> Copie_Image_Vectorielle;
        // Whether a picture carries a group of vector shapes.
        std::function<bool(const std::shared_ptr<vk::Picture>&)> A_Des_Formes;
        // Sends the version request; the default sends nothing (see FileDownloader).
        std::function<void(const QString& url)> Demande_Version;
        // The drawing windows open now, in the order they were opened.
        std::function<QList<WDessin*>()> Fenetres_Dessin;
    };
    Services Service;

private:
    QHash<QString, std::function<bool()>> mMenuHandlers;
    static inline uint64_t sMenuHandlersStamps = 0;
    uint64_t mMenuHandlersStamp = ++sMenuHandlersStamps;
    // Every drawing window agreed to the quit now under way.
    bool mQuitAgreed = false;
    // The recovery copies of this run, one a drawing window or script editor that has one (its
    // key, the copy's file name, is one in the run), and whether the run ends with no one to
    // answer: a quit the user answered afterwards takes them away again.
    struct RecoveryCopy {
        QPointer<QObject> owner;
        QString key;
        QString besidePath; // the place beside the drawing's file, once one is chosen
        size_t written = 0; // the hash of the bytes last handed to the writer
        bool hasWritten = false;
        // What the drawing was at the copy in place, once it has one: a drawing that is the
        // same since is not copied again.
        struct Stamp {
            int64_t changes = -1; // its change count (WDessin::ChangeCount)
            size_t lines = 0; // the hash of the lines beside its objects
            friend bool operator==(const Stamp&, const Stamp&) = default;
        };
        Stamp stamp;
    };
    std::vector<RecoveryCopy> mRecoveryCopies;
    std::unique_ptr<RecoveryWriter> mRecoveryWriter;
    // The copies of large drawings, made in slices while the program is idle.
    std::unique_ptr<RecoverySlicer> mRecoverySlicer;
    RecoverySlicer& Slicer();
    // Whether bytes of the hash differ from those last handed for the copy, which they then are.
    static bool IsNewCopy(RecoveryCopy& copy, size_t hash);
    // The stamp of the drawing as it is, of change count `changes`.
    static RecoveryCopy::Stamp StampOf(const WDessin& window, int64_t changes);
    // The places of the copy, where it belongs first.
    QStringList PlacesOf(RecoveryCopy& copy, const vk::FileRef& file);
    // Refreshes the copies after a quiet spell and at the periodic save's moments.
    std::unique_ptr<QObject> mRecoveryWatch;
    bool mFinSansReponse = false;
    // The session manager asked for the data at the session's end, and no input came since.
    bool mSessionEnding = false;
    RecoveryWriter& Writer();
    // The copy of the window or editor, given a key of its own at its first.
    RecoveryCopy& CopyOf(QObject& owner, const QString& title, const QString& extension);
    RecoveryCopy& AddCopy(QObject& owner, const QString& key);
    void WatchRecoveryCopies();
    // What Dit_Reglages_Non_Ecrits has told in this run.
    QStringList mToldNotWritten;
    // While WriteSettingsAtClosing writes: what could not be written and why, to be told together.
    bool mGatheringNotWritten = false;
    QList<std::pair<QString, QString>> mNotWritten;
    // The settings files as last written or read, to tell a change (Ecrit_Reglages_Changes).
    QByteArray mPreferencesEcrites;
    QByteArray mOpenRecentEcrit;
    QList<QByteArray> mCompositeLinesEcrites;
    // Watches the user's input for Ecrit_Reglages_Changes; ends SIGTERM as Fin_De_Session.
    std::unique_ptr<QObject> mSuiviReglages;
    std::unique_ptr<QObject> mFinDeSession;
    // What the floors below ask of the application, installed while this is the application
    // object.
    std::unique_ptr<ApplicationServices> mServicesBelow;
    // Takes the settings as they are as the ones written, and starts watching.
    void Suit_Reglages();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Services_Par_Defaut();
};

// The application object; raises NilObjectException before main() has made it.
Vorkanda& App();
