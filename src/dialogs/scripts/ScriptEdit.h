#pragma once

// The script editor: the window in which the user writes a script, gives it the two pictures of
// its palette button, its run mode and up to ten prompts with their defaults, tries it on the
// front drawing (Run...), saves it as a script file (Save), opens a script file (Edit) or starts
// a new one (New). The window is itself the script record it edits: the form shows the record's
// fields (Affiche_Donnees) and is read back into them (Lit_Donnees_Dialog) before a run or a
// save. There is one editor at a time (Module1::ScriptEdit()); it does not block other windows.
// It can be made larger than its designed 621 x 489 (not smaller than 621 x 400): the source
// text grows with it and the four buttons keep to its bottom right corner.
//
// Closing the editor (Escape, its close box), starting a new script (New), opening another (Edit)
// or quitting the program with changes made since the script was shown, opened or saved asks
// whether to save them first: Save, Don't save, or Cancel, which keeps the editor with its work
// (and the program running). The closing keeps its place for the next one, ends the editing (the scripts palette's
// FlEditScrip) and selects the arrow tool.

#include "dialogs/base/Dialog_Window.h"
#include "scripting/TScript.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class ScriptEdit : public Dialog_Single<ScriptEdit>, public TScript {
public:
    static constexpr int Largeur = 621;
    static constexpr int Hauteur = 489;

    ScriptEdit();

    // Shows the editor without blocking the other windows.
    void Show();

    QGroupBox& GroupBox3() const;
    QWidget& IconUp() const;
    QWidget& Icondown() const;
    QPlainTextEdit& EditField1() const;
    QPushButton& PushButton1() const;
    QPushButton& PushButton2() const;
    QLabel& Label1() const;
    QGroupBox& GroupBox1() const;
    QRadioButton& Immediatly() const;
    QRadioButton& afterclicanddrag() const;
    QGroupBox& GroupBox4() const;
    QRadioButton& RadioButton1() const;
    QRadioButton& RadioButton2() const;
    QGroupBox& GroupBox2() const;
    QLabel& Label2() const;
    QLineEdit& EditField2() const;
    QLabel& Label3() const;
    QLabel& Label4() const;
    QLineEdit& Data(int64_t index) const;
    QLabel& Label5() const;
    QLineEdit& Default(int64_t index) const;
    QPushButton& PushButton3() const;
    QPushButton& PushButton4() const;

    // The form and the record.
    void Affiche_Donnees();
    void Init_Donnees();
    void Lit_Donnees_Dialog();

    // Handlers.
    void Icon_Paint(bool up, QPainter& g);
    void Icon_MouseDown(bool up);
    void PushButton1_Pressed(); // Run...
    void PushButton2_Pressed(); // Save
    void PushButton3_Pressed(); // Edit
    void PushButton4_Pressed(); // New
    void Immediatly_ValueChanged();
    void afterclicanddrag_ValueChanged();

    // Whether the form holds changes since the script was last shown or saved.
    bool Modifie() const;
    // Whether a quit may go on: an editor on screen with changes asks first; false when the user
    // cancels, or gives up or fails the save.
    bool AllowsQuit();
    // The form as a script file holds it, under the script's name, for a recovery copy; the
    // record is left as it is.
    QByteArray RecoveryText() const;
    // The script's name as the editor's questions give it ("untitled script" for a new one).
    QString ShownName() const;
    // Shows the script of a recovery copy, with its changes still to save; false when the file
    // holds no script. IOException when it cannot be read.
    bool ShowRecovered(const vk::FileRef& copy);

protected:
    void Event_Opening() override;
    void Event_Close() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the work in the form may go: with changes, asks `question` (its %1 the script's
    // name), `lost` saying what not saving costs, Save, Don't save or Cancel; false when the
    // user cancels, or gives up or fails the save.
    bool MayDropScript(const QString& question, const QString& lost);
    // Whether the user agrees to replace the file of that name, which the Save window did not
    // ask about.
    bool AgreesToReplace(const QString& name);
    // Everything the form holds of the script, as one text to compare.
    QString Etat_Formulaire() const;
    QString mEtatEnregistre; // the form as last shown or saved
};

namespace Module1 {
// The one script editor, made (hidden) when there is none.
::ScriptEdit& ScriptEdit();
} // namespace Module1
