// PENDING (text editing and find/replace): stand-in bodies of the drawing-window members that the
// text editing will provide: the in-place styled and plain editors, the last selected text and
// the case transforms. The editors do not open; closing one hides it. Each does the least its
// callers need; most tell the stand-ins' witness that they ran (common/StandIns.h), and the case
// transform without a witness (in the program) reports that it is not available yet. The text
// editing replaces this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"
#include "model/texts/Objet_String.h"
#include "platform/text/StyledText.h"

#include <QTextEdit>

// PENDING: the in-place editor does not open yet.
void WDessin::EditString(double) { }

// PENDING: the plain text editor does not open; the text waits, empty, at NumStringEdit.
void WDessin::EditString_NoStyled(double) { }

// PENDING: closes the styled editor.
void WDessin::Ferme_EditField1()
{
    StandIns::handlerRan(QStringLiteral("Ferme_EditField1"));
    if (EditField1 != nullptr)
        EditField1->setVisible(false);
    Fl_MouseInEditField1 = false;
}

// PENDING: closes the plain editor.
void WDessin::Ferme_EditField_NoStyled()
{
    StandIns::handlerRan(QStringLiteral("Ferme_EditField_NoStyled"));
    if (EditField_NoStyled != nullptr)
        EditField_NoStyled->setVisible(false);
    Fl_MouseInEditField1 = false;
}

// PENDING: the last selected text, its attributes shown only through Affiche_Attributs_String.
int64_t WDessin::String_Selected()
{
    StandIns::handlerRan(QStringLiteral("String_Selected"));
    for (int64_t k = NbSelected; k >= 1; --k) {
        const int64_t index = Liste_Selected(k);
        if (dynamic_cast<Objet_String*>(Liste_Objet(index).get())) {
            Affiche_Attributs_String(index);
            return index;
        }
    }
    return 0;
}

// PENDING: the copy of a styled text with a range in another case. Stands in by returning the
// text unchanged.
std::shared_ptr<vk::StyledText> WDessin::TransformText(
    const std::shared_ptr<vk::StyledText>& text, int64_t start, int64_t length, int64_t code)
{
    StandIns::commandRan(QStringLiteral("TransformText(%1,%2,%3)").arg(start).arg(length).arg(code));
    return text ? std::make_shared<vk::StyledText>(*text) : nullptr;
}
