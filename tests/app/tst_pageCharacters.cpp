// The web page carries its fonts cut down to the characters of data/web/pageCharacters.txt:
// every character any window draws must be among them, or the page would draw nothing in its
// place. The texts are read off the real windows (the launcher, every circuit window, the
// About window): titles, captions, labels, group box titles, boxes and inputs with every value
// they can show, truth table cells, tooltips, and the value boxes' context menu.
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include "app/aboutUnit.h"
#include "app/circuitWindowList.h"
#include "app/mainUnit.h"
#include "app/startup.h"
#include "logic/signal.h"
#include "widgets/signalText.h"

namespace {

// A text a window draws, and where: "about/Label3".
struct Text {
    QString where;
    QString text;
};

void addTexts(QList<Text>& texts, const QString& window, QWidget* top)
{
    texts.append({window, top->windowTitle()});
    for (QWidget* w : top->findChildren<QWidget*>()) {
        const QString where = window + QLatin1Char('/') + w->objectName();
        texts.append({where, w->toolTip()});
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append({where, Qt::mightBeRichText(label->text())
                                     ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                     : label->text()});
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append({where, button->text()});
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts.append({where, group->title()});
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts.append({where, edit->text()});
        else if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        texts.append({where, item->text()});
    }
}

// The texts of the context menu a value box opens, read off the menu while it is shown.
QList<Text> contextMenuTexts(QLineEdit* box)
{
    QList<Text> texts;
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            texts.append({QStringLiteral("a value box's context menu"),
                          action->text() + QLatin1Char(' ') + action->shortcut().toString(QKeySequence::NativeText)});
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &event);
    return texts;
}

} // namespace

class TestPageCharacters : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsInTheCutFonts()
    {
        setUpApplication();
        QFile file(QStringLiteral(KVARBIT_PAGE_CHARACTERS));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString kept = QString::fromUtf8(file.readAll());

        QList<Text> texts;
        TmainForm launcher;
        addTexts(texts, QStringLiteral("launcher"), &launcher);
        bool menuRead = false; // every value box opens the same menu
        for (const CircuitWindowEntry& entry : circuitWindowList()) {
            const std::unique_ptr<widgets::CircuitWindow> window = entry.create();
            addTexts(texts, QLatin1String(entry.name), window.get());
            auto* box = window->findChild<QLineEdit*>();
            if (box && !menuRead) {
                const QList<Text> menu = contextMenuTexts(box);
                QVERIFY2(!menu.isEmpty(), "a value box showed no context menu");
                texts += menu;
                menuRead = true;
            }
        }
        TaboutForm about;
        addTexts(texts, QStringLiteral("about"), &about);
        for (logic::Signal s : {logic::Signal::zero, logic::Signal::one})
            texts.append({QStringLiteral("a box or an input's value"), widgets::toQString(logic::text(s))});

        // Each character missing, once, with the first text that has it.
        QMap<QChar, QString> missing;
        for (const Text& t : texts)
            for (const QChar c : t.text)
                if (c != QLatin1Char('\n') && !kept.contains(c) && !missing.contains(c))
                    missing[c] = QStringLiteral("«%1» (U+%2) in %3: «%4»")
                                     .arg(c)
                                     .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                                     .arg(t.where, t.text);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("characters the page's fonts would lack; add them "
                                                              "to data/web/pageCharacters.txt:\n")
                                               + QStringList(missing.values()).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPageCharacters)
#include "tst_pageCharacters.moc"
