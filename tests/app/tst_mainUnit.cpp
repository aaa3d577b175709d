// The launcher: its window, its six buttons, focus and tab order, the help button
// opening the About window, and closing it ending the event loop.
#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/aboutUnit.h"
#include "app/circuitWindowList.h"
#include "app/forms.h"
#include "app/icons.h"
#include "app/mainUnit.h"
#include "app/startup.h"

namespace {

// Drives one real launcher through tests that depend on their order, with mainForm and aboutForm
// as the shared state. The launcher is created and shown once at the start; the help button test
// then opens the About window, which the closing test needs still open, and both are destroyed at
// the end. Expected values come from two places: numbers written out for five known circuit
// windows, and the circuit window list itself for whatever it holds. Buttons are looked up by
// object name, which gives null when there is no such child.
QPushButton* button(const QString& name) { return mainForm->findChild<QPushButton*>(name); }

// Goes through the top-level widgets, hidden ones included, and so finds an About window that
// aboutForm does not point to.
QList<TaboutForm*> aboutWindows()
{
    QList<TaboutForm*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = dynamic_cast<TaboutForm*>(w))
            found << about;
    return found;
}

} // namespace

class TestMainUnit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        forms::createForm(mainForm);
        mainForm->show();
        // The focus and Tab test relies on this: QApplication::focusWidget() is null while no
        // window of the program is active.
        QVERIFY(QTest::qWaitForWindowActive(mainForm));
    }

    void window()
    {
        QCOMPARE(mainForm->windowTitle(), QStringLiteral("Кварбит"));
        // Worked out from the last listed button, so the expected size follows the list when a
        // window is added. The list must not be empty.
        const QSize size = launcherLayoutAfter(circuitWindowList().back().button.geometry).size;
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        for (const QSize each : {mainForm->size(), mainForm->minimumSize(), mainForm->maximumSize()})
            QCOMPARE(each, size);
        QVERIFY(!(mainForm->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(mainForm->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(mainForm->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(mainForm->windowIcon().pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 programIconImage(48));
    }

    void outerFrameAtTenTen()
    {
        QCOMPARE(mainForm->frameGeometry().topLeft(), QPoint(10, 10));
        // Shows that the platform really puts a frame round the window; without one both
        // rectangles would start at the same point and the check above would prove little.
        QVERIFY2(mainForm->geometry().topLeft() != QPoint(10, 10), "the client area sits inside the frame");
    }

    // The launcher of the five circuit windows: their buttons, the help button after them
    // and the launcher's size. A window added to the list adds a button after these.
    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("gates") << "gatesButton" << QRect(32, 24, 152, 32) << "Вентили";
        QTest::newRow("half adder 1") << "halfadder1Button" << QRect(200, 24, 152, 32) << "Полусумматор v.1";
        QTest::newRow("half adder 2") << "halfadder2Button" << QRect(368, 23, 152, 33) << "Полусумматор v.2";
        QTest::newRow("adder") << "adderButton" << QRect(536, 24, 152, 33) << "Сумматор";
        QTest::newRow("trigger") << "triggerButton" << QRect(704, 24, 152, 33) << "Триггер";
    }
    void fiveWindowsLauncher()
    {
        // Asks the layout function directly, so the numbers hold even when the real launcher has
        // more buttons. The trigger button ends at 704 + 152 = 856; the help button starts 88
        // further on, at 944, ends at 988, and 12 remain up to the width of 1000.
        const LauncherLayout five = launcherLayoutAfter(button("triggerButton")->geometry());
        QCOMPARE(five.helpButton, QRect(944, 24, 44, 33));
        QCOMPARE(five.size, QSize(1000, 80));
    }

    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QPushButton* b = button(name);
        QVERIFY(b);
        QCOMPARE(b->parentWidget(), mainForm);
        QCOMPARE(b->geometry(), geometry);
        QCOMPARE(b->text(), caption);
        QVERIFY(b->isVisible());
    }

    // Whatever the list holds: its buttons from left to right in its order, the help button
    // after them, all within the launcher.
    void everyListedButtonInARowThenHelp()
    {
        QList<QPushButton*> row;
        for (const CircuitWindowEntry& w : circuitWindowList()) {
            row << button(w.button.name);
            QVERIFY2(row.last(), w.button.name);
            QCOMPARE(row.last()->geometry(), w.button.geometry);
            QCOMPARE(row.last()->text(), QString::fromUtf8(w.button.caption));
        }
        row << mainForm->aboutBitBtn;
        QCOMPARE(mainForm->aboutBitBtn->geometry(), launcherLayoutAfter(circuitWindowList().back().button.geometry).helpButton);
        for (qsizetype i = 0; i < row.size(); ++i) {
            QVERIFY2(mainForm->rect().contains(row[i]->geometry()), qPrintable(row[i]->objectName()));
            // QRect::right() is x + width - 1, the last column inside the button, so buttons may
            // touch but not share a column. The gates button's is 32 + 152 - 1 = 183, and the next
            // starts at 200.
            if (i > 0)
                QVERIFY2(row[i - 1]->geometry().right() < row[i]->x(), qPrintable(row[i]->objectName()));
        }
    }

    void helpButtonShowsTheGlyphOnly()
    {
        QCOMPARE(mainForm->aboutBitBtn->text(), QString());
        QCOMPARE(mainForm->aboutBitBtn->iconSize(), QSize(16, 16));
        QCOMPARE(mainForm->aboutBitBtn->icon().pixmap(16).toImage(), helpGlyphImage(16));
        QCOMPARE(mainForm->aboutBitBtn->font().pixelSize(), 15);
        // The 15 pixel font must stay the help button's own and not reach the other buttons.
        QCOMPARE(button("gatesButton")->font(), QApplication::font(button("gatesButton")));
    }

    // A screen reader names the help button by what it opens; the launcher is a frame.
    void spoken()
    {
        QAccessibleInterface* help = QAccessible::queryAccessibleInterface(mainForm->aboutBitBtn);
        // The button's text is empty, so this name cannot come from a caption and has to be set
        // apart from it.
        QCOMPARE(help->text(QAccessible::Name), "О программе");
        QCOMPARE(QAccessible::queryAccessibleInterface(button("gatesButton"))->text(QAccessible::Name), "Вентили");
        QCOMPARE(QAccessible::queryAccessibleInterface(mainForm)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(mainForm)->text(QAccessible::Name), "Кварбит");
        // Qt's own texts in Russian, as the rest.
        QAccessibleActionInterface* actions = help->actionInterface();
        QCOMPARE(actions->localizedActionName(QAccessibleActionInterface::pressAction()), "Нажать");
        QCOMPARE(actions->localizedActionDescription(QAccessibleActionInterface::toggleAction()), "Сменить состояние");
    }

    void focusStartsOnGatesButtonAndTabFollowsTheTable()
    {
        QCOMPARE(QApplication::focusWidget(), button("gatesButton"));
        // The circuit windows' buttons in the order of their list, then the help button.
        QStringList order;
        for (const CircuitWindowEntry& w : circuitWindowList())
            order << w.button.name;
        // Focus is already on the first button, so Tab comes to it last and its name moves to the
        // end. With the five known windows that makes six presses: halfadder1Button to
        // triggerButton, aboutBitBtn, then gatesButton again.
        order << "aboutBitBtn" << order.takeFirst();
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void helpButtonOpensOneAboutWindowAndBringsItBack()
    {
        // Holds only while no earlier test has opened the About window.
        QCOMPARE(aboutForm, nullptr);
        QTest::mouseClick(mainForm->aboutBitBtn, Qt::LeftButton);
        QVERIFY(aboutForm);
        TaboutForm* about = aboutForm;
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // Integer division drops the half pixel: (1920 - 415) / 2 is 752, and (1080 - 262) / 2 is
        // 409.
        QCOMPARE(about->frameGeometry().topLeft(), QPoint((1920 - 415) / 2, (1080 - 262) / 2));

        // Moved off centre so that a second click that centred the window again, or made a new
        // one, would show in the position.
        about->move(50, 60);
        QTest::mouseClick(mainForm->aboutBitBtn, Qt::LeftButton);
        QCOMPARE(aboutForm, about);
        QCOMPARE(aboutWindows().size(), 1);
        QCOMPARE(about->pos(), QPoint(50, 60));
        QVERIFY(QTest::qWaitForWindowActive(about));
    }

    void closingTheLauncherEndsTheEventLoop()
    {
        // With the About window still open, the loop cannot end merely because the last window was
        // closed; closing the launcher has to end it.
        QVERIFY(aboutForm->isVisible());
        // Queued so that it runs inside exec(): a request to quit made before the loop starts has
        // no effect.
        QTimer::singleShot(0, mainForm, [] { mainForm->close(); });
        // Turns a loop that never ends into a failed comparison. With mainForm as its context, the
        // timer still pending after a pass is dropped when the launcher is destroyed.
        QTimer::singleShot(5000, mainForm, [] { QApplication::exit(1); }); // the loop went on
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(mainForm->isHidden());
    }

    void cleanupTestCase()
    {
        // Closing only hid the launcher, so both windows still exist here and their globals must
        // come back null.
        forms::destroyForms();
        QCOMPARE(mainForm, nullptr);
        QCOMPARE(aboutForm, nullptr);
    }
};

QTEST_MAIN(TestMainUnit)
#include "tst_mainUnit.moc"
