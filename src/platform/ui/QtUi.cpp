// The user interface of the program: Qt's message box, file, folder and colour dialogs, pop-up
// menus, the modal loop of the program's windows and the system beep, each modal over the window
// the user is working in.

#include "platform/ui/Ui.h"

#include "platform/text/Text.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <QWidgetAction>

#include <map>
#include <memory>
#include <utility>

namespace vk {

namespace {

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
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
QString nameFilters(const QList<FileFilter>& filters)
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
    return parts.join(QStringLiteral(";;"));
}

// A row with a picture is a widget of its own, so that the picture keeps its size (menu icons
// are shrunk to the style's small icon size): a check mark column, the picture, the text.
QAction* pictureRow(const MenuRow& row, QMenu& menu)
{
    auto* item = new QWidgetAction(&menu);
    auto* widget = new QWidget(&menu);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(6, 2, 6, 2);
    auto* mark = new QLabel(row.Checked ? QStringLiteral("\u2713") : QString(), widget);
    mark->setMinimumWidth(mark->fontMetrics().horizontalAdvance(QChar(0x2713)));
    layout->addWidget(mark);
    auto* image = new QLabel(widget);
    image->setPixmap(row.Picture);
    layout->addWidget(image);
    if (!row.Text.isEmpty())
        layout->addWidget(new QLabel(row.Text, widget));
    layout->addStretch();
    // The menu itself takes the clicks and keys, so that it chooses the row as any other.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setEnabled(row.Enabled);
    item->setDefaultWidget(widget);
    return item;
}

void addRows(QMenu& menu, const QList<MenuRow>& rows, std::map<const QAction*, int64_t>& tags)
{
    for (const MenuRow& row : rows) {
        if (row.Separator) {
            menu.addSeparator();
            continue;
        }
        if (!row.Submenu.isEmpty()) {
            QMenu* submenu = menu.addMenu(row.Text);
            submenu->setEnabled(row.Enabled);
            addRows(*submenu, row.Submenu, tags);
            continue;
        }
        QAction* item = row.Picture.isNull() ? new QAction(row.Text, &menu) : pictureRow(row, menu);
        item->setEnabled(row.Enabled);
        if (row.Checked && row.Picture.isNull()) {
            item->setCheckable(true);
            item->setChecked(true);
        }
        menu.addAction(item);
        tags[item] = row.Tag;
    }
}

// The widget rows show the row under the pointer or the keys as highlighted.
void highlightWidgetRows(QMenu& menu)
{
    QObject::connect(&menu, &QMenu::hovered, &menu, [&menu](QAction* hovered) {
        for (QAction* item : menu.actions()) {
            auto* row = qobject_cast<QWidgetAction*>(item);
            if (row == nullptr || row->defaultWidget() == nullptr)
                continue;
            QWidget* widget = row->defaultWidget();
            widget->setAutoFillBackground(item == hovered);
            widget->setBackgroundRole(QPalette::Highlight);
        }
    });
}

class QtUi final : public Ui {
public:
    MessageButton showMessage(const MessageDialog& dialog) override
    {
        QMessageBox box(messageBoxIcon(dialog.Icon), dialog.Title, DisplayLines(dialog.Message),
            QMessageBox::NoButton, dialogParent());
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(DisplayLines(dialog.Explanation));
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
        box.exec();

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
        return QFileDialog::getOpenFileName(dialogParent(), title, startFolder, nameFilters(filters));
    }

    QStringList openFiles(
        const QString& title, const QString& startFolder, const QList<FileFilter>& filters) override
    {
        return QFileDialog::getOpenFileNames(dialogParent(), title, startFolder, nameFilters(filters));
    }

    // The dialog adds no extension: the program gives the file its extension itself.
    QString saveFile(
        const QString& title, const QString& suggestedPath, const QList<FileFilter>& filters) override
    {
        return QFileDialog::getSaveFileName(dialogParent(), title, suggestedPath, nameFilters(filters));
    }

    QString selectFolder(const QString& title, const QString& startFolder) override
    {
        return QFileDialog::getExistingDirectory(dialogParent(), title, startFolder);
    }

    // The dialog chooses red, green and blue; the colour it gives is opaque.
    bool selectColor(Color& colour, const QString& prompt) override
    {
        QColor start = colour.toQColor();
        start.setAlpha(255);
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
        highlightWidgetRows(menu);
        for (QMenu* submenu : menu.findChildren<QMenu*>())
            highlightWidgetRows(*submenu);
        const QAction* chosen = menu.exec(where.value_or(QCursor::pos()));
        const auto found = tags.find(chosen);
        if (found == tags.end())
            return std::nullopt;
        return found->second;
    }

    int runModal(QDialog& window) override { return window.exec(); }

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

void Ui::msgBox(const QString& text)
{
    MessageDialog dialog;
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
