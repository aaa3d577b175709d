// The About window: its controls, texts, fonts and sizes, its icon blended over the
// window's background, and nothing in it that takes the keyboard focus.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "app/aboutUnit.h"
#include "app/forms.h"
#include "app/mainUnit.h"
#include "app/startup.h"

namespace {

// Searches the window's whole tree, not just its direct children, and gives null for an unknown
// name.
QWidget* control(const QString& name) { return aboutForm->findChild<QWidget*>(name); }
QLabel* label(const QString& name) { return aboutForm->findChild<QLabel*>(name); }

// The control whose client area holds a control: the window or the group box.
QString owner(QWidget* w)
{
    // Unnamed widgets in between are skipped: Label2 sits in the box's client area, and the walk
    // goes on to GroupBox1. The window itself is reported as an empty string.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return p == aboutForm ? QString() : p->objectName();
    return {};
}

} // namespace

// The tests run in the order of declaration and share the one window opened in initTestCase, so
// none of them may close it.
class TestAboutUnit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        // texts() compares the first line of Label1 with the main window's title, so that window
        // has to exist too.
        forms::createForm(mainForm);
        aboutForm = nullptr;
        forms::openForm(aboutForm);
        // If this fails, Qt Test runs none of the test functions, which rely on a window that is
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(aboutForm));
    }

    void window()
    {
        QCOMPARE(aboutForm->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(aboutForm->size(), QSize(415, 262));
        QCOMPARE(aboutForm->minimumSize(), aboutForm->maximumSize());
        QVERIFY(!(aboutForm->windowFlags() & Qt::WindowMaximizeButtonHint));
        // The background is the application's button colour, not its window colour; later tests
        // read it back from the form's own palette.
        QCOMPARE(aboutForm->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QVERIFY(!aboutForm->windowIcon().isNull());
    }

    // A screen reader takes the window for a dialog and names its picture.
    void spoken()
    {
        // Qt owns the interfaces it returns here; they must not be deleted.
        QCOMPARE(QAccessible::queryAccessibleInterface(aboutForm)->role(), QAccessible::Dialog);
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(control("Image1"));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), "Значок программы");
        QVERIFY(!picture->text(QAccessible::Description).isEmpty());
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QRect>("geometry"); // an empty size: the control takes the size of its contents
        QTest::newRow("GroupBox1") << "GroupBox1" << "" << QRect(96, 88, 287, 112);
        QTest::newRow("Label2") << "Label2" << "GroupBox1" << QRect(14, 8, 279, 48);
        QTest::newRow("Label3") << "Label3" << "GroupBox1" << QRect(14, 56, 0, 0);
        QTest::newRow("Label1") << "Label1" << "" << QRect(16, 16, 368, 64);
        QTest::newRow("Label4") << "Label4" << "" << QRect(16, 208, 0, 0);
        QTest::newRow("Image1") << "Image1" << "" << QRect(32, 105, 48, 48);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, owner);
        QFETCH(QRect, geometry);
        QWidget* w = control(name);
        QVERIFY(w);
        QCOMPARE(::owner(w), owner);
        QCOMPARE(w->pos(), geometry.topLeft());
        // QRect(14, 56, 0, 0) is empty, so Label3 is compared with its own size hint, which
        // depends on the font, while its position is still checked exactly.
        QCOMPARE(w->size(), geometry.isEmpty() ? w->sizeHint() : geometry.size());
        QVERIFY(w->isVisible());
    }

    void groupBoxIsAPlainFrameAroundItsClientArea()
    {
        auto* box = aboutForm->findChild<QGroupBox*>("GroupBox1");
        QCOMPARE(box->title(), QString());
        // Label2 runs 10 pixels past the 283 x 94 client area and is cut off at its edge.
        QWidget* clientArea = label("Label2")->parentWidget();
        QCOMPARE(clientArea->parentWidget(), box);
        QCOMPARE(clientArea->size(), QSize(283, 94));
        // right() is left + width - 1 on both sides: 292 for the label and 282 for the client
        // area, which gives 10.
        QCOMPARE(label("Label2")->geometry().right() - clientArea->rect().right(), 10);

        // Etched: a dark line with a light one inside it, on the window's background.
        const QImage image = box->grab().toImage();
        // Halfway down the left edge, away from the corners. The box is 287 wide and its client
        // area 283, so pixels 0 and 1 are frame and pixel 2 is already inside.
        const int middle = box->height() / 2;
        QCOMPARE(image.pixel(0, middle), box->palette().color(QPalette::Dark).rgb());
        QCOMPARE(image.pixel(1, middle), box->palette().color(QPalette::Light).rgb());
        QCOMPARE(image.pixel(2, middle), aboutForm->palette().color(QPalette::Window).rgb());
    }

    void texts()
    {
        const QStringList title = label("Label1")->text().split('\n');
        QCOMPARE(title.size(), 2);
        QCOMPARE(title[0], mainForm->windowTitle());
        QCOMPARE(title[1], QStringLiteral("v1.0 (5.2011)"));
        QVERIFY(!label("Label1")->wordWrap());

        QCOMPARE(label("Label2")->text(),
                 QStringLiteral("Описание программы, исходные коды, новую версию можно найти на сайте"));
        QVERIFY(label("Label2")->wordWrap());

        // Only the form of these texts is checked: not empty and on one line. The name passed
        // along tells which label failed.
        for (const char* name : {"Label3", "Label4"}) {
            QVERIFY2(!label(name)->text().isEmpty(), name);
            QVERIFY2(!label(name)->text().contains('\n') && !label(name)->wordWrap(), name);
        }
        for (QLabel* l : aboutForm->findChildren<QLabel*>()) {
            QCOMPARE(l->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QVERIFY(!l->autoFillBackground());
        }
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family"); // empty: the system's user-interface font
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        // Read here, after initTestCase has set up the application, and not written out as a fixed
        // colour.
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("Label1") << "Label1" << "Monotype Corsiva" << 27 << true << QColor(0, 85, 0);
        QTest::newRow("Label3") << "Label3" << "DejaVu Serif" << 21 << false << QColor(Qt::black);
        QTest::newRow("Label2") << "Label2" << "" << 0 << false << text;
        QTest::newRow("Label4") << "Label4" << "" << 0 << false << text;
        QTest::newRow("GroupBox1") << "GroupBox1" << "" << 0 << false << text;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixelHeight);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QWidget* w = control(name);
        // An empty family means the whole font must equal the application's; the 0 and false in
        // those rows are fillers that are not compared.
        if (family.isEmpty()) {
            QCOMPARE(w->font(), QApplication::font());
        } else {
            // family() is the name asked for, not the font found, so this passes on a machine
            // without that font.
            QCOMPARE(w->font().family(), family);
            QCOMPARE(w->font().pixelSize(), pixelHeight);
            QCOMPARE(w->font().italic(), italic);
            QCOMPARE(w->font().weight(), QFont::Normal);
        }
        QCOMPARE(w->palette().color(QPalette::WindowText), colour);
    }

    void iconIsBlendedOverTheBackground()
    {
        const QImage shot = aboutForm->grab().toImage();
        // Image1's position also serves as a position in the grab of the window, at one image
        // pixel per widget pixel: offset (7, 17) from (32, 105) is pixel (39, 122).
        const QPoint image = control("Image1")->pos();
        const QColor background = aboutForm->palette().color(QPalette::Window);
        QCOMPARE(shot.pixelColor(image), background);          // a transparent corner of the icon
        QCOMPARE(shot.pixelColor(image + QPoint(7, 17)), QColor(Qt::black)); // an input line
        QVERIFY(qGray(shot.pixelColor(image + QPoint(14, 12)).rgb()) > 240); // the body
    }

    void controlsDoNotOverlap()
    {
        const QStringList names{"GroupBox1", "Label2", "Label3", "Label1", "Label4", "Image1"};
        // a < b takes each pair of names once and skips a name with itself. Positions count from
        // the parent, so only controls with the same parent can be compared. Touching is allowed:
        // Label2 ends at row 55 and Label3 starts at 56.
        for (const QString& a : names)
            for (const QString& b : names)
                if (a < b && control(a)->parentWidget() == control(b)->parentWidget())
                    QVERIFY2(!control(a)->geometry().intersects(control(b)->geometry()), qPrintable(a + " " + b));
    }

    void nothingTakesTheFocus()
    {
        for (QWidget* w : aboutForm->findChildren<QWidget*>())
            QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
        aboutForm->activateWindow();
        // Without an active window focusWidget() would be null anyway, and the last check would
        // prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(aboutForm));
        QTest::keyClick(aboutForm, Qt::Key_Tab);
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == aboutForm);
    }

    void cleanupTestCase() { forms::destroyForms(); }
};

QTEST_MAIN(TestAboutUnit)
#include "tst_aboutUnit.moc"
