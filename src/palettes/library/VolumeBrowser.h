#pragma once

// The library folder browser: one root folder shown as a tree, folders as expandable rows and
// library files (".vrkd", any letter case) as leaves, hidden entries and other files left out.
// A folder is read when its row is expanded, one level at a time; its children are sorted by
// name. Rows are numbered from the top in the order shown (the root is row 0); each row keeps
// its tag ("Expandable" for a folder below the root, "Vorkanda" for a library file, none for the
// root) and the native path of its item.
//
// Only the folders that hold a library file, at any depth, are listed. The root at start: the
// user's library folder, "Vorkanda Lib" in the folder "Vorkanda" of the documents folder, else
// that "Vorkanda" folder; without it, the library installed with the program (its data folder
// "vorkanda/Vorkanda Lib"); without that, the user's library folder still to be made. A root that
// holds no library opens on a row saying where to put them.

#include "platform/files/FileRef.h"

#include <QString>
#include <QTreeWidget>

#include <cstdint>

class VolumeBrowser : public QTreeWidget {
public:
    static constexpr int PathColumn = 2;

    explicit VolumeBrowser(QWidget* parent);

    vk::FileRef initial_folder;

    // Chooses the root folder as at start and shows it.
    void Event_Opening();
    // Shows initial_folder as the single collapsed root row.
    void Open_FolderItem();
    // Lists the folder of row `row` under it, then sorts.
    void reload_data(int64_t row);
    // Hands the selected row's item to the system; nothing without a selection.
    void DoublePressed();

    // ---- Rows, numbered from the top as shown.
    int64_t RowCount() const;
    QTreeWidgetItem* Row(int64_t row) const;
    int64_t RowOf(const QTreeWidgetItem* item) const;
    int64_t SelectedRow() const;
    void SelectRow(int64_t row);
    static QString Tag(const QTreeWidgetItem* item);
    static QString Path(const QTreeWidgetItem* item);
    static void SetPath(QTreeWidgetItem* item, const QString& path);
    // Makes the row's name editable in place, or plain.
    void SetEditable(int64_t row, bool editable);

    // The folder chosen at start.
    static vk::FileRef Dossier_Initial();
    // The user's library folder, made or not.
    static vk::FileRef Dossier_Utilisateur();
    // The library installed with the program; none when there is none.
    static vk::FileRef Dossier_Installe();
    // Whether `folder` or a folder inside it holds a library file.
    static bool Tient_Des_Dessins(const QString& folder);
    // The row of a root without a library: where to put them.
    static QString Texte_Sans_Bibliotheque(const QString& folder);
};
