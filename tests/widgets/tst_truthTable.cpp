// The truth table: geometry of rows and columns, colours, selection, no editing, and what
// assistive technologies see of it.
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "widgets/truthTable.h"

using widgets::TruthTable;

namespace {

// A table of the given size with a title row and `rows` value rows.
QList<QStringList> cells(int columns, int rows)
{
    QList<QStringList> result;
    for (int row = 0; row <= rows; ++row) {
        QStringList line;
        for (int column = 0; column < columns; ++column)
            line << (row == 0 ? QString("t%1").arg(column) : QString::number((row + column) % 2));
        result << line;
    }
    return result;
}

// A table in a shown, active window, for the tests that need real pixels, focus or screen
// positions. The window is the table's parent and deletes it, and it must stay declared before the
// pointer because the table is constructed with its address.
struct Shown {
    QWidget window;
    TruthTable* table;
    Shown(QSize size, int columns, int rows) : table(new TruthTable(cells(columns, rows), &window))
    {
        // Leaves a margin of 10 pixels on each side: a table of 210 by 128 gets a window of 230 by
        // 148.
        table->setGeometry(QRect({10, 10}, size));
        window.resize(size + QSize(20, 20));
        window.show();
        // Keyboard focus goes only to widgets in the active window, so the focus tests rely on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // In the viewport's coordinates, so mouse events using it must be sent to the viewport and not
    // to the table, whose origin also takes in the frame and the title row.
    QPoint centre(int row, int column) const
    {
        return table->visualRect(table->model()->index(row, column)).center();
    }
    // A pixel of the cell's background, right of its text.
    QColor background(int row, int column) const
    {
        // Four pixels in from the right edge keeps clear of the line between the columns, and the
        // middle height keeps clear of the line below and of a focus rectangle.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        return table->viewport()->grab().toImage().pixelColor(cell.right() - 4, cell.center().y());
    }
    // Looks for the rectangle along the cell's top row of pixels. More than a quarter of them must
    // be dark, so a broken line counts as well as a solid one: a cell 68 pixels wide needs at
    // least 18. The last pixel is left out, since the line between columns runs there.
    bool hasFocusRectangle(int row, int column) const
    {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        const QImage image = table->viewport()->grab().toImage();
        int dark = 0;
        for (int x = cell.left(); x < cell.right(); ++x)
            dark += qGray(image.pixel(x, cell.top())) < 64;
        return dark > cell.width() / 4;
    }
};

const QColor white(255, 255, 255), alternate(236, 244, 236), silver(192, 192, 192);

} // namespace

class TestTruthTable : public QObject {
    Q_OBJECT

private slots:
    // The tables of the circuit windows.
    void geometry_data()
    {
        // The widths follow one rule: the space inside the frame is divided evenly in whole pixels
        // and the last column takes the remainder. For "gate", 210 - 4 = 206, and 206 / 3 is 68
        // with 2 left, giving 68, 68, 70. For "full adder", 846 / 8 is 105 with 6 left, so the
        // last column is 111.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("gate") << QSize(210, 128) << 4 << QList{68, 68, 70};
        QTest::newRow("not") << QSize(210, 80) << 2 << QList{103, 103};
        QTest::newRow("half adder v2") << QSize(400, 128) << 4 << QList{99, 99, 99, 99};
        QTest::newRow("half adder v1") << QSize(594, 128) << 4 << QList{98, 98, 98, 98, 98, 100};
        QTest::newRow("full adder") << QSize(850, 224) << 8 << QList{105, 105, 105, 105, 105, 105, 105, 111};
    }
    void geometry()
    {
        QFETCH(QSize, size);
        QFETCH(int, rows);
        QFETCH(QList<int>, widths);
        // The number of expected widths also sets the number of columns, so a row of data cannot
        // contradict itself.
        Shown shown(size, int(widths.size()), rows);
        TruthTable* table = shown.table;
        QCOMPARE(table->contentsRect().width(), size.width() - 4); // a 2-pixel sunken frame
        QList<int> actual;
        for (int column = 0; column < table->columnCount(); ++column)
            actual << table->columnWidth(column);
        QCOMPARE(actual, widths);

        // Worked out from the application's font at run time, so the test holds whatever height
        // that font has here.
        const int rowHeight = QFontMetrics(QApplication::font()).height() + 7;
        QCOMPARE(TruthTable::uniformRowHeight(), rowHeight);
        QCOMPARE(table->horizontalHeader()->height(), rowHeight);
        for (int row = 0; row < rows; ++row)
            QCOMPARE(table->rowHeight(row), rowHeight);
        // The gate table has 128 - 4 = 124 pixels for five rows counting the titles, so they fit
        // up to a row height of 24.
        QVERIFY(!table->verticalScrollBar()->isVisible()); // at 96 dpi every row fits
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }

    void scrollBarWhenRowsDoNotFit()
    {
        // Inside the frame 56 pixels remain for the title row and four value rows, about 11 each,
        // which is less than a line of text plus 7.
        Shown shown({210, 60}, 3, 4);
        QVERIFY(shown.table->verticalScrollBar()->isVisible());
    }

    void textsAndFonts()
    {
        QWidget parent;
        // The first list becomes the titles, so item() counts from the second one: item(0, 1) is
        // the "1" of the list "0", "1". The table is on the stack with a parent, so it must be
        // declared after the parent: it is then destroyed first and the parent does not delete it
        // again.
        TruthTable table({{"a", "not a"}, {"0", "1"}, {"1", "0"}}, &parent);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.horizontalHeaderItem(1)->text(), "not a");
        QCOMPARE(table.item(0, 1)->text(), "1");
        QCOMPARE(table.item(1, 0)->text(), "1");
        // The title row is a widget with a font of its own, so it is checked separately. The casts
        // give both list entries one type, which the braces need.
        for (const QWidget* part : {static_cast<QWidget*>(&table), static_cast<QWidget*>(table.horizontalHeader())}) {
            QCOMPARE(part->font().family(), "DejaVu Sans");
            QCOMPARE(part->font().pixelSize(), 15);
        }
        QVERIFY(table.horizontalHeader()->defaultAlignment() & Qt::AlignLeft);
        // isHidden() tells of an explicit hide even though this window is never shown; isVisible()
        // would be false here in any case.
        QVERIFY(table.verticalHeader()->isHidden()); // no fixed column
    }

    void alternatingRowsAndLines()
    {
        Shown shown({210, 128}, 3, 4);
        // The colouring starts with white at the first value row; the title row does not count.
        const QList<QColor> rowColours{white, alternate, white, alternate};
        for (int row = 0; row < 4; ++row)
            QCOMPARE(shown.background(row, 0), rowColours[row]);
        const QImage image = shown.table->viewport()->grab().toImage();
        const QRect cell = shown.table->visualRect(shown.table->model()->index(1, 1));
        // The lines are the last pixel column and the last pixel row of a cell. Each is sampled
        // away from the corner where they meet, so one cannot stand in for the other.
        QCOMPARE(image.pixelColor(cell.right(), cell.center().y()), silver);
        QCOMPARE(image.pixelColor(cell.right() - 4, cell.bottom()), silver);
    }

    // The title row: flat clBtnFace with a raised edge, dark lines between its cells.
    void titleRowLook()
    {
        // Samples the middle title, which has a neighbour on both sides, so both of its side edges
        // are those between cells.
        Shown shown({210, 128}, 3, 4);
        QHeaderView* title = shown.table->horizontalHeader();
        const QImage image = title->grab().toImage();
        // Colours come from the title row's own palette, so the test does not fix their values.
        // They are turned into QRgb because QImage::pixel() returns that.
        const auto colour = [title](QPalette::ColorRole role) { return title->palette().color(role).rgb(); };
        // Positions are inclusive: with widths 68, 68, 70 the middle title starts at 68 and ends
        // at 68 + 68 - 1 = 135.
        const int left = title->sectionViewportPosition(1), right = left + title->sectionSize(1) - 1;
        const int middle = image.height() / 2, bottom = image.height() - 1;
        QCOMPARE(image.pixel(right - 4, middle), colour(QPalette::Button));
        QCOMPARE(image.pixel(right - 4, 4), colour(QPalette::Button)); // no gradient
        QCOMPARE(image.pixel(left, middle), colour(QPalette::Light));
        QCOMPARE(image.pixel(right - 4, 0), colour(QPalette::Light));
        // The right edge is two pixels wide, Dark inside and Shadow outermost: columns 134 and 135
        // in the example above.
        QCOMPARE(image.pixel(right - 1, middle), colour(QPalette::Dark));
        QCOMPARE(image.pixel(right, middle), colour(QPalette::Shadow));
        QCOMPARE(image.pixel(right - 4, bottom), colour(QPalette::Shadow));
    }

    // First a click, then a drag, checking after each which cell is current and which cells are
    // painted as selected. The drag starts with a selection already there and must replace it.
    void clickAndDragSelect()
    {
        Shown shown({210, 128}, 3, 4);
        TruthTable* table = shown.table;
        const QColor highlight = table->palette().color(QPalette::Highlight);
        QVERIFY(table->selectionModel()->selectedIndexes().isEmpty()); // none at creation
        for (int row = 0; row < 4; ++row)
            QVERIFY(shown.background(row, 1) != highlight);

        // A view handles its cells' mouse events in the viewport, so they are sent there, while
        // the focus is expected on the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, shown.centre(2, 1));
        QVERIFY(table->hasFocus());
        QCOMPARE(table->currentIndex(), table->model()->index(2, 1));
        QCOMPARE(shown.background(2, 1), white); // the current cell is not highlighted
        QVERIFY(shown.hasFocusRectangle(2, 1));
        QVERIFY(!shown.hasFocusRectangle(1, 1));

        // Pressing at (0, 0) and releasing at (2, 1) selects the rectangle between them, rows 0 to
        // 2 by columns 0 to 1, which makes the 6 cells counted below.
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, shown.centre(0, 0));
        QTest::mouseMove(table->viewport(), shown.centre(1, 1));
        QTest::mouseMove(table->viewport(), shown.centre(2, 1));
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, shown.centre(2, 1));
        QCOMPARE(table->selectionModel()->selectedIndexes().size(), 6);
        // Five of the six cells must be highlighted. The sixth is the current one, where the drag
        // ended; it belongs to the selection but keeps its own background and shows the focus
        // rectangle instead.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                QCOMPARE(shown.background(row, column) == highlight,
                         table->model()->index(row, column) != table->currentIndex());
        // Cells just outside the rectangle, here the one below it and further down the one to its
        // right, must stay unpainted.
        QVERIFY(shown.background(3, 0) != highlight);
        QVERIFY(shown.hasFocusRectangle(2, 1));
        QVERIFY(shown.background(0, 2) != highlight);
    }

    // Tries the usual ways of opening an editor or changing a cell, one after another on the same
    // cell, and checks only at the end that none had an effect.
    void nothingEditsIt()
    {
        Shown shown({210, 128}, 3, 4);
        TruthTable* table = shown.table;
        const QString text = table->item(1, 0)->text();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, shown.centre(1, 0));
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, shown.centre(1, 0));
        QTest::keyClick(table, Qt::Key_F2);
        // Cell (1, 0) holds "0" and the cells above and below it hold "1", so a keyboard search
        // for the typed 1 would have a match to move the current cell to.
        QTest::keyClicks(table, "10t");
        QTest::keyClick(table, Qt::Key_Delete);
        QTest::keyClick(table, Qt::Key_Return);
        // An open editor would have taken the keyboard focus from the table.
        QCOMPARE(QApplication::focusWidget(), table); // no editor opened
        QCOMPARE(table->currentIndex(), table->model()->index(1, 0)); // typing searches nothing
        QCOMPARE(table->item(1, 0)->text(), text);
        QVERIFY(!(table->item(1, 0)->flags() & Qt::ItemIsEditable));
    }

    // A screen reader finds the title row as column headers and no row headers, then the
    // value cells row by row; every query of a cell gives the same object.
    void accessibleTree_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("gate") << 3 << 4;
        QTest::newRow("not") << 2 << 2;
        QTest::newRow("full adder") << 8 << 8;
    }
    // Walks the tree by child index and checks each child against the table interface, so the two
    // ways of reaching a cell must agree. The table is never shown: the structure must be there
    // without a window on the screen.
    void accessibleTree()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QWidget parent;
        TruthTable table(cells(columns, rows), &parent);
        table.setAccessibleName("Таблица истинности");

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&table);
        QCOMPARE(accessible->role(), QAccessible::Table);
        QCOMPARE(accessible->text(QAccessible::Name), "Таблица истинности");
        // The titles count as one more row of children: the gate table has (4 + 1) * 3 = 15.
        QCOMPARE(accessible->childCount(), (rows + 1) * columns);
        // The index one past the end must give null, and so must a row or column one past the end
        // in cellAt() below.
        QCOMPARE(accessible->child(accessible->childCount()), nullptr);
        QAccessibleTableInterface* grid = accessible->tableInterface();
        QCOMPARE(grid->rowCount(), rows);
        QCOMPARE(grid->columnCount(), columns);
        QCOMPARE(grid->cellAt(rows, 0), nullptr);
        QCOMPARE(grid->cellAt(0, columns), nullptr);

        for (int index = 0; index < accessible->childCount(); ++index) {
            QAccessibleInterface* child = accessible->child(index);
            QCOMPARE(child, accessible->child(index));
            QCOMPARE(accessible->indexOfChild(child), index);
            QCOMPARE(child->parent(), accessible);
            // Undoes the row-by-row numbering, with -1 standing for the title row. With 3 columns,
            // index 2 gives row -1, column 2, and index 7 gives 7 / 3 - 1 = 1, column 1.
            const int row = index / columns - 1, column = index % columns;
            if (row < 0) {
                QCOMPARE(child->role(), QAccessible::ColumnHeader);
                QCOMPARE(child->text(QAccessible::Name), QString("t%1").arg(column));
                QCOMPARE(grid->columnDescription(column), QString("t%1").arg(column));
                // The checks after this are for value cells; with row -1 they would ask the grid
                // and the table for a row that does not exist.
                continue;
            }
            QCOMPARE(child->role(), QAccessible::Cell);
            QCOMPARE(child, grid->cellAt(row, column));
            QCOMPARE(child->text(QAccessible::Name), table.item(row, column)->text());
            QCOMPARE(grid->rowDescription(row), QString());
            QAccessibleTableCellInterface* cell = child->tableCellInterface();
            QCOMPARE(cell->rowIndex(), row);
            QCOMPARE(cell->columnIndex(), column);
            // The titles are the first children, so the header of a column has the same index as
            // the column.
            QCOMPARE(cell->columnHeaderCells(), QList{accessible->child(column)});
            QVERIFY(cell->rowHeaderCells().isEmpty());
            QCOMPARE(cell->table(), accessible);
        }
    }

    // A screen reader finds the cells that clicking and dragging make current and selected
    // where they are on the screen. (The events that tell it of them are seen through AT-SPI
    // in tests/a11y: Qt's offscreen platform never switches accessibility on.)
    void accessibleFocusAndSelection()
    {
        Shown shown({210, 128}, 3, 4);
        TruthTable* table = shown.table;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
        QAccessibleTableInterface* grid = accessible->tableInterface();

        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, shown.centre(3, 2));
        QCOMPARE(accessible->focusChild(), grid->cellAt(3, 2));
        QVERIFY(grid->cellAt(3, 2)->state().focused);
        // Accessible rectangles are in screen coordinates, so the viewport point has to be mapped
        // before comparing. It fails if the title row's height or the frame is left out of the
        // cell's position.
        QCOMPARE(grid->cellAt(3, 2)->rect().center(), table->viewport()->mapToGlobal(shown.centre(3, 2)));

        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, shown.centre(0, 0));
        QTest::mouseMove(table->viewport(), shown.centre(1, 1));
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, shown.centre(1, 1));
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                QVERIFY(grid->cellAt(row, column)->state().selected);
        // The earlier click on (3, 2) must no longer count: only the 2 by 2 cells of the drag are
        // selected.
        QCOMPARE(grid->selectedCellCount(), 4);
        QVERIFY(!grid->cellAt(2, 0)->state().selected);
    }

    // Through the table interface a row or column is selected as a drag would select it, and
    // unselected only from an edge of the selection, which stays one rectangle.
    void accessibleSelecting()
    {
        QWidget parent;
        TruthTable table(cells(3, 4), &parent);
        QAccessibleTableInterface* grid = QAccessible::queryAccessibleInterface(&table)->tableInterface();
        // Column 1 covers all 4 value rows, hence 4 cells; the title is not one of them.
        QVERIFY(grid->selectColumn(1));
        QCOMPARE(grid->selectedColumns(), QList{1});
        QCOMPARE(grid->selectedCellCount(), 4);
        // Rows run from 0 to 3, so 4 is refused with false.
        QVERIFY(!grid->selectRow(4));
        // Only cell (0, 1) of this row is selected. The refusal must leave the column whole, since
        // the next call unselects it.
        QVERIFY(!grid->unselectRow(0)); // the row is not wholly selected
        QVERIFY(grid->unselectColumn(1));
        QCOMPARE(grid->selectedCellCount(), 0);

        QVERIFY(grid->selectRow(2));
        QCOMPARE(grid->selectedRows(), QList{2});
        QVERIFY(grid->isRowSelected(2));
        // A selection one row high has that row as its edge, so taking it away leaves nothing
        // selected.
        QVERIFY(grid->unselectRow(2));
        QVERIFY(grid->selectedCells().isEmpty());
    }

    void notATabStop()
    {
        QWidget window;
        // Tab order follows the order of creation, so the table stands between the two fields. One
        // Tab from the first reaching the last shows that the table is passed over.
        auto* first = new QLineEdit(&window);
        auto* table = new TruthTable(cells(3, 4), &window);
        auto* last = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(last->hasFocus());
        QCOMPARE(table->focusPolicy(), Qt::ClickFocus);
        // With this on, Tab would move from cell to cell once a click had given the table the
        // focus, instead of leaving it.
        QVERIFY(!table->tabKeyNavigation());
    }
};

QTEST_MAIN(TestTruthTable)
#include "tst_truthTable.moc"
