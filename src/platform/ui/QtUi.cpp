// The user interface of the program: Qt's message box, file, folder and colour dialogs, pop-up
// menus, the modal loop of the program's windows, the page-setup and print dialogs and the system beep, each
// modal over the window the user is working in.

#include "platform/ui/Ui.h"

#include "platform/script/ScriptEngine.h"
#include "platform/text/Text.h"
#include "platform/ui/MenuMnemonics.h"
#include "platform/ui/MenuPictures.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace vk {

namespace {

// A message box lays its whole text out before it shows: a text of millions of characters (a
// script's error, a name a file gives) held the program for minutes, and one of thousands of
// lines stood beyond the screen, its buttons out of reach. A box shows at most 3,000 characters
// in at most 40 lines, an ellipsis where the text is cut.
QString shownInBox(const QString& text)
{
    constexpr qsizetype Characters = 3000;
    constexpr qsizetype Lines = 40;
    const QString broken = DisplayLines(text);
    if (broken.size() <= Characters && broken.count(u'\n') < Lines)
        return broken;
    const QString cut = FewOf({ broken }, 1, Characters).items.constFirst();
    const FewItems lines = FewOf(cut.split(u'\n'), Lines, Characters);
    QString shown = lines.items.join(u'\n');
    if (lines.leftOut > 0)
        shown += QStringLiteral("\n") + QChar(0x2026);
    return shown;
}

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// A box asking about a window shown on screen stands in front of that window's own window, centred
// over it and inside its screen's free area.
QWidget* boxParent(const MessageDialog& dialog)
{
    if (dialog.About && dialog.About->isVisible() && QApplication::activeModalWidget() == nullptr)
        return dialog.About->window();
    return dialogParent();
}

// A message box standing centred over the window its question is about, inside that window's
// screen's free area; placed once it has taken its own size, right before it shows.
class BoxOver final : public QMessageBox {
public:
    BoxOver(Icon icon, const QString& title, const QString& text, QWidget* parent, QWidget* about)
        : QMessageBox(icon, title, text, NoButton, parent)
        , mAbout(about)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!mAbout || !mAbout->isVisible())
            return;
        const QRect over(mAbout->mapToGlobal(QPoint(0, 0)), mAbout->size());
        QRect place(QPoint(0, 0), frameGeometry().size().expandedTo(size()));
        place.moveCenter(over.center());
        if (const QScreen* screen = mAbout->screen()) {
            const QRect free = screen->availableGeometry();
            place.moveLeft(std::max(free.left(), std::min(place.left(), free.right() - place.width() + 1)));
            place.moveTop(std::max(free.top(), std::min(place.top(), free.bottom() - place.height() + 1)));
        }
        move(place.topLeft());
    }

private:
    QPointer<QWidget> mAbout;
};

// A box asked for with no title is titled with the program's name: with an empty title the
// window system's list, and the tools that read the older title property, showed it blank.
QString boxTitle(const MessageDialog& dialog)
{
    return dialog.Title.trimmed().isEmpty() ? QGuiApplication::applicationDisplayName() : dialog.Title;
}

QMessageBox::Icon messageBoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Note:
        return QMessageBox::Information;
    case MessageIcon::Caution:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// "Drawings (*.vrkd *.mvrkd);;Pictures (*.png)"; a filter without extensions takes any file.
QStringList nameFilterList(const QList<FileFilter>& filters)
{
    QStringList parts;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const QString& extension : filter.Extensions)
            patterns.append(QStringLiteral("*.") + extension);
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        parts.append(filter.Name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return parts;
}

QString nameFilters(const QList<FileFilter>& filters)
{
    return nameFilterList(filters).join(QStringLiteral(";;"));
}

void addRows(QMenu& menu, const QList<MenuRow>& rows, std::map<const QAction*, int64_t>& tags)
{
    for (const MenuRow& row : rows) {
        if (row.Separator) {
            menu.addSeparator();
            continue;
        }
        if (!row.Submenu.isEmpty()) {
            QMenu* submenu = menu.addMenu(WithMnemonic(row.Text, row.Mnemonic));
            submenu->setEnabled(row.Enabled);
            addRows(*submenu, row.Submenu, tags);
            continue;
        }
        QAction* item = menu.addAction(WithMnemonic(row.Text, row.Mnemonic));
        if (!row.Picture.isNull())
            SetMenuPicture(menu, *item, row.Picture);
        item->setEnabled(row.Enabled);
        if (row.Checked) {
            item->setCheckable(true);
            item->setChecked(true);
        }
        tags[item] = row.Tag;
    }
}

// Runs a dialog made on the heap and deletes it after: the window it stands on may be deleted
// while it is up (and its children with it), which then counts as not accepted.
bool acceptedWatched(QDialog* made)
{
    const ScriptEngine::UserWait waiting;
    const QPointer<QDialog> dialog = made;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return false;
    delete dialog.data();
    return accepted;
}

class QtUi final : public Ui {
public:
    MessageButton showMessage(const MessageDialog& dialog) override
    {
        // On the heap and watched: the window the box stands on may be deleted while the box is
        // up (a drawing let go during the question), and its children with it.
        const QPointer<QMessageBox> watched = new BoxOver(messageBoxIcon(dialog.Icon), boxTitle(dialog),
            shownInBox(dialog.Message), boxParent(dialog), dialog.About.data());
        QMessageBox& box = *watched;
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(shownInBox(dialog.Explanation));
        QPushButton* action = box.addButton(dialog.ActionCaption, QMessageBox::AcceptRole);
        // Not a reject role: Escape must never pick the alternate answer ("Don't save").
        QPushButton* alternate = dialog.AlternateCaption.isEmpty()
            ? nullptr
            : box.addButton(dialog.AlternateCaption, QMessageBox::DestructiveRole);
        QPushButton* cancel = dialog.CancelCaption.isEmpty()
            ? nullptr
            : box.addButton(dialog.CancelCaption, QMessageBox::RejectRole);
        box.setDefaultButton(action);
        // Escape cancels; a box with a single button closes with it; with an action and an
        // alternate button only, Escape and the close box do nothing.
        if (cancel)
            box.setEscapeButton(cancel);
        else if (!alternate)
            box.setEscapeButton(action);
        {
            const ScriptEngine::UserWait waiting;
            box.exec();
        }
        // A box gone with its window was not answered: it cancels where it can, and never gives
        // the alternate answer ("Don't save").
        if (!watched)
            return cancel ? MessageButton::Cancel : MessageButton::Action;
        const std::unique_ptr<QMessageBox> owned(watched.data());

        QAbstractButton* clicked = box.clickedButton();
        if (clicked && clicked == alternate)
            return MessageButton::Alternate;
        if (cancel && clicked != action)
            return MessageButton::Cancel;
        return MessageButton::Action;
    }

    QString openFile(
        const QString& title, const QString& startFolder, const QList<FileFilter>& filters) override
    {
        const ScriptEngine::UserWait waiting;
        return QFileDialog::getOpenFileName(dialogParent(), title, startFolder, nameFilters(filters));
    }

    QStringList openFiles(
        const QString& title, const QString& startFolder, const QList<FileFilter>& filters) override
    {
        const ScriptEngine::UserWait waiting;
        return QFileDialog::getOpenFileNames(dialogParent(), title, startFolder, nameFilters(filters));
    }

    // The dialog adds no extension: the program gives the file its extension itself.
    QString saveFile(const QString& title, const QString& suggestedPath, const QList<FileFilter>& filters,
        qsizetype* chosenFilter) override
    {
        const QStringList names = nameFilterList(filters);
        QString selected;
        const ScriptEngine::UserWait waiting;
        const QString path = QFileDialog::getSaveFileName(
            dialogParent(), title, suggestedPath, names.join(QStringLiteral(";;")), &selected);
        if (chosenFilter != nullptr)
            *chosenFilter = std::max<qsizetype>(names.indexOf(selected), 0);
        return path;
    }

    QString selectFolder(const QString& title, const QString& startFolder) override
    {
        const ScriptEngine::UserWait waiting;
        return QFileDialog::getExistingDirectory(dialogParent(), title, startFolder);
    }

    // The dialog chooses red, green and blue; the colour it gives is opaque.
    bool selectColor(Color& colour, const QString& prompt) override
    {
        QColor start = colour.toQColor();
        start.setAlpha(255);
        const ScriptEngine::UserWait waiting;
        const QColor chosen = QColorDialog::getColor(start, dialogParent(), prompt);
        if (!chosen.isValid())
            return false;
        colour = Color(chosen.red(), chosen.green(), chosen.blue());
        return true;
    }

    std::optional<int64_t> popUpMenu(const QList<MenuRow>& rows, std::optional<QPoint> where) override
    {
        QMenu menu;
        std::map<const QAction*, int64_t> tags;
        addRows(menu, rows, tags);
        const ScriptEngine::UserWait waiting;
        const QAction* chosen = menu.exec(where.value_or(QCursor::pos()));
        const auto found = tags.find(chosen);
        if (found == tags.end())
            return std::nullopt;
        return found->second;
    }

    int runModal(QDialog& window) override
    {
        const ScriptEngine::UserWait waiting;
        return window.exec();
    }

    bool pageSetup(QPrinter& printer) override
    {
        return acceptedWatched(new QPageSetupDialog(&printer, dialogParent()));
    }

    bool printDialog(QPrinter& printer) override
    {
        auto* dialog = new QPrintDialog(&printer, dialogParent());
        dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (!acceptedWatched(dialog))
            return false;
        if (printer.printRange() != QPrinter::PageRange)
            printer.setFromTo(0, 0);
        return true;
    }

    void openUrl(const QUrl& address) override { QDesktopServices::openUrl(address); }

    void beep() override { QApplication::beep(); }
};

struct UiSlot {
    QtUi builtIn;
    std::unique_ptr<Ui> installed;
};

UiSlot& uiSlot()
{
    static UiSlot slot;
    return slot;
}

} // namespace

MenuRow MenuRow::separator()
{
    MenuRow row;
    row.Separator = true;
    return row;
}

namespace {

std::function<QString()>& actionCaption()
{
    static std::function<QString()> caption;
    return caption;
}

} // namespace

QString defaultActionCaption()
{
    return actionCaption() ? actionCaption()() : QStringLiteral("OK");
}

void setDefaultActionCaption(std::function<QString()> caption)
{
    actionCaption() = std::move(caption);
}

void Ui::msgBox(const QString& text, MessageIcon icon)
{
    MessageDialog dialog;
    dialog.Icon = icon;
    dialog.Message = text;
    showMessage(dialog);
}

Ui& ui()
{
    UiSlot& slot = uiSlot();
    return slot.installed ? *slot.installed : slot.builtIn;
}

std::unique_ptr<Ui> setUi(std::unique_ptr<Ui> replacement)
{
    return std::exchange(uiSlot().installed, std::move(replacement));
}

} // namespace vk
