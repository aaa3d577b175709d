#pragma once

#include <QAccessible>
#include <QTableWidget>

namespace widgets {

// The truth table of a circuit: a title row, then one value row per input combination,
// all of one height. Value rows alternate between clWindow and the table's second colour,
// with 1-pixel clSilver lines between cells. The columns share the client width, the last
// taking the remainder. Nothing edits it; a click makes a cell current (a focus rectangle,
// not the selection colour) and a drag selects a rectangle of cells. Not a Tab stop.
class TruthTable : public QTableWidget {
    Q_OBJECT

public:
    // cells: the title row, then the value rows.
    TruthTable(const QList<QStringList>& cells, QWidget* parent);

    // The height of every row: "Fj" in the default user-interface font plus 7 pixels.
    static int uniformRowHeight();

    // Typing does not move the current cell.
    void keyboardSearch(const QString&) override {}

    // Where a cell stands among the table's accessible children: the title row's cells (row -1)
    // first, then the value rows' cells, row by row. There are no row headers.
    int accessibleChildIndex(int row, int column) const { return (row + 1) * columnCount() + column; }

protected:
    // Qt's table view tells assistive technologies of the current and selected cells by child
    // indices that count its row headers, hidden or not, and of a selection's first cell only;
    // these count none and tell of every cell.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitRowsToZoom();
    void shareClientWidth();
    void notifyAccessible(QAccessible::Event event, const QModelIndex& cell);
};

} // namespace widgets
