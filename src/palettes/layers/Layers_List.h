#pragma once

// The layer list of the layers window: a table of nine fixed columns without a header (the window
// heads them; the last one stands right after column Visible_Apres), one row per layer, with
// check-box cells, cells edited in place and a colour cell that the window paints.
//
// The window reads and fills it by row and column, as a list box is read: texts, check boxes and
// the editable cells. Changes made that way never reach the window's handlers; only what the
// user does does:
// - CellPressed(row, column, x, y) runs for every press on a cell, before the list selects,
//   ticks or edits anything;
// - CellAction(row, column) after the user has ticked or unticked a box, or typed a new text
//   into a cell (the cell already shows it);
// - DragReorderRows(row) when a row pressed and dragged is let go over another row (below the
//   last row counts as the last row): the handler moves the layers itself and the list refills;
// - CellKeyDown(row, column, key) for Return, Enter and Tab in a cell being edited: the text is
//   kept in the cell, the editor closes, and the key goes no further;
// - SelectionChanged, FocusReceived and FocusLost as the names say;
// - PaintCellBackground(g, row, column) before a cell is painted; true: the handler painted it
//   and the list draws nothing there.

#include <QTableWidget>

#include <cstdint>
#include <functional>

namespace vk {
class Graphics;
} // namespace vk

class Layers_List : public QTableWidget {
public:
    static constexpr int Nb_Colonnes = 9;
    // The column that the last one is shown after.
    static constexpr int Visible_Apres = 4;

    explicit Layers_List(QWidget* parent);
    ~Layers_List() override;

    int RowCount() const { return rowCount(); }
    void RemoveAllRows();
    // Rows up to `count`, each with plain empty cells.
    void SetRowCount(int count);
    // Appends a row holding `text` in column 0; the other cells start empty and plain.
    void AddRow(const QString& text);

    QString CellTextAt(int row, int column) const;
    void SetCellTextAt(int row, int column, const QString& text);
    // A cell becomes a check box, unticked.
    void SetCellCheckBox(int row, int column);
    bool CellCheckBoxValueAt(int row, int column) const;
    void SetCellCheckBoxValueAt(int row, int column, bool value);
    // An editable text cell or a plain one.
    void SetCellEditable(int row, int column, bool editable);
    bool CellEditable(int row, int column) const;
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    // Where the column starts across the list, its frame included: the window puts the column's
    // heading there.
    int ColumnLeft(int column) const;

    bool RowSelectedAt(int row) const;
    void SetRowSelectedAt(int row, bool selected);

    std::function<bool(int row, int column, int x, int y)> CellPressed;
    std::function<void(int row, int column)> CellAction;
    std::function<bool(int row)> DragReorderRows;
    std::function<bool(int row, int column, const QString& key)> CellKeyDown;
    std::function<void()> SelectionChanged;
    std::function<void()> FocusReceived;
    std::function<void()> FocusLost;
    std::function<bool(vk::Graphics& g, int row, int column)> PaintCellBackground;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Peintre;
    friend class Peintre;

    // Runs a change made by the program, which the handlers do not hear of.
    template <class F> void Sans_Evenement(F&& change);
    // The columns' widths in the list's font.
    void Ajuste_Colonnes();
    QTableWidgetItem& Cellule(int row, int column);

    int mMuet = 0;
    // The row that a press took, and whether the pointer has dragged it since.
    int mLigneTiree = -1;
    QPoint mDepart;
    bool mTire = false;
};
