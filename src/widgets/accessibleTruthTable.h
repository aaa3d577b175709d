#pragma once

class QAccessibleInterface;

namespace widgets {

class TruthTable;

// A truth table as assistive technologies see it: a table of the value rows, its title row
// as column headers and no row headers. Qt's own table interface would put the hidden row
// numbers into the tree; this one leaves them out. Its children are the title row's cells,
// then the value rows' cells, row by row (TruthTable::accessibleChildIndex).
QAccessibleInterface* newAccessibleTruthTable(TruthTable* table);

} // namespace widgets
