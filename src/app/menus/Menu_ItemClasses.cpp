/*
 * Turns the choice of a run-time menu entry into a call on the front drawing window or, for recent
 * files, on the application. The MenuEntry constructor ties Qt's triggered signal to the virtual
 * Event_MenuItemSelected, whose result is not read here. Text and layer entries do nothing when
 * there is no front drawing.
 */
#include "app/menus/Menu_ItemClasses.h"

#include "app/menus/Menu.h"
#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/TFile.h"
#include "app/Vorkanda.h"
#include "common/Module1_Globals.h"
#include "dialogs/options/Dialog_NbFilesOpenR.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/text/Numbers.h"

#include <QMenu>
#include <QTextEdit>

MenuEntry::MenuEntry(const QString& text, QObject* parent)
    : QAction(text, parent)
{
    // Qt flips a checkable action before it emits triggered, so !checked is the mark from before
    // the choice. It must be back in place before the handler runs, because FontStyle reads it;
    // setChecked emits toggled, not triggered, so the handler is not entered twice.
    connect(this, &QAction::triggered, this, [this](bool checked) {
        // The check marks are set by the front drawing, not by the choice.
        if (isCheckable())
            setChecked(!checked);
        vk::guardEvent(QStringLiteral("App1:MenuSelected"), [this] { Event_MenuItemSelected(); });
    });
}

bool FontFontName::Event_MenuItemSelected()
{
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->DoFontFontName(mIndex);
    return false;
}

bool FontSize::Event_MenuItemSelected()
{
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->DoFontSize(mIndex);
    return false;
}

bool FontPos::Event_MenuItemSelected()
{
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Change_Pos_of_String(mIndex);
    return false;
}

namespace {

// The check mark of the Style entry at that position, read now.
bool styleMark(int64_t position)
{
    // The position counts everything in the submenu, separators included, so plain, bold, italic
    // and underline must stay its first four entries, in that order.
    QMenu* styles = MainMenuBar()->Submenu(QStringLiteral("TextStyle"));
    if (styles == nullptr)
        throw vk::NilObjectException(QStringLiteral("The menu bar has no item TextStyle"));
    const QList<QAction*> entries = styles->actions();
    if (position < 0 || position >= entries.size())
        throw vk::OutOfBoundsException(QStringLiteral("The Style menu has no entry %1").arg(position));
    return entries[static_cast<int>(position)]->isChecked();
}

} // namespace

bool FontStyle::Event_MenuItemSelected()
{
    WDessin* w = Module1::Dessin_Courant.get();
    if (w == nullptr)
        return false;
    QTextEdit* editor = w->EditField1;
    // A text editor in use takes the style itself; otherwise the style goes to the drawing.
    const bool editorOpen = editor != nullptr && editor->isVisible() && editor->isEnabled();
    auto set = [&](int64_t style, bool on) {
        if (editorOpen) {
            QTextCharFormat format;
            if (style == 1)
                format.setFontWeight(on ? QFont::Bold : QFont::Normal);
            else if (style == 2)
                format.setFontItalic(on);
            else
                format.setFontUnderline(on);
            // Merging changes just the property set above: switching bold leaves italic and
            // underline as they are.
            editor->mergeCurrentCharFormat(format);
        } else if (style == 1) {
            w->DoFontBold(on);
        } else if (style == 2) {
            w->DoFontItalic(on);
        } else {
            w->DoFontUnderline(on);
        }
    };
    // Choosing bold (1) while its entry is checked gives set(1, false), hence normal weight. Plain
    // (0) reads no mark and clears all three styles.
    switch (mIndex) {
    case 0:
        if (editorOpen) {
            set(1, false);
            set(2, false);
            set(3, false);
        } else {
            w->DoFontPlain();
        }
        break;
    case 1:
    case 2:
    case 3:
        set(mIndex, !styleMark(mIndex));
        break;
    default:
        break;
    }
    // Comes after the change, since the constructor has undone Qt's own flip and the marks are
    // left to the drawing.
    w->Update_Menus_Font();
    w->String_Selected();
    return false;
}

bool MPutOnLayer::Event_MenuItemSelected()
{
    // An entry whose data() was never set converts to 0 and so acts on layer index 0.
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->DoPutOnLayer(data().toLongLong());
    return false;
}

bool MOpenRecent::Event_MenuItemSelected()
{
    try {
        if (mIndex >= 0) {
            // The list may have changed since the entry was made, so the position is checked now:
            // with LastIndex() at 4, an mIndex of 5 opens nothing, nor does a null slot.
            if (mIndex <= Module1::Tab_OpenRecent.LastIndex() && Module1::Tab_OpenRecent(mIndex))
                App().Service.Test_and_Open(vk::FileRef(Module1::Tab_OpenRecent(mIndex)->TAbsolutePath));
        } else if (mIndex == -2) {
            Module1::Efface_OpenRecent();
        } else if (mIndex == -3) {
            Dialog_NbFilesOpenR& window = Dialog_NbFilesOpenR::Instance();
            window.TextField1.setText(vk::Str(Module1::Nb_Files_OpenRecent));
            window.Show();
        }
    }
    VK_CATCH("MOpenRecent", true)
    return true;
}
