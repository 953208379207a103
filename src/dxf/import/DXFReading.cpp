#include "dxf/import/DXFReading.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/SystemAppearance.h"

#include <QCursor>
#include <QLabel>

DXFReading::DXFReading()
    : Dialog_Single(QStringLiteral("DXFReading"), Translation::dc_ReadingDXFFile(),
        Dialog_Frame { 231, 70, false, false })
{
    Label1.setText(Translation::dc_Reading());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3.setText(Translation::dc_ToStop());
    for (QLabel* label : { &Label1, &Label2, &Label3, &Label4 }) {
        if (label != &Label1)
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(false);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        QFont font = label->font();
        font.setPointSize(10);
        label->setFont(font);
    }
}

void DXFReading::Show()
{
    show();
}

void DXFReading::Montre(QLabel& label, const QString& text)
{
    label.setText(text);
    label.repaint();
    // The pending events run through the cancel test, which holds back every click and key but
    // Escape until the import ends, and notes Escape for the import's own test.
    vk::UserCancelled();
}

void DXFReading::Event_Activate()
{
    // The window system may tell of the activation once the import has put the window away and
    // the arrow back (a long file keeps the window up past the word): the wait cursor is only
    // for the time the window shows.
    if (!isVisible())
        return;
    Module1::Set_App_MouseCursor(QCursor(Qt::WaitCursor));
    Module1::Curseur_Affiche = -1;
}
