#include "widgets/truthTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "widgets/accessible.h"
#include "widgets/bevel.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/zoom.h"

namespace widgets {

namespace {

// Fills a cell of either row less its 1-pixel lines and draws the lines at its right and
// bottom; returns the cell less the lines.
QRect paintCell(QPainter* painter, const QRect& rect, const QColor& background, const QColor& lines)
{
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    painter->fillRect(cell, background);
    painter->setPen(lines);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    return cell;
}

// A cell's text, left-aligned a little in from its edge.
void paintCellText(QPainter* painter, const QRect& cell, const QFont& font, const QColor& colour,
                   const QString& text, qreal zoom)
{
    painter->setFont(font);
    painter->setPen(colour);
    const int in = zoomed(2, zoom);
    painter->drawText(cell.adjusted(in, 0, -in, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The title row, one row high: each cell flat in clBtnFace with a raised edge, a dark line
// at its right and bottom, its heading from the left. Its size is known without measuring
// its sections, which would load a bold face nobody draws with.
class TitleRow : public QHeaderView {
public:
    explicit TitleRow(QTableView* table) : QHeaderView(Qt::Horizontal, table), table_(table) {}
    QSize sizeHint() const override { return {length(), table_->verticalHeader()->defaultSectionSize()}; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const QPalette& palette = this->palette();
        const QRect cell = paintCell(painter, rect, palette.color(QPalette::Button), palette.color(QPalette::Shadow));
        const qreal zoom = zoomOf(this);
        drawEdge(*painter, cell, bevel(palette, false, 1), zoom);
        paintCellText(painter, cell, font(), colours::clBlack,
                      model()->headerData(logicalIndex, orientation()).toString(), zoom);
    }

private:
    QTableView* table_;
};

// Draws a value cell: its row colour (or the selection colours, except on the current
// cell), its text from the left, the lines at its right and bottom, and a dotted focus
// rectangle on the current cell while the table has the focus (the style draws its own
// only after keyboard navigation).
class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(QAbstractItemView* table) : QStyledItemDelegate(table), table_(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool current = index == table_->currentIndex();
        const bool selected = (option.state & QStyle::State_Selected) && !current;
        const QPalette& palette = option.palette;
        const QColor background = selected ? palette.color(QPalette::Highlight)
                                  : index.row() % 2 ? colours::tableAlternate
                                                    : palette.color(QPalette::Base);
        const QRect cell = paintCell(painter, option.rect, background, colours::clSilver);
        paintCellText(painter, cell, option.font,
                      selected ? palette.color(QPalette::HighlightedText) : colours::clBlack,
                      index.data().toString(), zoomOf(table_));

        if (current && (option.state & QStyle::State_HasFocus)) {
            painter->setPen(QPen(colours::clBlack, 1, Qt::DotLine));
            painter->drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }

private:
    QAbstractItemView* table_;
};

} // namespace

TruthTable::TruthTable(const QList<QStringList>& cells, QWidget* parent)
    : QTableWidget(parent)
{
    installAccessibleInterfaces();
    setFont(pixelFont(tableFont));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setItemDelegate(new CellPainter(this));

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(uniformRowHeight());

    auto* title = new TitleRow(this);
    title->setSectionResizeMode(QHeaderView::Fixed);
    title->setMinimumSectionSize(1);
    title->setSectionsClickable(false);
    title->setHighlightSections(false);
    title->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalHeader(title);
    // Rows and columns come after the title row, so the default header is never sized.
    setRowCount(int(cells.size()) - 1);
    setColumnCount(int(cells.value(0).size()));
    setHorizontalHeaderLabels(cells.value(0));

    for (int row = 1; row < cells.size(); ++row)
        for (int column = 0; column < cells[row].size(); ++column) {
            auto* item = new QTableWidgetItem(cells[row][column]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row - 1, column, item);
        }
}

int TruthTable::uniformRowHeight()
{
    // "Fj" reaches from the ascent to the descent: its height is the font's, which the font
    // database gives whole. Laid out as text it can come out a pixel shorter where the metrics
    // are fractional, as with Windows' fonts.
    return QFontMetrics(QApplication::font()).height() + 7;
}

bool TruthTable::event(QEvent* event)
{
    const bool handled = QTableWidget::event(event);
    // The style draws the sunken frame in logical pixels, thin lines with a gap after them at a
    // higher device pixel ratio; drawn over in device pixels it is sharp at every ratio.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        drawEdge(painter, frameRect(), sunkenEdge(palette()), zoomOf(this));
    }
    return handled;
}

void TruthTable::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid())
        notifyAccessible(QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void TruthTable::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    for (const QModelIndex& cell : selected.indexes())
        notifyAccessible(QAccessible::SelectionAdd, cell);
    for (const QModelIndex& cell : deselected.indexes())
        notifyAccessible(QAccessible::SelectionRemove, cell);
    QAbstractItemView::selectionChanged(selected, deselected);
}

void TruthTable::notifyAccessible(QAccessible::Event type, const QModelIndex& cell)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, type);
    event.setChild(accessibleChildIndex(cell.row(), cell.column()));
    QAccessible::updateAccessibility(&event);
}

void TruthTable::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    fitRowsToZoom();
    shareClientWidth();
}

void TruthTable::fitRowsToZoom()
{
    // In a window shown smaller every row shrinks with it, and still all of them fit.
    const qreal zoom = zoomOf(this);
    int height = uniformRowHeight();
    if (zoom != 1)
        height = std::min(int(height * zoom), contentsRect().height() / (rowCount() + 1));
    if (height == verticalHeader()->defaultSectionSize())
        return;
    verticalHeader()->setDefaultSectionSize(height);
    updateGeometries(); // the title row takes the new height
}

void TruthTable::shareClientWidth()
{
    const int columns = columnCount();
    if (columns == 0)
        return;
    const int client = contentsRect().width();
    for (int column = 0; column < columns; ++column)
        setColumnWidth(column, client / columns);
    setColumnWidth(columns - 1, client / columns + client % columns);
}

} // namespace widgets
