// The script editor: its layout, its controls and their handlers, and the reading and saving of
// script files from it (see the header).

#include "dialogs/scripts/ScriptEdit.h"

#include "common/AppMenus.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/ProjectPictures.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/scripts/ScriptTools.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace {

// The name of a script not named yet.
QString nomSansTitre()
{
    return Translation::dc_UntitledScript();
}

// One of the two icon canvases: it hands its paint and clicks to the editor.
class Icone_Script : public QWidget {
public:
    Icone_Script(QWidget* parent, ScriptEdit& editor, bool up)
        : QWidget(parent)
        , mEditor(editor)
        , mUp(up)
    {
        // Leaves the group box visible behind the transparent parts of a picture and wherever none
        // is drawn.
        setAttribute(Qt::WA_TranslucentBackground);
        // A click on an icon leaves the keyboard focus where it was, for example in the source
        // text.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        vk::guardEvent(QStringLiteral("ScriptEdit:Icon.Paint"), [&] { mEditor.Icon_Paint(mUp, g); });
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            vk::guardEvent(QStringLiteral("ScriptEdit:Icon.MouseDown"), [&] { mEditor.Icon_MouseDown(mUp); });
    }

private:
    // Not owned: the canvas is a child of one of the editor's own group boxes and goes with it.
    ScriptEdit& mEditor;
    bool mUp;
};

// The places of the controls that follow the window's right and bottom edges, at the designed
// size.
constexpr int hautBoutons = 461;
// A button of the bottom row and its left edge when the window is Largeur wide; resizeEvent works
// out the real place from it.
struct Bouton_Bas {
    const char* name;
    int left;
};
// The names and left edges must match those given to Make in the constructor, as resizeEvent finds
// the buttons by name and moves them to places computed from this table.
constexpr Bouton_Bas boutonsBas[]
    = { { "PushButton1", 441 }, { "PushButton2", 528 }, { "PushButton3", 354 }, { "PushButton4", 267 } };

} // namespace

ScriptEdit::ScriptEdit()
    : Dialog_Single(
        QStringLiteral("ScriptEdit"), Translation::dc_Script_edit(), { Largeur, Hauteur, true, true })
{
    // The boxes at the top do not move with the window, so it may not become narrower than
    // designed. At the least height of 400 the source field still has 400 - 181 - 37 = 182 points.
    setMinimumSize(Largeur, 400);
    setMaximumSize(32000, 32000);
    // A document window: other windows stay usable while it is open.
    setWindowModality(Qt::NonModal);

    QGroupBox& icons = Make<QGroupBox>(QStringLiteral("GroupBox3"), { 481, 5, 78, 49 });
    icons.setTitle(QStringLiteral("Icons"));
    auto* up = new Icone_Script(&icons, *this, true);
    up->setObjectName(QStringLiteral("IconUp"));
    // setGeometry counts from the parent's corner, so the group box's own 481 and 5 are taken off
    // the window position: 488, 24 becomes 7, 19.
    up->setGeometry(488 - 481, 24 - 5, 28, 24);
    auto* down = new Icone_Script(&icons, *this, false);
    down->setObjectName(QStringLiteral("Icondown"));
    down->setGeometry(523 - 481, 24 - 5, 28, 24);

    QPlainTextEdit& source = Make<QPlainTextEdit>(QStringLiteral("EditField1"), { 14, 181, 593, 271 });
    // Long script lines scroll sideways instead of folding, so each line shown is a real line of
    // the source.
    source.setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab types a tab in the source instead of moving to the next control.
    source.setTabChangesFocus(false);
    QPushButton& run = Make<QPushButton>(QStringLiteral("PushButton1"), { 441, hautBoutons, 75, 20 });
    run.setText(Translation::dc_Run());
    QPushButton& save = Make<QPushButton>(QStringLiteral("PushButton2"), { 528, hautBoutons, 75, 20 });
    save.setText(Translation::dc_Save());
    Make<QLabel>(QStringLiteral("Label1"), { 24, 163, 100, 20 }).setText(Translation::dc_Script());

    QGroupBox& mode = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 14, 5, 460, 50 });
    mode.setTitle(Translation::dc_Run());
    QRadioButton& now = Make<QRadioButton>(QStringLiteral("Immediatly"), { 20, 25, 110, 20 }, &mode);
    now.setText(Translation::dc_Immediatly());
    QRadioButton& drag = Make<QRadioButton>(QStringLiteral("afterclicanddrag"), { 129, 25, 150, 20 }, &mode);
    drag.setText(Translation::dc_after_clic_and_drag());
    // Checked before the toggled signals are connected below, so no handler runs; none is needed,
    // as the line and rectangle buttons start enabled, which suits this mode.
    drag.setChecked(true);
    // Qt makes radio buttons exclude each other among the children of one parent. The line and
    // rectangle pair therefore needs a box of its own; placed directly in the mode box, choosing a
    // shape would uncheck the mode.
    QGroupBox& shape = Make<QGroupBox>(QStringLiteral("GroupBox4"), { 282, 21, 185, 30 }, &mode);
    QRadioButton& line = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 289, 26, 72, 20 }, &shape);
    line.setText(Translation::dc_a_line());
    line.setChecked(true);
    Make<QRadioButton>(QStringLiteral("RadioButton2"), { 374, 26, 89, 20 }, &shape)
        .setText(Translation::dc_a_rectangle());

    QGroupBox& inputs = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 14, 58, 592, 100 });
    inputs.setTitle(Translation::dc_User_input());
    Make<QLabel>(QStringLiteral("Label2"), { 22, 78, 64, 20 }, &inputs).setText(Translation::dc_Number());
    Make<QLineEdit>(QStringLiteral("EditField2"), { 88, 77, 38, 20 }, &inputs);
    Make<QLabel>(QStringLiteral("Label3"), { 134, 78, 100, 20 }, &inputs).setText(QStringLiteral("max = 10"));
    Make<QLabel>(QStringLiteral("Label4"), { 22, 105, 50, 20 }, &inputs).setText(Translation::dc_Data());
    // Ten columns, 53 points apart: the last field starts at 73 + 477 = 550 and ends at 600,
    // inside the box's right edge at 606. The defaults below use the same columns.
    for (int64_t i = 0; i <= 9; ++i)
        Make<QLineEdit>(QStringLiteral("Data"), { static_cast<int>(73 + 53 * i), 105, 50, 20 }, &inputs, i);
    Make<QLabel>(QStringLiteral("Label5"), { 20, 131, 50, 20 }, &inputs).setText(Translation::dc_Default());
    for (int64_t i = 0; i <= 9; ++i)
        Make<QLineEdit>(
            QStringLiteral("Default"), { static_cast<int>(73 + 53 * i), 131, 50, 20 }, &inputs, i);
    QPushButton& edit = Make<QPushButton>(QStringLiteral("PushButton3"), { 354, hautBoutons, 75, 20 });
    edit.setText(Translation::dc_Edit());
    QPushButton& fresh = Make<QPushButton>(QStringLiteral("PushButton4"), { 267, hautBoutons, 75, 20 });
    fresh.setText(Translation::dc_CNew());
    // Return and Escape press none of the buttons; Escape closes the window as its close box does.
    for (QPushButton* button : { &run, &save, &edit, &fresh }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    OnPressed(run, [this] { PushButton1_Pressed(); });
    OnPressed(save, [this] { PushButton2_Pressed(); });
    OnPressed(edit, [this] { PushButton3_Pressed(); });
    OnPressed(fresh, [this] { PushButton4_Pressed(); });
    // toggled comes both when a button is checked and when it is unchecked, so one change of mode
    // calls both handlers; each returns at once unless its own button is now the checked one.
    connect(&now, &QRadioButton::toggled, this, [this] {
        vk::guardEvent(
            QStringLiteral("ScriptEdit:Immediatly.ValueChanged"), [this] { Immediatly_ValueChanged(); });
    });
    connect(&drag, &QRadioButton::toggled, this, [this] {
        vk::guardEvent(QStringLiteral("ScriptEdit:afterclicanddrag.ValueChanged"),
            [this] { afterclicanddrag_ValueChanged(); });
    });
}

// This and the following accessors look a control up by the name it was given in the constructor;
// a name changed there must be changed here, and for the bottom buttons in boutonsBas too.
QGroupBox& ScriptEdit::GroupBox3() const
{
    return Control<QGroupBox>(QStringLiteral("GroupBox3"));
}
QWidget& ScriptEdit::IconUp() const
{
    // The two canvases are not built by Make; the object name set on them in the constructor has
    // to match this one.
    return Control<QWidget>(QStringLiteral("IconUp"));
}
QWidget& ScriptEdit::Icondown() const
{
    return Control<QWidget>(QStringLiteral("Icondown"));
}
QPlainTextEdit& ScriptEdit::EditField1() const
{
    return Control<QPlainTextEdit>(QStringLiteral("EditField1"));
}
QPushButton& ScriptEdit::PushButton1() const
{
    return Control<QPushButton>(QStringLiteral("PushButton1"));
}
QPushButton& ScriptEdit::PushButton2() const
{
    return Control<QPushButton>(QStringLiteral("PushButton2"));
}
QLabel& ScriptEdit::Label1() const
{
    return Control<QLabel>(QStringLiteral("Label1"));
}
QGroupBox& ScriptEdit::GroupBox1() const
{
    return Control<QGroupBox>(QStringLiteral("GroupBox1"));
}
QRadioButton& ScriptEdit::Immediatly() const
{
    return Control<QRadioButton>(QStringLiteral("Immediatly"));
}
QRadioButton& ScriptEdit::afterclicanddrag() const
{
    return Control<QRadioButton>(QStringLiteral("afterclicanddrag"));
}
QGroupBox& ScriptEdit::GroupBox4() const
{
    return Control<QGroupBox>(QStringLiteral("GroupBox4"));
}
QRadioButton& ScriptEdit::RadioButton1() const
{
    return Control<QRadioButton>(QStringLiteral("RadioButton1"));
}
QRadioButton& ScriptEdit::RadioButton2() const
{
    return Control<QRadioButton>(QStringLiteral("RadioButton2"));
}
QGroupBox& ScriptEdit::GroupBox2() const
{
    return Control<QGroupBox>(QStringLiteral("GroupBox2"));
}
QLabel& ScriptEdit::Label2() const
{
    return Control<QLabel>(QStringLiteral("Label2"));
}
QLineEdit& ScriptEdit::EditField2() const
{
    return Control<QLineEdit>(QStringLiteral("EditField2"));
}
QLabel& ScriptEdit::Label3() const
{
    return Control<QLabel>(QStringLiteral("Label3"));
}
QLabel& ScriptEdit::Label4() const
{
    return Control<QLabel>(QStringLiteral("Label4"));
}
QLineEdit& ScriptEdit::Data(int64_t index) const
{
    return Control<QLineEdit>(QStringLiteral("Data"), index);
}
QLabel& ScriptEdit::Label5() const
{
    return Control<QLabel>(QStringLiteral("Label5"));
}
QLineEdit& ScriptEdit::Default(int64_t index) const
{
    return Control<QLineEdit>(QStringLiteral("Default"), index);
}
QPushButton& ScriptEdit::PushButton3() const
{
    return Control<QPushButton>(QStringLiteral("PushButton3"));
}
QPushButton& ScriptEdit::PushButton4() const
{
    return Control<QPushButton>(QStringLiteral("PushButton4"));
}

// The editor is not modal and may already be open behind another window, so showing it is not
// enough and it is also brought to the front.
void ScriptEdit::Show()
{
    show();
    raise();
}

void ScriptEdit::resizeEvent(QResizeEvent* event)
{
    Dialog_Single::resizeEvent(event);
    // The form of Control that gives a pointer is used and tested here, so a resize that arrives
    // before the controls are built passes without effect.
    if (QWidget* source = Control(QStringLiteral("EditField1")))
        source->setGeometry(14, 181, width() - 28, height() - 181 - 37);
    for (const Bouton_Bas& b : boutonsBas) {
        // Keeps the designed distance to the right and bottom edges: in a window 100 points wider
        // and 60 taller than designed, PushButton1 goes from 441, 461 to 541, 521.
        if (QWidget* button = Control(QLatin1String(b.name)))
            button->move(width() - (Largeur - b.left), height() - (Hauteur - hautBoutons));
    }
}

// ---- The form and the record

void ScriptEdit::Affiche_Donnees()
{
    // Copies the record into the form, the reverse of Lit_Donnees_Dialog. Whatever the form held
    // before is lost, so callers ask about unsaved work first.
    EditField1().setPlainText(Source);
    EditField2().setText(QString::number(NumberUserInput));
    for (int64_t i = 0; i <= 9; ++i) {
        Data(i).setText(DataInput(i));
        Default(i).setText(DefaultInput(i));
    }
    // Checking a mode button that was not checked fires its toggled handler, which enables or
    // disables the shape pair to match.
    if (FlRunImmediatly)
        Immediatly().setChecked(true);
    else
        afterclicanddrag().setChecked(true);
    // Both calls are needed. Qt does not let the checked button of an exclusive pair be unchecked,
    // so for a rectangle the first call may change nothing and it is the second that moves the
    // mark.
    RadioButton1().setChecked(Fl_TLine);
    RadioButton2().setChecked(!Fl_TLine);
    IconUp().update();
    Icondown().update();
    // Must come after all the fields are filled, or the script just shown would at once count as
    // modified.
    mEtatEnregistre = Etat_Formulaire();
}

QString ScriptEdit::Etat_Formulaire() const
{
    // The icon names come from the record because no field shows them; with them in the list, a
    // newly chosen icon counts as a change. One button of each radio pair is enough, the other
    // being its opposite.
    QStringList parts { EditField1().toPlainText(), EditField2().text(), NameIconUp, NameIconDown,
        QString::number(Immediatly().isChecked()), QString::number(RadioButton1().isChecked()) };
    // All ten rows are compared, even those beyond the number of inputs, so typing in an unused
    // row also counts as a change.
    for (int64_t i = 0; i <= 9; ++i)
        parts << Data(i).text() << Default(i).text();
    // The null character keeps neighbouring fields apart: without it "ab" then "c" would give the
    // same text as "a" then "bc".
    return parts.join(QChar(0));
}

bool ScriptEdit::Modifie() const
{
    // Compares contents, not keystrokes: text typed and then removed leaves the script unmodified.
    // The form's state always contains separators, so an empty mEtatEnregistre never equals it and
    // marks the script as unsaved.
    return Etat_Formulaire() != mEtatEnregistre;
}

QByteArray ScriptEdit::RecoveryText() const
{
    // Works on a copy, which brings the icon names along, so that writing a recovery copy changes
    // neither the record nor what counts as saved.
    TScript form(*this);
    form.NumberUserInput = Module1::Nombre_Entrees(EditField2().text(), false);
    // Every row is kept as typed, whereas Lit_Donnees_Dialog empties the rows beyond the number of
    // inputs.
    for (int64_t i = 0; i <= 9; ++i) {
        form.DataInput(i) = Data(i).text();
        form.DefaultInput(i) = Default(i).text();
    }
    form.FlRunImmediatly = Immediatly().isChecked();
    form.Fl_TLine = RadioButton1().isChecked();
    form.Source = EditField1().toPlainText();
    return Module1::ScriptFileText(form, ShownName());
}

QString ScriptEdit::ShownName() const
{
    return NameScript.isEmpty() ? nomSansTitre() : NameScript;
}

bool ScriptEdit::ShowRecovered(const vk::FileRef& copy)
{
    // The script is read straight into the editor's record; when the read gives false, the form is
    // neither filled nor shown. An IOException is left to the caller.
    if (!Module1::Lit_Script(copy, *this, true))
        return false;
    // The order matters: Event_Opening and Affiche_Donnees both record the form as saved, so the
    // clearing below has to come last for the recovered script to count as unsaved.
    Show();
    Affiche_Donnees();
    // Nothing of it is saved yet.
    mEtatEnregistre.clear();
    return true;
}

// Resets only the record, to a script run after dragging a line, with no inputs and the built-in
// icons. The form changes when Affiche_Donnees is called afterwards.
void ScriptEdit::Init_Donnees()
{
    for (int64_t i = 0; i <= 9; ++i) {
        DataInput(i) = QString();
        DefaultInput(i) = QString();
    }
    FlRunImmediatly = false;
    Fl_TLine = true;
    NameScript = nomSansTitre();
    NameIconUp = QString();
    NameIconDown = QString();
    NumberUserInput = 0;
    Source = QString();
}

void ScriptEdit::Lit_Donnees_Dialog()
{
    // The number is read first because it decides which rows are kept: with 3, rows 0 to 2 are
    // taken and rows 3 to 9 become empty in the record, while their fields on the form keep their
    // text.
    NumberUserInput = Module1::Nombre_Entrees(EditField2().text(), true);
    for (int64_t i = 0; i <= 9; ++i) {
        const bool used = i < NumberUserInput;
        DataInput(i) = used ? Data(i).text() : QString();
        DefaultInput(i) = used ? Default(i).text() : QString();
    }
    FlRunImmediatly = Immediatly().isChecked();
    Fl_TLine = RadioButton1().isChecked();
    Source = EditField1().toPlainText();
}

// ---- Icons

void ScriptEdit::Icon_Paint(bool up, QPainter& g)
{
    const QString& name = up ? NameIconUp : NameIconDown;
    // No name means no icon of the script's own, so the built-in picture for that state is drawn,
    // if there is one.
    if (name.isEmpty()) {
        if (const PictureRef builtIn = up ? dscriptup() : dscriptdown())
            g.drawImage(QPoint(0, 0), builtIn->drawableImage());
        return;
    }
    // The record holds a bare file name, which is turned into a file here at each paint; if that
    // gives no valid file, the canvas stays empty.
    const vk::FileRef file = Module1::Fichier_Dossier_Scripts(name);
    if (!file.isValid())
        return;
    // The picture is opened anew for each paint and not kept, so a file changed on disk shows at
    // the next repaint.
    if (const auto picture = vk::Picture::Open(file.NativePath()))
        g.drawImage(QPoint(0, 0), picture->drawableImage());
}

void ScriptEdit::Icon_MouseDown(bool up)
{
    // The pictures of the type "image", and PNG, the usual form of a small icon.
    const QList<vk::FileFilter> pictures { vk::FileFilter {
        QStringLiteral("image"), { "jpe", "jpeg", "jpg", "gif", "pict", "pic", "pct", "bmp", "png" } } };
    const QString path
        = Module1::Choisit_Fichier(up ? Translation::dc_IconUpTitle() : Translation::dc_IconDownTitle(),
            pictures, Module1::Dossier_Scripts());
    if (path.isEmpty())
        return;
    // The null test must stay first, as the size is read through the pointer. Only a picture of
    // exactly 28 by 24, the size of the canvases, is accepted; otherwise a message appears and the
    // earlier icon name stays.
    const auto picture = vk::Picture::Open(path);
    if (!picture)
        vk::ui().msgBox(Translation::dc_NotAPictureShort());
    else if (picture->Width() != 28 || picture->Height() != 24)
        vk::ui().msgBox(Translation::dc_IconPictureSize());
    else
        (up ? NameIconUp : NameIconDown) = QFileInfo(path).fileName();
    (up ? IconUp() : Icondown()).update();
}

// ---- Buttons

void ScriptEdit::PushButton1_Pressed()
{
    if (!Module1::Dessin_Courant)
        return;
    // The script is run from the record, so the form has to be read into it first; unsaved changes
    // are run too.
    Lit_Donnees_Dialog();
    // Hiding sends no close event, so nothing is asked about unsaved work and Event_Close is not
    // reached through closeEvent; the form keeps its contents.
    hide();
    ExecuteScript();
}

void ScriptEdit::PushButton2_Pressed()
{
    // The record is brought up to date even if the user then gives up choosing a file;
    // mEtatEnregistre stays as it was, so the script still counts as modified.
    Lit_Donnees_Dialog();
    // The user's scripts folder is offered, made at the first save: a script saved there gets
    // its button in the palette at once.
    const QString chosen = Module1::Choisit_Destination(Translation::dc_SaveScriptTitle(), NameScript,
        Module1::ScriptFileFilters(), Module1::Dossier_Scripts_Fait());
    if (chosen.isEmpty())
        return;
    // A name typed without an ending gets the scripts' one; the window asked about replacing the
    // name typed, so a file under the longer name is replaced only once the user says so.
    const QString path = Module1::WithScriptExtension(chosen);
    if (path != chosen && QFileInfo::exists(path) && !AgreesToReplace(QFileInfo(path).fileName()))
        return;
    try {
        Module1::Ecrit_Script(vk::FileRef(path), *this);
        // Reached only when the write did not throw. After a failure the script stays modified,
        // which is how MayDropScript learns that the save did not succeed.
        mEtatEnregistre = Etat_Formulaire();
    } catch (const vk::IOException& e) {
        // The earlier file, if any, is still whole.
        vk::ui().msgBox(Translation::dc_ScriptNotSaved().arg(e.Message()), vk::MessageIcon::Caution);
    }
    // The list is reloaded before the palette lays out its buttons, so that a new script is among
    // them. This also runs after a failed write.
    Module1::Load_Scripts();
    if (ScriptTools* palette = Module1::Palette_ScriptTools.get())
        palette->Pose_Boutons();
}

bool ScriptEdit::AgreesToReplace(const QString& name)
{
    vk::MessageDialog box;
    box.Icon = vk::MessageIcon::Caution;
    box.Message = Translation::dc_Script_Exists().arg(name);
    box.ActionCaption = Translation::dc_Remplacer();
    box.CancelCaption = Translation::dc_CancelButton();
    box.About = this;
    // Anything but the replace button, cancelling included, counts as a refusal.
    return vk::ui().showMessage(box) == vk::MessageButton::Action;
}

void ScriptEdit::PushButton3_Pressed()
{
    // The question comes before the file is chosen. Someone who answers not to save and then
    // cancels the choice still has the form untouched and modified.
    if (!MayDropScript(Translation::dc_SaveScriptBeforeOpening(), Translation::dc_ScriptLostIfOpening()))
        return;
    const QString path = Module1::Choisit_Fichier(
        Translation::dc_EditScriptTitle(), Module1::ScriptFileFilters(), Module1::Dossier_Scripts());
    if (path.isEmpty())
        return;
    try {
        // A false result and an exception both leave before Affiche_Donnees, so the form goes on
        // showing the earlier script; only the exception brings a message.
        if (!Module1::Lit_Script(vk::FileRef(path), *this, true))
            return;
    } catch (const vk::IOException&) {
        vk::ui().msgBox(Translation::dc_NotAScript(), vk::MessageIcon::Caution);
        return;
    }
    Affiche_Donnees();
}

void ScriptEdit::PushButton4_Pressed()
{
    if (!MayDropScript(Translation::dc_SaveScriptBeforeNew(), Translation::dc_ScriptLostIfNew()))
        return;
    // The record is emptied first, as Affiche_Donnees copies it to the form and marks that state
    // as saved.
    Init_Donnees();
    Affiche_Donnees();
}

void ScriptEdit::Immediatly_ValueChanged()
{
    if (!Immediatly().isChecked())
        return;
    // A script run at once has no drag to give it a line or rectangle. The pair is only disabled:
    // its choice stays checked and is still read into Fl_TLine.
    RadioButton1().setEnabled(false);
    RadioButton2().setEnabled(false);
}

void ScriptEdit::afterclicanddrag_ValueChanged()
{
    if (!afterclicanddrag().isChecked())
        return;
    // The pair comes back with the choice it had before it was disabled.
    RadioButton1().setEnabled(true);
    RadioButton2().setEnabled(true);
}

// ---- Opening and closing

void ScriptEdit::Event_Opening()
{
    // A remembered position is used only if both coordinates are above zero: 300, 200 is restored,
    // while 300, 0 gives 60, 60.
    if (Module1::ScriptEdit_Left > 0 && Module1::ScriptEdit_Top > 0)
        move(static_cast<int>(Module1::ScriptEdit_Left), static_cast<int>(Module1::ScriptEdit_Top));
    else
        move(60, 60);
    // The editing commands work on the source text while the editor is open.
    try {
        for (const char* name : { "EditUndo", "EditCopy", "EditCut", "EditClear", "EditPaste" }) {
            // A command missing from the menus is skipped and the others are still enabled.
            if (QAction* item = appmenus::FindItem(QString::fromLatin1(name)))
                item->setEnabled(true);
        }
    } catch (const vk::NilObjectException&) {
        // No menu bar: nothing to enable.
    }
    // The form as it stands at opening counts as saved, so closing it untouched asks nothing.
    mEtatEnregistre = Etat_Formulaire();
}

void ScriptEdit::Event_Close()
{
    // Kept in Module1 for the next Event_Opening. Nothing is asked here about unsaved work;
    // closeEvent does that before it calls Close.
    Module1::ScriptEdit_Left = pos().x();
    Module1::ScriptEdit_Top = pos().y();
    // Either palette may not exist, so each is tested before the editor's flag is cleared and the
    // arrow tool chosen.
    if (Module1::Palette_ScriptTools)
        Module1::Palette_ScriptTools->FlEditScrip = false;
    hide();
    if (Module1::Palette_Outils)
        Module1::Palette_Outils->DoSelectTools(Module1::Outil_Fleche);
}

bool ScriptEdit::MayDropScript(const QString& question, const QString& lost)
{
    // An unmodified script can be dropped without a question.
    if (!Modifie())
        return true;
    vk::MessageDialog box;
    box.Icon = vk::MessageIcon::Caution;
    box.Message = question.arg(ShownName());
    box.Explanation = lost;
    box.ActionCaption = Translation::dc_Save();
    box.AlternateCaption = Translation::dc_Dontsave();
    box.CancelCaption = Translation::dc_CancelButton();
    box.About = this;
    const vk::MessageButton answer = vk::ui().showMessage(box);
    // The save returns no result, so Modifie is asked again afterwards: saved gives true, while a
    // cancelled file choice or a failed write leaves the script modified and gives false.
    if (answer == vk::MessageButton::Action)
        PushButton2_Pressed();
    // Cancelled, or the save given up or failed: the editor keeps its work.
    return answer == vk::MessageButton::Alternate || (answer == vk::MessageButton::Action && !Modifie());
}

bool ScriptEdit::AllowsQuit()
{
    // Only an editor on screen can hold up a quit.
    if (!isVisible())
        return true;
    return MayDropScript(Translation::dc_SaveScriptBeforeQuitting(), Translation::dc_ScriptLostIfQuitting());
}

void ScriptEdit::closeEvent(QCloseEvent* event)
{
    // A quit has asked already (AllowsQuit).
    if (!Module1::Fl_Quitting
        && !MayDropScript(Translation::dc_SaveScriptBeforeClosing(), Translation::dc_ScriptLostIfClosing())) {
        // Ignoring the event keeps the window open with the script in it.
        event->ignore();
        return;
    }
    Close();
    event->accept();
}

namespace Module1 {

::ScriptEdit& ScriptEdit()
{
    // The leading colons are needed: inside Module1 the plain name means this function, which
    // hides the class.
    return ::ScriptEdit::Instance();
}

} // namespace Module1
