// The library folder browser: the root folder chosen at start, one folder level listed per
// expansion, and an item handed to the system on a double-click.

#include "palettes/library/VolumeBrowser.h"

#include "common/ProjectPictures.h"
#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/UserFolders.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Fills a folder tree on demand and translates between its items and row numbers. Event_Opening
// picks the root and Open_FolderItem builds its row; expanding a row then fires a signal that
// leads to reload_data, which reads the path kept on the item and adds its children. Collapsing
// deletes those children, so item pointers below a collapsed row dangle. Row numbers are not
// stored: they are counted anew from the expanded state at each call, so one taken before an
// expansion, collapse or sort may name another row afterwards.
constexpr int Role_Tag = Qt::UserRole;
constexpr int Role_Path = Qt::UserRole + 1;

// Parent first, then its children, stopping at a collapsed item. With a root holding A (expanded,
// one child A1) and B, the order is root 0, A 1, A1 2, B 3; once A is collapsed, B becomes 2.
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
    // A double-click starts an edit only on an item flagged editable, which tree items are not by
    // default; SetEditable sets that flag.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSortingEnabled(false);
    QObject::connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        vk::guardEvent(QStringLiteral("VolumeBrowser:RowExpanded"), [this, item] {
            // Expanding lists the folder afresh: whatever it held before goes.
            qDeleteAll(item->takeChildren());
            // reload_data only appends, so the old children must be gone first or each expansion
            // would double them. If an ancestor is collapsed, RowOf gives -1 and nothing is read.
            reload_data(RowOf(item));
        });
    });
    QObject::connect(this, &QTreeWidget::itemCollapsed, this,
        [](QTreeWidgetItem* item) { qDeleteAll(item->takeChildren()); });
}

vk::FileRef VolumeBrowser::Dossier_Utilisateur()
{
    return vk::documentsFolder().Child(QStringLiteral("Vorkanda")).Child(QStringLiteral("Vorkanda Lib"));
}

vk::FileRef VolumeBrowser::Dossier_Installe()
{
    const QString name = QStringLiteral("vorkanda/Vorkanda Lib");
    // Installed beside the program (<prefix>/bin and <prefix>/share), or in the system's data
    // folders. A program run from its build folder finds neither: the build tree is no library.
    QStringList places { QDir(vk::applicationFolder().NativePath())
            .absoluteFilePath(QStringLiteral("../share/") + name) };
    // The place beside the program comes first in the list, so it wins over the system's data
    // folders. A program in /usr/bin gives /usr/share/vorkanda/Vorkanda Lib once cleanPath has
    // removed the "..".
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        places << QDir(data).absoluteFilePath(name);
    for (const QString& place : places) {
        if (QFileInfo(place).isDir())
            return vk::FileRef(QDir::cleanPath(place));
    }
    return vk::FileRef();
}

vk::FileRef VolumeBrowser::Dossier_Initial()
{
    const vk::FileRef user = Dossier_Utilisateur();
    if (user.Exists())
        return user;
    const vk::FileRef vorkanda = vk::documentsFolder().Child(QStringLiteral("Vorkanda"));
    if (vorkanda && vorkanda.Exists())
        return vorkanda;
    const vk::FileRef installed = Dossier_Installe();
    // Not made yet: the tree says to put the libraries there.
    return installed ? installed : user;
}

bool VolumeBrowser::Tient_Des_Dessins(const QString& folder)
{
    // A folder is looked through until its first drawing; one too large to be looked through
    // whole is listed all the same.
    QDirIterator it(folder, { QStringLiteral("*.vrkd") }, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    // Folders are returned too and count towards the limit, which bounds the time spent in a deep
    // tree. The first 20001 entries are examined; a 20002nd (seen = 20001) ends the search with
    // true, unexamined.
    for (int seen = 0; it.hasNext(); ++seen) {
        it.next();
        if (seen > 20000)
            return true;
        // The isFile test keeps a folder that is itself named "x.vrkd" from counting as a drawing.
        if (it.fileInfo().isFile() && it.fileName().endsWith(QStringLiteral(".vrkd"), Qt::CaseInsensitive))
            return true;
    }
    return false;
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
    // The root has no children until it is expanded, so without this policy it would show no arrow
    // to expand it with.
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // The path must be in place before the row expands, since reload_data takes the folder from
    // it.
    SetPath(root, initial_folder.NativePath());
    // With no library in it, the folder's row opens on where to put them.
    if (!Tient_Des_Dessins(initial_folder.NativePath())) {
        root->setExpanded(true);
        // Expanding normally runs reload_data through the signal, and the note it adds counts as a
        // child. Row 0, the root, is read directly only if that left nothing.
        if (root->childCount() == 0)
            reload_data(0);
    }
}

QString VolumeBrowser::Texte_Sans_Bibliotheque(const QString& folder)
{
    return Translation::dc_NoLibraryYet().arg(QDir::toNativeSeparators(folder));
}

void VolumeBrowser::reload_data(int64_t row)
{
    QTreeWidgetItem* parent = Row(row);
    if (parent == nullptr)
        return;
    const vk::FileRef folder(Path(parent));
    // Declared outside the try block so that the message can give the index of the entry that
    // failed.
    int64_t i = 0;
    try {
        for (i = 0; i < folder.Count(); ++i) {
            vk::FileRef entry = folder.ChildAt(i);
            // An alias is replaced before any test, so visibility, name, kind and stored path are
            // those of its target; a target that is null is skipped below.
            if (entry.IsAlias())
                entry = entry.AliasTarget();
            if (!entry || !entry.Visible())
                continue;
            const QString name = entry.Name();
            QTreeWidgetItem* child = nullptr;
            if (entry.IsFolder()) {
                // This searches the whole subfolder, so listing one level can cost a walk through
                // everything beneath it.
                if (!Tient_Des_Dessins(entry.NativePath()))
                    continue;
                child = new QTreeWidgetItem(parent);
                child->setText(0, name);
                child->setIcon(0, Icone(::cicn_Folder()));
                child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
                child->setData(0, Role_Tag, QStringLiteral("Expandable"));
            } else if (name.right(5).compare(QStringLiteral(".vrkd"), Qt::CaseInsensitive) == 0) {
                child = new QTreeWidgetItem(parent);
                // The extension is five characters long, whatever its case: "Trees.VRKD" is shown
                // as "Trees". The full name survives in the stored path.
                child->setText(0, name.left(name.size() - 5));
                child->setIcon(0, Icone(::cicn_Doc_Vorkanda()));
                child->setData(0, Role_Tag, QStringLiteral("Vorkanda"));
            }
            if (child != nullptr)
                SetPath(child, entry.NativePath());
        }
    } catch (const vk::RuntimeException&) {
        vk::ui().msgBox(QStringLiteral("Error: %1").arg(i), vk::MessageIcon::Caution);
        // Children added before the failure stay, unsorted, and no note is added.
        return;
    }
    // The sort compares the shown text only, so folders and library files are mixed together.
    parent->sortChildren(0, Qt::AscendingOrder);
    if (parent->parent() == nullptr && parent->childCount() == 0) {
        auto* note = new QTreeWidgetItem(parent);
        note->setText(0, Texte_Sans_Bibliotheque(folder.NativePath()));
        note->setToolTip(0, note->text(0));
        // Without flags the note can be neither selected nor edited by the user; it also carries
        // no tag or path.
        note->setFlags(Qt::NoItemFlags);
    }
}

void VolumeBrowser::DoublePressed()
{
    const QTreeWidgetItem* item = Row(SelectedRow());
    if (item == nullptr)
        return;
    // Folders and library files take the same way: the system opens whatever is at the stored
    // path.
    QDesktopServices::openUrl(QUrl::fromLocalFile(Path(item)));
}

int64_t VolumeBrowser::RowCount() const
{
    return static_cast<int64_t>(Lignes(*this).size());
}

// Walks the shown tree on each call, so a loop over row numbers repeats the walk every time. A row
// out of range gives null, which callers must test.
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
    // Reached for a null item and for one hidden under a collapsed ancestor.
    return -1;
}

int64_t VolumeBrowser::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // Single selection mode means the first selected item is the only one.
    return selected.isEmpty() ? -1 : RowOf(selected.first());
}

void VolumeBrowser::SelectRow(int64_t row)
{
    QTreeWidgetItem* item = Row(row);
    // Any row that does not exist clears the selection, so the -1 that SelectedRow gives for none
    // can be passed back here.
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
    // Only the editable bit changes; the item's other flags are kept.
    item->setFlags(editable ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
}
