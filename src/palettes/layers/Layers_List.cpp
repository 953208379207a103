// The layer list's table: cells by row and column, the user's presses, ticks, edits, drags and
// keys handed to the window, the program's own changes kept from it.

#include "palettes/layers/Layers_List.h"

#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Turns a QTableWidget into a list whose user events come out as calls to std::function members,
// each tested for being set and run through vk::guardEvent under a name built from Etiquette.
// Program changes to cells go through Sans_Evenement, which raises mMuet; the two signal
// connections made in the constructor stay silent while it is above zero. A mouse press is offered
// to CellPressed first, and only if refused does it reach the table and arm a row drag, which the
// move and release handlers carry on through mLigneTiree, mDepart and mTire. The nested delegate
// handles custom painting and the keys that end an edit.
constexpr int Largeurs[Layers_List::Nb_Colonnes] = { 110, 30, 30, 20, 20, 20, 20, 30, 20 };
// Index into Largeurs of the one column whose width follows the font; its 30 there is a minimum.
constexpr int Opacite = 7;

const QString Etiquette = QStringLiteral("DialogLayers:ListBox1");

} // namespace

// Paints the cells (the window first, for the colour swatches) and ends an edit on Return,
// Enter or Tab, keeping the text typed.
class Layers_List::Peintre : public QStyledItemDelegate {
public:
    // The list is also the delegate's QObject parent, so it deletes the delegate and mList stays
    // valid for as long as cells are painted or edited.
    explicit Peintre(Layers_List& list)
        : QStyledItemDelegate(&list)
        , mList(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Stays false when no handler is set or the handler declines, and the standard painting
        // below then runs.
        bool painted = false;
        if (mList.PaintCellBackground) {
            painter->save();
            // The handler draws with (0, 0) at the cell's top left corner, and the clip, set after
            // the shift, is in those same coordinates. The restore must come before the standard
            // painting, which expects option.rect in the view's coordinates.
            painter->translate(option.rect.topLeft());
            painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
            vk::guardEvent(Etiquette + QStringLiteral(".PaintCellBackground"), [&] {
                vk::Graphics g(painter);
                painted = mList.PaintCellBackground(g, index.row(), index.column());
            });
            painter->restore();
        }
        if (!painted)
            QStyledItemDelegate::paint(painter, option, index);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The view installs its delegate as event filter on the cell editor, so keys typed in a
        // cell pass here first. Other keys, and editors that are not a QLineEdit, keep the
        // standard handling; so does Shift+Tab, which Qt reports as Key_Backtab.
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            auto* editor = qobject_cast<QLineEdit*>(object);
            const int k = key->key();
            if (editor && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab)) {
                // Cell and key text are taken before the commit, because the handlers that follow
                // may change the current cell. commitData writes the text into the item at once,
                // so for a changed text CellAction runs before CellKeyDown.
                const QModelIndex at = mList.currentIndex();
                const QString text = vk::Canvas::KeyText(*key);
                // The typed text stays in the cell; the editor closes without moving on.
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
                if (mList.CellKeyDown) {
                    vk::guardEvent(Etiquette + QStringLiteral(".CellKeyDown"),
                        [&] { mList.CellKeyDown(at.row(), at.column(), text); });
                }
                // Passing the key on would let the base class end the edit a second time and, for
                // Tab, open the next cell.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    Layers_List& mList;
};

Layers_List::Layers_List(QWidget* parent)
    : QTableWidget(0, Nb_Colonnes, parent)
{
    setObjectName(QStringLiteral("ListBox1"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The style's smallest section (about 26 pixels with a desktop font) would widen the five
    // 20-pixel columns and push the opacity column out of the list.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Only the visual place changes: logical column 8 moves to position 5, giving the order 0 1 2
    // 3 4 8 5 6 7 on screen. Cells, Largeurs and handlers go on using logical numbers.
    horizontalHeader()->moveSection(Nb_Colonnes - 1, Visible_Apres + 1);
    Ajuste_Colonnes();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(18);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // These triggers open an editor only on cells flagged editable; those made by Cellule are not
    // until SetCellEditable is called.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked
        | QAbstractItemView::EditKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    // A view does not take ownership of its delegate; the parent given in Peintre's constructor
    // does.
    setItemDelegate(new Peintre(*this));

    // Qt sends itemChanged for flags and alignment as well as for texts and ticks, hence the mMuet
    // test. Row and column are copied first because a handler that refills the list deletes the
    // item.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (mMuet > 0 || !CellAction || item == nullptr)
            return;
        const int row = item->row();
        const int column = item->column();
        vk::guardEvent(Etiquette + QStringLiteral(".CellAction"), [&] { CellAction(row, column); });
    });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (mMuet > 0 || !SelectionChanged)
            return;
        vk::guardEvent(Etiquette + QStringLiteral(".SelectionChanged"), [this] { SelectionChanged(); });
    });
}

Layers_List::~Layers_List() = default;

// A counter rather than a flag, so a change run inside another stays silent until the outer one
// ends. The scope guard lowers it again even if the change throws.
template <class F> void Layers_List::Sans_Evenement(F&& change)
{
    ++mMuet;
    const auto heard = qScopeGuard([this] { --mMuet; });
    change();
}

// Gives the cell's item, creating it on first use; the table then owns it. Row and column must lie
// inside the table. Creating an item is itself a change, so the callers run this inside
// Sans_Evenement.
QTableWidgetItem& Layers_List::Cellule(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem();
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, cell);
    }
    return *cell;
}

void Layers_List::RemoveAllRows()
{
    Sans_Evenement([this] {
        // Cleared within the silent section, so emptying the list does not call SelectionChanged.
        clearSelection();
        setRowCount(0);
    });
}

void Layers_List::SetRowCount(int count)
{
    Sans_Evenement([&] {
        const int first = rowCount();
        setRowCount(count);
        // Only new rows are filled: from 2 rows to 5, r takes 2, 3 and 4, and when rows are
        // removed the loop does not run. A cell left without an item would be editable by Qt's
        // default.
        for (int r = first; r < count; ++r) {
            for (int c = 0; c < Nb_Colonnes; ++c)
                Cellule(r, c);
        }
    });
}

void Layers_List::AddRow(const QString& text)
{
    Sans_Evenement([&] {
        const int row = rowCount();
        insertRow(row);
        for (int c = 0; c < Nb_Colonnes; ++c)
            Cellule(row, c);
        Cellule(row, 0).setText(text);
    });
}

QString Layers_List::CellTextAt(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void Layers_List::SetCellTextAt(int row, int column, const QString& text)
{
    Sans_Evenement([&] { Cellule(row, column).setText(text); });
}

void Layers_List::SetCellCheckBox(int row, int column)
{
    Sans_Evenement([&] {
        QTableWidgetItem& cell = Cellule(row, column);
        // Replaces all the flags, so a cell that was editable no longer is.
        cell.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        cell.setCheckState(Qt::Unchecked);
    });
}

// A cell never turned into a check box reads false, even if a tick state was stored in it.
bool Layers_List::CellCheckBoxValueAt(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell && (cell->flags() & Qt::ItemIsUserCheckable) && cell->checkState() == Qt::Checked;
}

// Call SetCellCheckBox on the cell first: this sets the state but not the flag that
// CellCheckBoxValueAt requires.
void Layers_List::SetCellCheckBoxValueAt(int row, int column, bool value)
{
    Sans_Evenement([&] { Cellule(row, column).setCheckState(value ? Qt::Checked : Qt::Unchecked); });
}

void Layers_List::SetCellEditable(int row, int column, bool editable)
{
    Sans_Evenement([&] {
        QTableWidgetItem& cell = Cellule(row, column);
        const Qt::ItemFlags flags = cell.flags();
        cell.setFlags(editable ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
    });
}

bool Layers_List::CellEditable(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell && (cell->flags() & Qt::ItemIsEditable);
}

// Reaches only the rows present now; rows added later need another call.
void Layers_List::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    Sans_Evenement([&] {
        for (int r = 0; r < rowCount(); ++r)
            Cellule(r, column).setTextAlignment(alignment | Qt::AlignVCenter);
    });
}

bool Layers_List::RowSelectedAt(int row) const
{
    return selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
}

// A row outside the list, such as -1 for none, is ignored. Selecting drops the previous selection,
// while deselecting touches this row alone. It does not go through Sans_Evenement, so a real
// change of selection calls SelectionChanged.
void Layers_List::SetRowSelectedAt(int row, bool selected)
{
    if (row < 0 || row >= rowCount())
        return;
    const QItemSelection line(model()->index(row, 0), model()->index(row, Nb_Colonnes - 1));
    selectionModel()->select(
        line, selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Deselect);
}

// A press goes to the window before the list takes it; a press that then moves far enough drags
// its row instead of moving the selection.
void Layers_List::Ajuste_Colonnes()
{
    // The opacity column shows "100" whole in the list's font (a view keeps a margin each side
    // of a cell's text); the name column gives up what it takes beyond its design width.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int opacite = std::max(
        Largeurs[Opacite], fontMetrics().horizontalAdvance(QStringLiteral("100")) + 2 * margin + 2);
    for (int c = 0; c < Nb_Colonnes; ++c)
        setColumnWidth(c, c == Opacite ? opacite : Largeurs[c]);
    // Must follow the loop, which gave column 0 its design width. If opacity needs 35 instead of
    // 30, the name column drops from 110 to 105 and the total is unchanged; it never goes below
    // 55.
    setColumnWidth(0, std::max(Largeurs[0] / 2, Largeurs[0] - (opacite - Largeurs[Opacite])));
}

// Follows the order on screen: with the design widths, column 8 starts at 110 + 30 + 30 + 20 + 20
// = 210, plus the frame.
int Layers_List::ColumnLeft(int column) const
{
    return frameWidth() + columnViewportPosition(column);
}

void Layers_List::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Ajuste_Colonnes();
}

void Layers_List::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int column = columnAt(at.x());
    // Reset before the handler is asked, so a press that it takes cannot start or continue a drag.
    mTire = false;
    mLigneTiree = -1;
    if (row >= 0 && column >= 0 && CellPressed) {
        const QRect cell = visualRect(model()->index(row, column));
        bool taken = false;
        vk::guardEvent(Etiquette + QStringLiteral(".CellPressed"),
            [&] { taken = CellPressed(row, column, at.x() - cell.left(), at.y() - cell.top()); });
        if (taken)
            return;
    }
    if (event->button() == Qt::LeftButton && row >= 0) {
        mLigneTiree = row;
        mDepart = at;
    }
    QTableWidget::mousePressEvent(event);
}

void Layers_List::mouseMoveEvent(QMouseEvent* event)
{
    if (mLigneTiree >= 0 && (event->buttons() & Qt::LeftButton)) {
        // The distance is the sum of both axes: with a threshold of 10, 6 across and 4 down start
        // the drag. From then on moves are kept from the table, which would otherwise shift the
        // selection.
        if (!mTire
            && (event->position().toPoint() - mDepart).manhattanLength() >= QApplication::startDragDistance())
            mTire = true;
        if (mTire)
            return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void Layers_List::mouseReleaseEvent(QMouseEvent* event)
{
    if (mTire && event->button() == Qt::LeftButton) {
        // Cleared before the handler runs, since it may refill the list.
        mTire = false;
        mLigneTiree = -1;
        int row = rowAt(event->position().toPoint().y());
        // Let go below the last row (or above the first): the nearest row.
        if (row < 0)
            row = event->position().y() < 0 ? 0 : rowCount() - 1;
        // In an empty list the nearest row works out as -1 and nothing is called. The handler
        // receives only the target row, which can be the dragged row itself.
        if (row >= 0 && DragReorderRows)
            vk::guardEvent(Etiquette + QStringLiteral(".DragReorderRows"), [&] { DragReorderRows(row); });
        return;
    }
    mLigneTiree = -1;
    QTableWidget::mouseReleaseEvent(event);
}

void Layers_List::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    if (FocusReceived)
        vk::guardEvent(Etiquette + QStringLiteral(".FocusReceived"), [this] { FocusReceived(); });
}

// Opening a cell's editor also takes the focus from the list, so FocusLost can run at the start of
// an edit.
void Layers_List::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    if (FocusLost)
        vk::guardEvent(Etiquette + QStringLiteral(".FocusLost"), [this] { FocusLost(); });
}
