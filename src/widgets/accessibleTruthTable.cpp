/*
 * Presents a truth table to assistive technologies as a table interface whose children are cell
 * interfaces, the title row's first. The table makes a cell when it is first asked for, registers
 * it with Qt and keeps the id, so later lookups by index, position, focus or selection lead to the
 * same object. Cells hold only a position and read text, geometry and state from the live widget.
 * The cached cells have to go when the table's shape changes, since a child index maps to a
 * position through the column count.
 */
#include "widgets/accessibleTruthTable.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>

#include "widgets/truthTable.h"

namespace widgets {

namespace {

// A cell of a value row, or of the title row (row -1), where it is a column header. It has
// no object of its own: the table's interface makes it once, registers it and deletes it.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(TruthTable* table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isHeader() const { return row_ < 0; }
    int childIndex() const { return table_->accessibleChildIndex(row_, column_); }
    const TruthTable* truthTable() const { return table_; }

    // Turns false once the widget is destroyed, as the pointer then clears itself; the other
    // queries that go through the pointer need the widget alive.
    bool isValid() const override { return !table_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(table_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return isHeader() ? table_->model()->headerData(column_, Qt::Horizontal).toString() : index().data().toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (isHeader()) {
            const QHeaderView* title = table_->horizontalHeader();
            return {title->mapToGlobal(QPoint(title->sectionViewportPosition(column_), 0)),
                    QSize(title->sectionSize(column_), title->height())};
        }
        // visualRect is relative to the viewport, not the whole widget, so the viewport has to do
        // the mapping to screen coordinates.
        const QRect cell = table_->visualRect(index());
        return {table_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        // The title row leaves here because row -1 has no model index, which the selection and
        // focus tests below depend on.
        if (isHeader()) {
            state.invisible = !table_->horizontalHeader()->isVisible();
            return state;
        }
        state.invisible = !QRect(table_->viewport()->mapToGlobal(QPoint()), table_->viewport()->size()).intersects(rect());
        state.selectable = state.focusable = true;
        state.selected = isSelected();
        state.focused = table_->currentIndex() == index();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Title cells offer no table cell interface, so a client reaches the selection and header
        // queries below for value cells only. The cast comes before the conversion to void*, which
        // would otherwise carry the address of the wrong base.
        return t == QAccessible::TableCellInterface && !isHeader() ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                   : nullptr;
    }

    bool isSelected() const override { return table_->selectionModel()->isSelected(index()); }
    // The title row's cells are the table's first children, so a column's number is also its
    // header's child index.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {parent()->child(column_)}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return table_->model()->index(row_, column_); }

    QPointer<TruthTable> table_;
    int row_;
    int column_;
};

class AccessibleTruthTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTruthTable(TruthTable* table) : QAccessibleWidget(table, QAccessible::Table) {}
    ~AccessibleTruthTable() override { forgetCells(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }

    // The extra row is the title row: 4 value rows of 3 columns give 15 children.
    int childCount() const override { return (rowCount() + 1) * columnCount(); }

    // Each cell's interface is made once, so that every query of it gives the same object.
    QAccessibleInterface* child(int index) const override
    {
        // With no columns childCount() is 0 and every index stops here, before the divisions by
        // the column count.
        if (index < 0 || index >= childCount())
            return nullptr;
        QAccessible::Id& id = cells_[index];
        // A new entry starts as id 0, meaning not yet registered. With 3 columns, index 2 becomes
        // row -1, column 2 of the title row, and index 7 becomes row 7 / 3 - 1 = 1, column 1.
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new AccessibleCell(table(), index / columnCount() - 1, index % columnCount()));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A null child, or one of another kind, fails the cast and gives -1, as does a cell of a
        // different table.
        const auto* cell = dynamic_cast<const AccessibleCell*>(child);
        return cell && cell->truthTable() == table() ? cell->childIndex() : -1;
    }

    // Without a current cell the index is invalid, with row and column -1, and the range check in
    // cellAt turns it into null.
    QAccessibleInterface* focusChild() const override { return cellAt(table()->currentIndex()); }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount()
                   ? child(table()->accessibleChildIndex(row, column))
                   : nullptr;
    }
    int rowCount() const override { return table()->rowCount(); }
    int columnCount() const override { return table()->columnCount(); }
    QString columnDescription(int column) const override
    {
        return table()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int) const override { return {}; }

    int selectedCellCount() const override { return int(selection()->selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : selection()->selectedIndexes())
            cells << cellAt(index);
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (const QModelIndex& index : selection()->selectedColumns())
            columns << index.column();
        return columns;
    }
    QList<int> selectedRows() const override
    {
        // Qt lists a row here only if all its columns are selected, so a selection narrower than
        // the table yields none.
        QList<int> rows;
        for (const QModelIndex& index : selection()->selectedRows())
            rows << index.row();
        return rows;
    }
    bool isColumnSelected(int column) const override { return selection()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return selection()->isRowSelected(row); }

    // Selecting is what a drag across the table does: the row or column becomes the selection.
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount())
            return false;
        table()->selectRow(row);
        return true;
    }
    bool selectColumn(int column) override
    {
        if (column < 0 || column >= columnCount())
            return false;
        table()->selectColumn(column);
        return true;
    }
    // The selection stays one rectangle: only its first or last row or column can leave it.
    bool unselectRow(int row) override
    {
        // With rows 2 to 4 selected, row 3 is refused because both its neighbours are selected,
        // while 2 or 4 can go. A lone selected row can go too.
        if (!isRowSelected(row) || (isRowSelected(row - 1) && isRowSelected(row + 1)))
            return false;
        selection()->select(table()->model()->index(row, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectColumn(int column) override
    {
        if (!isColumnSelected(column) || (isColumnSelected(column - 1) && isColumnSelected(column + 1)))
            return false;
        selection()->select(table()->model()->index(0, column),
                            QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
        return true;
    }

    // The rows and columns change only while the table is being filled.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetCells(); }

private:
    TruthTable* table() const { return static_cast<TruthTable*>(widget()); }
    QItemSelectionModel* selection() const { return table()->selectionModel(); }
    QAccessibleInterface* cellAt(const QModelIndex& index) const { return cellAt(index.row(), index.column()); }

    void forgetCells()
    {
        // Deleting by id both unregisters and frees a cell, so a pointer handed out earlier must
        // not be used afterwards.
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // Keyed by child index and filled by the const child(), hence mutable. An entry holds for one
    // column count only: index 5 is row 0, column 2 with 3 columns, but row 0, column 1 with 4.
    mutable QHash<int, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* newAccessibleTruthTable(TruthTable* table) { return new AccessibleTruthTable(table); }

} // namespace widgets
