// The library folder browser: the root folder chosen at start, one folder level listed per
// expansion, and an item handed to the system on a double-click.

#include "palettes/library/VolumeBrowser.h"

#include "common/ProjectPictures.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/UserFolders.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QUrl>

namespace {

constexpr int Role_Tag = Qt::UserRole;
constexpr int Role_Path = Qt::UserRole + 1;

void Pre_Ordre(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& out)
{
    out.push_back(item);
    if (!item->isExpanded())
        return;
    for (int i = 0; i < item->childCount(); ++i)
        Pre_Ordre(item->child(i), out);
}

std::vector<QTreeWidgetItem*> Lignes(const QTreeWidget& tree)
{
    std::vector<QTreeWidgetItem*> out;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        Pre_Ordre(tree.topLevelItem(i), out);
    return out;
}

QIcon Icone(const PictureRef& picture)
{
    return picture ? QIcon(QPixmap::fromImage(picture->drawableImage())) : QIcon();
}

} // namespace

VolumeBrowser::VolumeBrowser(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("ListBox1"));
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSortingEnabled(false);
    QObject::connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        vk::guardEvent(QStringLiteral("VolumeBrowser:RowExpanded"), [this, item] {
            // Expanding lists the folder afresh: whatever it held before goes.
            qDeleteAll(item->takeChildren());
            reload_data(RowOf(item));
        });
    });
    QObject::connect(this, &QTreeWidget::itemCollapsed, this,
        [](QTreeWidgetItem* item) { qDeleteAll(item->takeChildren()); });
}

vk::FileRef VolumeBrowser::Dossier_Initial()
{
    vk::FileRef candidate;
    vk::FileRef fallback;
    const vk::FileRef vorkanda = vk::documentsFolder().Child(QStringLiteral("Vorkanda"));
    if (vorkanda && vorkanda.Exists()) {
        candidate = vorkanda.Child(QStringLiteral("Vorkanda Lib"));
        fallback = vorkanda;
    } else {
        QDir base(vk::applicationFolder().NativePath());
        if (base.dirName().compare(QStringLiteral("MacOS"), Qt::CaseInsensitive) == 0)
            base.cd(QStringLiteral("../../.."));
        fallback = vk::FileRef(base.absolutePath());
        candidate = fallback.Child(QStringLiteral("Vorkanda Lib"));
    }
    return candidate && candidate.Exists() ? candidate : fallback;
}

void VolumeBrowser::Event_Opening()
{
    initial_folder = Dossier_Initial();
    Open_FolderItem();
}

void VolumeBrowser::Open_FolderItem()
{
    clear();
    auto* root = new QTreeWidgetItem(this);
    root->setText(0, initial_folder.Name());
    root->setIcon(0, Icone(::cicn_Folder()));
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    SetPath(root, initial_folder.NativePath());
}

void VolumeBrowser::reload_data(int64_t row)
{
    QTreeWidgetItem* parent = Row(row);
    if (parent == nullptr)
        return;
    const vk::FileRef folder(Path(parent));
    int64_t i = 0;
    try {
        for (i = 0; i < folder.Count(); ++i) {
            vk::FileRef entry = folder.ChildAt(i);
            if (entry.IsAlias())
                entry = entry.AliasTarget();
            if (!entry || !entry.Visible())
                continue;
            const QString name = entry.Name();
            QTreeWidgetItem* child = nullptr;
            if (entry.IsFolder()) {
                child = new QTreeWidgetItem(parent);
                child->setText(0, name);
                child->setIcon(0, Icone(::cicn_Folder()));
                child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
                child->setData(0, Role_Tag, QStringLiteral("Expandable"));
            } else if (name.right(5).compare(QStringLiteral(".vrkd"), Qt::CaseInsensitive) == 0) {
                child = new QTreeWidgetItem(parent);
                child->setText(0, name.left(name.size() - 5));
                child->setIcon(0, Icone(::cicn_Doc_Vorkanda()));
                child->setData(0, Role_Tag, QStringLiteral("Vorkanda"));
            }
            if (child != nullptr)
                SetPath(child, entry.NativePath());
        }
    } catch (const vk::RuntimeException&) {
        vk::ui().msgBox(QStringLiteral("Error: %1").arg(i));
        return;
    }
    parent->sortChildren(0, Qt::AscendingOrder);
}

void VolumeBrowser::DoublePressed()
{
    const QTreeWidgetItem* item = Row(SelectedRow());
    if (item == nullptr)
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(Path(item)));
}

int64_t VolumeBrowser::RowCount() const
{
    return static_cast<int64_t>(Lignes(*this).size());
}

QTreeWidgetItem* VolumeBrowser::Row(int64_t row) const
{
    const std::vector<QTreeWidgetItem*> rows = Lignes(*this);
    return row >= 0 && row < static_cast<int64_t>(rows.size()) ? rows[static_cast<size_t>(row)] : nullptr;
}

int64_t VolumeBrowser::RowOf(const QTreeWidgetItem* item) const
{
    const std::vector<QTreeWidgetItem*> rows = Lignes(*this);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == item)
            return static_cast<int64_t>(i);
    }
    return -1;
}

int64_t VolumeBrowser::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : RowOf(selected.first());
}

void VolumeBrowser::SelectRow(int64_t row)
{
    QTreeWidgetItem* item = Row(row);
    if (item == nullptr)
        clearSelection();
    else
        setCurrentItem(item);
}

QString VolumeBrowser::Tag(const QTreeWidgetItem* item)
{
    return item == nullptr ? QString() : item->data(0, Role_Tag).toString();
}

QString VolumeBrowser::Path(const QTreeWidgetItem* item)
{
    return item == nullptr ? QString() : item->data(0, Role_Path).toString();
}

void VolumeBrowser::SetPath(QTreeWidgetItem* item, const QString& path)
{
    item->setData(0, Role_Path, path);
}

void VolumeBrowser::SetEditable(int64_t row, bool editable)
{
    QTreeWidgetItem* item = Row(row);
    if (item == nullptr)
        return;
    const Qt::ItemFlags flags = item->flags();
    item->setFlags(editable ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
}
