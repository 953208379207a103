/*
 * Fills a size pop-up, shows a stored size in it and turns the user's row into a size.
 * Remplit_Tailles must run first, since the other two functions take the last row, by position and
 * not by text, as the one for sizes outside the list. Listed sizes are read back from the row
 * texts, so those texts must stay numeric. Edits made here block the pop-up's signals, so that
 * they do not call back into the handler that reports a choice.
 */
#include "dialogs/dimensions/Size_Popup.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "platform/text/Numbers.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Replaces the last row by `text`; the rows' own edits are no choice of the user.
void Reecrit_Derniere(QComboBox& popup, const QString& text, bool select)
{
    const QSignalBlocker quiet(popup);
    // Read before the removal, which may move the selection. With nine rows, a selection on row 3
    // is restored to 3, and one on row 8 follows the rewritten row.
    const int current = popup.currentIndex();
    const int last = popup.count() - 1;
    popup.removeItem(last);
    popup.addItem(text);
    popup.setCurrentIndex(select || current == last ? popup.count() - 1 : current);
}

int64_t Taille_Cote_En_Vigueur()
{
    // The front drawing's style comes before the application's default; 10 is used when the style
    // so picked is null.
    const vk::Ref<Data_Cote>& style
        = Module1::Dessin_Courant ? Module1::Dessin_Courant->w_Data_Cote : Module1::Gbl_Data_Cote;
    return style ? style->Cote_TextSize : 10;
}

} // namespace

void Remplit_Tailles(QComboBox& popup)
{
    const QSignalBlocker quiet(popup);
    popup.clear();
    popup.addItems({ Translation::dc_n9(), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
        QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("24"), QStringLiteral("36"),
        Translation::dc_MOther() });
    popup.setCurrentIndex(0);
}

void Affiche_Taille(QComboBox& popup, int64_t size, const QString& separator)
{
    const QSignalBlocker quiet(popup);
    const int last = popup.count() - 1;
    // The last row is selected as the fallback, and a match replaces it. Size 12 stops at row 2;
    // size 17 matches no listed row, so the last row stays selected and is rewritten with 17.
    popup.setCurrentIndex(last);
    for (int row = 0; row <= last; ++row) {
        if (vk::ValInteger(popup.itemText(row)) == size) {
            popup.setCurrentIndex(row);
            break;
        }
    }
    if (popup.currentIndex() == last)
        Reecrit_Derniere(popup, Translation::dc_MOther() + separator + vk::Str(size), true);
}

void Taille_Choisie(QComboBox& popup, int64_t& size)
{
    const int row = popup.currentIndex();
    if (row < 0)
        return;
    if (row != popup.count() - 1) {
        size = vk::ToInteger(vk::Val(popup.itemText(row)));
        // The selection stays on the user's row; just the number that the last row may carry from
        // an earlier choice is dropped.
        Reecrit_Derniere(popup, Translation::dc_Other(), false);
        return;
    }
    DialogFontSize& prompt = DialogFontSize::Instance();
    // Closes the prompt on both ways out, after its field has been read.
    const auto closing = qScopeGuard([&prompt] { prompt.Close(); });
    prompt.EditField1.setText(vk::Str(Taille_Cote_En_Vigueur()));
    // Cleared before showing, so that an OK from an earlier use does not count as the answer to
    // this one.
    prompt.isOK = false;
    prompt.ShowModal();
    if (!prompt.isOK)
        return;
    // A text needs a size of at least one point; the prompt lets fractions below 1 through.
    size = std::max<int64_t>(1, vk::ToInteger(vk::CDbl(prompt.EditField1.text())));
    Reecrit_Derniere(popup, Translation::dc_Other() + u' ' + vk::Str(size), true);
}
