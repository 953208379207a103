#pragma once

// The font-menu window: which installed font families the font menus offer (left list, ticked
// rows) and which of those is the default font of new texts (right list, one ticked row). An
// Alt-click in the left list ticks or clears every family. OK rebuilds the Text > Font menu and
// the text palette's font menu from the list; Cancel, and the close box, put the list back as it
// was when the window opened. The default font changes at once and stays.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

#include <memory>

class DialogFont : public QDialog {
public:
    DialogFont();
    ~DialogFont() override;

    // The live window, made when there is none.
    static DialogFont& Instance();
    static bool Existe();
    // Shows the window modally; returns once it has closed.
    void ShowModal();
    // Closes the window for good; the next Instance makes a new one.
    void Close();

    QLabel Label4; // help text and font preview
    QLabel Label1;
    QLabel Label3;
    QTableWidget Listbox_AllFonts;
    QPushButton PushButton2; // OK
    QTableWidget Listbox_FontMenu;
    QPushButton PushButton1; // Cancel
    QLabel Label5;
    QLabel Label6;

    QStringList local_fontFNamesAvailable;

    void buildListAllFonts();
    void buildListFontMenu();
    void Event_Opening();
    // The check box of `row` already shows the user's new choice.
    void Listbox_AllFonts_CellAction(int row);
    void Listbox_AllFonts_SelectionChanged();
    void Listbox_FontMenu_CellAction(int row);
    void PushButton2_Pressed();
    void PushButton1_Pressed();

protected:
    // The controls grow to their texts in the font the window is shown with, as in every window
    // of the program.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Remet_Liste();
    bool mFini = false; // OK or Cancel has done its work
};
