// The Text menu's commands: the case conversions and find/replace. A conversion acts on the
// characters selected in the in-place editor while a text is edited there, else on every
// selected text of the drawing, as one undo step. Letters are converted one for one, so that a
// text keeps its length and every style run and paragraph stays on the same characters (a whole
// string conversion turns "ß" into "SS" and would shift them).

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "model/texts/Objet_String.h"
#include "platform/text/StyledText.h"
#include "platform/ui/DesktopTextArea.h"

#include <QTextCursor>
#include <QTextEdit>

QString WDessin::Change_Casse(const QString& text, int64_t code)
{
    QString converted = text;
    bool wordStart = true;
    for (QChar& c : converted) {
        const bool inWord = c.isLetterOrNumber() || c == QLatin1Char('\'');
        if (code == 0)
            c = c.toUpper();
        else if (code == 1)
            c = c.toLower();
        else if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = !inWord;
    }
    return converted;
}

bool WDessin::Transforme_Casse(int64_t code)
{
    if (!Module1::Dessin_Courant || NbSelected <= 0)
        return true;
    if (EditField1 != nullptr && EditField1->isVisible() && EditField1->isEnabled()) {
        // The editor's own characters, each keeping its format; the text object receives them
        // when the editing ends, so no undo step is taken here.
        QTextCursor cursor = EditField1->textCursor();
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        const int caret = cursor.position();
        const int anchor = cursor.anchor();
        const QString selected = EditField1->toPlainText().mid(start, end - start);
        const QString converted = Change_Casse(selected, code);
        QTextCursor edit(EditField1->document());
        edit.beginEditBlock();
        for (int i = 0; i < selected.size(); ++i) {
            if (selected[i] == converted[i])
                continue;
            edit.setPosition(start + i);
            edit.setPosition(start + i + 1, QTextCursor::KeepAnchor);
            const QTextCharFormat format = edit.charFormat();
            edit.insertText(QString(converted[i]), format);
        }
        edit.endEditBlock();
        DoRedimEditField1();
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        EditField1->setTextCursor(cursor);
        return true;
    }
    for (int64_t i = 1; i <= NbSelected; ++i) {
        auto* text = dynamic_cast<Objet_String*>(Liste_Objet(Liste_Selected(i)).get());
        if (text == nullptr)
            continue;
        mCachedTA->StyledText().SetRTFData(text->mRTFData.Rtf());
        auto styled = std::make_shared<vk::StyledText>(mCachedTA->StyledText());
        const std::shared_ptr<vk::StyledText> converted = TransformText(styled, 0, styled->Length(), code);
        if (!converted)
            continue; // reported by the conversion; the text stays as it was
        text->Marque_Change();
        text->mRTFData = converted->RTFData();
        text->Texte = Change_Casse(text->Texte, code);
        text->fl_doCalcul = true;
    }
    Redraw_Selected();
    Empile_Undo();
    return true;
}

bool WDessin::_TransformUppercase_Action()
{
    return Transforme_Casse(0);
}

bool WDessin::_TransformLowercase_Action()
{
    return Transforme_Casse(1);
}

bool WDessin::_TransformCapitalise_Action()
{
    return Transforme_Casse(2);
}

// One find/replace window for the whole run, shown beside the drawings.
bool WDessin::_MTextFind_Action()
{
    DialogFindReplace::Instance().Show();
    return true;
}
