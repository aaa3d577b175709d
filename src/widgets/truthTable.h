#pragma once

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

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void shareClientWidth();
};

} // namespace widgets
