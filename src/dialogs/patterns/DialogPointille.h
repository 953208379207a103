#pragma once

// The dash-pattern editor ("Dashes..."): the ten patterns of the application's dash table as a
// list of samples, the selected one's name and first four dash-and-gap pairs in fields.
//
// The window edits a working copy of the selected entry (mvaleurs, mName). Typing changes
// nothing; Apply checks the fields and takes them into the working copy; Cancel loads the entry
// again. The working copy goes into the table (through TPointille::Affecte, which keeps the pairs
// of two lengths above 0, each made whole) when another row of the list is picked and when the
// window closes; the table is written at no other moment, and no entry is added or removed. The
// fields are filled from the working copy each time it changes (opening, Apply, Cancel, another
// row), never by a paint, so text typed and not applied stays while the window repaints.
//
// Return presses Apply; Escape and the close box press Close, which hides it for the opener to
// close.

#include "dialogs/base/Dialog_Window.h"
#include "platform/base/Array.h"
#include "platform/graphics/Canvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

namespace vk {
class Graphics;
}

class DialogPointille : public Dialog_Single<DialogPointille> {
public:
    DialogPointille();

    // The list's geometry: ten rows of 15 pixels, samples from x 5 to x 120 on the row's line 7.
    static constexpr int64_t Hauteur_Ligne = 15;
    static constexpr int64_t Nb_Lignes = 10;
    static constexpr int64_t Debut_Echantillon = 5;
    static constexpr int64_t Fin_Echantillon = 120;

    // The entry of the dash table that the working copy belongs to, 0 to 9.
    int64_t SelectedLine = 0;
    // The working copy: whole pairs of lengths above 0, in pixels, as typed; and the name.
    vk::Array<double> mvaleurs;
    QString mName;

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 157, 65, 18, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 157, 93, 18, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 325, 43, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 325, 85, 70, 20 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 157, 121, 18, 20 });
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 157, 149, 18, 20 });
    QPushButton& PushButton3 = Make<QPushButton>(QStringLiteral("PushButton3"), { 325, 127, 70, 20 });
    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 20, 20, 130, 150 }, nullptr, -1,
        QStringLiteral("DialogPointille:Canvas1"));
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 184, 44, 28, 20 });
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 228, 44, 28, 20 });
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 162, 20, 37, 20 });
    QLineEdit& TextField1 = Make<QLineEdit>(QStringLiteral("TextField1"), { 206, 19, 97, 22 });
    QLabel& Label8 = Make<QLabel>(QStringLiteral("Label8"), { 197, 20, 5, 20 });

    // Row i (0 to 3) of the fields: the dash length, the gap after it, their unit.
    QLineEdit& LField(int64_t index) const { return Control<QLineEdit>(QStringLiteral("LField"), index); }
    QLineEdit& EField(int64_t index) const { return Control<QLineEdit>(QStringLiteral("EField"), index); }
    QLabel& Label_pixels(int64_t index) const
    {
        return Control<QLabel>(QStringLiteral("Label_pixels"), index);
    }

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void Canvas1_Paint(vk::Graphics& g);
    bool Canvas1_MouseDown(int64_t x, int64_t y);
    void TextField1_TextChanged();

    // The qualifying pairs of `valeurs`, copied as they are, become the working copy's lengths.
    void Affecte_mvaleurs(const vk::Array<double>& valeurs);
    // The fields show the working copy.
    void DoEdit();
    // The fields, checked, become the working copy; refused (beep and message) when their lengths
    // add up to less than 1 row by row.
    void LitDonnees();

    // The sample of a pattern on the line y, as the list draws it: one solid segment per dash,
    // each dash and gap moving the pen on by whole pixels, from x 5 until the pen reaches 120.
    static void Dessine_Echantillon(vk::Graphics& g, const vk::Array<double>& valeurs, double y);

protected:
    void Event_Opening() override;
    void Event_MouseEnter() override;
    void Event_Close() override;

private:
    // The entry SelectedLine into the working copy, and the working copy into it.
    void Charge();
    void Enregistre();
};
