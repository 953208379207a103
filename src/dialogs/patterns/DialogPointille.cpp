/*
 * Edits the application's dash table one entry at a time, in a window with a list of samples
 * beside the fields of the selected row. Charge copies the entry SelectedLine into mvaleurs and
 * mName, DoEdit shows them in the fields, LitDonnees reads the fields back, and Enregistre stores
 * the copy in the table. Charge and Enregistre both go by SelectedLine, so a change of row has to
 * store before the index moves and load after it. The list draws the selected row from the working
 * copy and the others from the table.
 */
#include "dialogs/patterns/DialogPointille.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/patterns/Pattern_Fields.h"
#include "model/styles/TPointille.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

namespace {

// A length of the sample: what cannot move the pen forward counts as nothing.
double Longueur_Echantillon(double value)
{
    // The comparison is also false for a NaN, so that becomes 0 just as a negative length does.
    return value > 0 ? value : 0.0;
}

} // namespace

DialogPointille::DialogPointille()
    : Dialog_Single(
        QStringLiteral("DialogPointille"), Translation::dc_MDashes(), Dialog_Frame { 415, 190, false, true })
{
    // Rows stand 28 pixels apart, from 64 to 148; the number labels made with the class sit one
    // pixel lower, at 65, 93, 121 and 149, so both sets must move together.
    for (int64_t i = 0; i < 4; ++i) {
        const int top = 64 + 28 * static_cast<int>(i);
        QLineEdit& dash = Make<QLineEdit>(QStringLiteral("LField"), { 184, top, 40, 22 }, nullptr, i);
        QLineEdit& gap = Make<QLineEdit>(QStringLiteral("EField"), { 228, top, 40, 22 }, nullptr, i);
        QLabel& unit = Make<QLabel>(QStringLiteral("Label_pixels"), { 272, top + 1, 43, 20 }, nullptr, i);
        vk::BlackOnWhite(dash);
        vk::BlackOnWhite(gap);
        unit.setText(Translation::dc_pixels());
        unit.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    vk::BlackOnWhite(TextField1);
    QLabel* const rows[] = { &Label1, &Label2, &Label3, &Label4 };
    for (int i = 0; i < 4; ++i) {
        rows[i]->setText(QString::number(i + 1));
        rows[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Label5.setText(QStringLiteral("L ="));
    Label6.setText(QStringLiteral("e ="));
    Label5.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7.setText(Translation::dc_Name());
    Label8.setText(QStringLiteral(":"));
    PushButton1.setText(Translation::dc_Apply());
    PushButton2.setText(Translation::dc_CancelButton());
    PushButton3.setText(Translation::dc_Close());

    // The name, then each row's dash and gap, then the buttons; the list takes no focus.
    QWidget* previous = &TextField1;
    for (int64_t i = 0; i < 4; ++i) {
        for (QWidget* next : { static_cast<QWidget*>(&LField(i)), static_cast<QWidget*>(&EField(i)) }) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    setTabOrder(previous, &PushButton1);
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &PushButton3);

    SetDefaultButton(PushButton1);
    // Escape and the close box end the window as Close does; Cancel brings the row back.
    SetCancelButton(PushButton3);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton2, [this] { PushButton2_Pressed(); });
    OnPressed(PushButton3, [this] { PushButton3_Pressed(); });
    Canvas1.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas1_Paint(g); };
    Canvas1.MouseDown = [this](int64_t x, int64_t y) { return Canvas1_MouseDown(x, y); };
    // textChanged also fires when DoEdit fills the field, so a stored name with spaces is shown
    // without them, while mName keeps them until the fields are next taken.
    connect(&TextField1, &QLineEdit::textChanged, this, [this] {
        vk::guardEvent(
            QStringLiteral("DialogPointille:TextField1_TextChanged"), [this] { TextField1_TextChanged(); });
    });
}

void DialogPointille::Event_Opening()
{
    // The row must be set before Charge, which reads it to find the entry.
    SelectedLine = 0;
    Charge();
    DoEdit();
}

void DialogPointille::Event_MouseEnter()
{
    ShowArrowPointer();
}

void DialogPointille::Event_Close()
{
    // What was typed since the last Apply or change of row is not read.
    Enregistre();
}

void DialogPointille::Charge()
{
    const TPointille& entry = *Module1::Tab_Pointilles(SelectedLine);
    Affecte_mvaleurs(entry.valeurs);
    mName = entry.Name;
}

void DialogPointille::Enregistre()
{
    // Name and lengths are stored together, whether or not the user changed them.
    TPointille& entry = *Module1::Tab_Pointilles(SelectedLine);
    entry.Affecte(mvaleurs);
    entry.Name = mName;
}

void DialogPointille::Affecte_mvaleurs(const vk::Array<double>& valeurs)
{
    vk::Array<double> copie;
    // Steps over whole pairs only, so a last length without a partner is dropped, and an empty
    // array gives no turn at all. For example 4, 2, 0, 3, 5 leaves 4, 2: the pair 0, 3 fails the
    // test and the 5 stands alone.
    for (int64_t k = 0; k + 1 <= valeurs.LastIndex(); k += 2) {
        if (valeurs(k) > 0 && valeurs(k + 1) > 0) {
            copie.Append(valeurs(k));
            copie.Append(valeurs(k + 1));
        }
    }
    mvaleurs = copie;
}

void DialogPointille::DoEdit()
{
    TextField1.setText(mName);
    for (int64_t i = 0; i < 4; ++i) {
        // Row i needs index 2i + 1 to exist. With four lengths the last index is 3, so rows 0 and
        // 1 are filled and rows 2 and 3 are emptied. Pairs after the fourth have no row, and
        // LitDonnees builds its list from these four rows alone.
        const bool pair = 2 * i + 1 <= mvaleurs.LastIndex();
        LField(i).setText(pair ? Motifs::Texte_Nombre(mvaleurs(2 * i)) : QString());
        EField(i).setText(pair ? Motifs::Texte_Nombre(mvaleurs(2 * i + 1)) : QString());
    }
}

void DialogPointille::LitDonnees()
{
    const auto lit = [](const QLineEdit& field) { return std::abs(Motifs::Lit_Nombre(field.text())); };
    // A whole-number running total, cut after each row: rows under one pixel add nothing.
    double total = 0;
    // Dashes and gaps of 0.4 and 0.5 in all four rows give 0.9, cut to 0 each time, and are
    // refused although they sum to 3.6; one row of 0.6 and 0.6 gives 1.2, cut to 1, and passes.
    for (int64_t i = 0; i < 4; ++i)
        total = std::trunc(total + lit(LField(i)) + lit(EField(i)));
    // The return comes before mvaleurs or mName is touched, and the caller is not told of the
    // refusal.
    if (total == 0) {
        vk::ui().beep();
        vk::ui().msgBox(Translation::dc_SomeValueAboveZero());
        return;
    }
    vk::Array<double> valeurs;
    for (int64_t j = 0; j < 4; ++j) {
        const double dash = lit(LField(j));
        if (!(dash > 0))
            continue;
        // A row counts only with both lengths above 0. A single row of 5 and 0 passes the total
        // but is skipped here, which leaves no lengths, and the list then draws a solid line.
        const double gap = lit(EField(j));
        if (gap > 0) {
            valeurs.Append(dash);
            valeurs.Append(gap);
        }
    }
    mvaleurs = valeurs;
    mName = TextField1.text();
}

void DialogPointille::PushButton1_Pressed()
{
    LitDonnees();
    // Kept rows move up, sizes replace negative values; after a refusal the working copy as it
    // was comes back.
    DoEdit();
    // The selected row of the list is drawn from mvaleurs, so it has to be painted again.
    Canvas1.Refresh();
}

void DialogPointille::PushButton2_Pressed()
{
    // Apply leaves the table alone, so loading from it also undoes changes applied since this row
    // was picked.
    Charge();
    DoEdit();
    Canvas1.Refresh();
}

void DialogPointille::PushButton3_Pressed()
{
    hide();
}

void DialogPointille::TextField1_TextChanged()
{
    const QString text = TextField1.text();
    if (text.contains(u' ')) {
        QString joined = text;
        joined.remove(u' ');
        // setText fires textChanged and so enters this method again; the second call finds no
        // space and ends there. It also puts the cursor at the end of the text.
        TextField1.setText(joined);
    }
}

bool DialogPointille::Canvas1_MouseDown(int64_t /*x*/, int64_t y)
{
    // With rows of 15 pixels, y 44 gives row 2 and y 45 gives row 3. The clamp keeps a press at y
    // 150, which would give 10, on row 9.
    const int64_t row = std::clamp<int64_t>(y / Hauteur_Ligne, 0, Nb_Lignes - 1);
    if (row == SelectedLine)
        return false;
    // Refused fields leave the working copy as it was, and the entry left receives that.
    LitDonnees();
    // Must run while SelectedLine still names the row being left; after the next line it would
    // overwrite the row just picked.
    Enregistre();
    SelectedLine = row;
    Charge();
    DoEdit();
    Canvas1.Refresh();
    return false;
}

void DialogPointille::Canvas1_Paint(vk::Graphics& g)
{
    const double width = Canvas1.width();
    const double height = Canvas1.height();
    const bool dark = Module1::Fl_DarkMode;
    g.SetAntiAliased(false);
    g.ClearRect(0, 0, width, height);
    for (int64_t i = 0; i < Nb_Lignes; ++i) {
        const double top = static_cast<double>(Hauteur_Ligne * i);
        const vk::Array<double>* pattern = &mvaleurs;
        if (i == SelectedLine) {
            g.SetDrawingColor(dark ? vk::Color::RGB(180, 180, 180) : Module1::Couleur_Noir);
            g.FillRectangle(0, top, 130, static_cast<double>(Hauteur_Ligne));
            // The colour set last is the one the sample is drawn in, so the fill comes first.
            g.SetDrawingColor(dark ? vk::Color::RGB(29, 29, 29) : Module1::Couleur_Blanc);
        } else {
            if (dark) {
                g.SetDrawingColor(vk::Color::RGB(80, 80, 80));
                g.FillRectangle(0, top, 130, static_cast<double>(Hauteur_Ligne));
                g.SetDrawingColor(vk::Color::RGB(238, 238, 238));
            } else {
                g.SetDrawingColor(Module1::Couleur_Noir);
            }
            pattern = &Module1::Tab_Pointilles(i)->valeurs;
        }
        Dessine_Echantillon(g, *pattern, top + 7);
    }
    // Drawn after the rows, whose fills would otherwise cover the frame's left edge.
    g.SetDrawingColor(dark ? Module1::Couleur_Gris : Module1::Couleur_Noir);
    g.DrawRectangle(0, 0, width, height);
}

void DialogPointille::Dessine_Echantillon(vk::Graphics& g, const vk::Array<double>& valeurs, double y)
{
    const double debut = static_cast<double>(Debut_Echantillon);
    const double fin = static_cast<double>(Fin_Echantillon);
    const int64_t last = valeurs.LastIndex();
    // No pattern to repeat: a solid sample.
    if (last < 0) {
        g.DrawLine(debut, y, fin, y);
        return;
    }
    double x = debut;
    double debutPeriode = x;
    int64_t k = 0;
    while (x < fin) {
        const double dash = Longueur_Echantillon(valeurs(k));
        // A last dash without a gap is followed at once by the first dash again.
        const double gap = k + 1 <= last ? Longueur_Echantillon(valeurs(k + 1)) : 0.0;
        // With a dash of 4.5 and a gap of 2, the first segment runs from 5 to 9 and the next
        // starts at 11. A dash that would pass 120 is cut there, which ends the loop.
        const double end = dash + x > fin ? fin : std::trunc(dash + x);
        g.DrawLine(x, y, end, y);
        x = std::trunc(end + gap);
        k += 2;
        // Progress is checked once per full pass, not per pair, because a pair under a pixel may
        // stand beside one that does move the pen. Without the check, a pattern of 0.4 and 0.3
        // would keep x at 5 and the loop would never end.
        if (k > last) {
            k = 0;
            // Lengths under a pixel never move the pen on: the rest of the row is solid.
            if (!(x > debutPeriode)) {
                if (x < fin)
                    g.DrawLine(x, y, fin, y);
                return;
            }
            debutPeriode = x;
        }
    }
}
