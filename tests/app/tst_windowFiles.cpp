// kvarbit-pictures --windows in SVG and PDF: one file per window, a page of the window's
// client size, every caption and label kept as text, and the circuit pictures as paths.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "app/aboutUnit.h"
#include "app/circuitWindowList.h"
#include "app/mainUnit.h"
#include "pictures/circuitPictures.h"
#include "exportedFiles.h"
#include "programRun.h"

Q_DECLARE_METATYPE(std::function<std::unique_ptr<QWidget>()>)

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;
using testSupport::run;

// The lines of every label and group box caption the window shows.
QStringList textsOf(QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text().split(QLatin1Char('\n'));
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        texts << box->title();
    texts.removeAll(QString());
    return texts;
}

// Texts with their spaces taken out: a text extractor may set spaces of its own.
QString squeezed(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The images a window file may hold: the faces of buttons and toggle inputs, which the style
// draws once into a pixmap, and the icons. Each is smaller than the smallest circuit picture,
// which must come out as paths.
bool isSmallerThanAnyPicture(int width, int height)
{
    for (const pictures::NamedPicture& named : pictures::allPictures)
        if (width >= named.picture->width && height >= named.picture->height)
            return false;
    return true;
}

} // namespace

class TestWindowFiles : public QObject {
    Q_OBJECT

    testSupport::ExportedFiles files;

private slots:
    void initTestCase()
    {
        files.write({"svg", "pdf"}, {"--windows"});
        for (const char* format : {"svg", "pdf"})
            QCOMPARE(QDir(files.folderOf(format)).entryList(QDir::Files).size(), qsizetype(circuitWindowList().size() + 2));
    }

    void keepTextAndPictures_data()
    {
        QTest::addColumn<WindowMaker>("make");
        for (const CircuitWindowEntry& entry : circuitWindowList())
            QTest::newRow(entry.name) << WindowMaker([&entry] { return std::unique_ptr<QWidget>(entry.create()); });
        QTest::newRow("launcher") << WindowMaker([] { return std::make_unique<TmainForm>(); });
        QTest::newRow("about") << WindowMaker([] { return std::make_unique<TaboutForm>(); });
    }
    void keepTextAndPictures()
    {
        QFETCH(WindowMaker, make);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const std::unique_ptr<QWidget> window = make();
        const QStringList texts = textsOf(*window);

        QFile svg(files.fileOf(name, QStringLiteral("svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        xml.readNextStartElement();
        QCOMPARE(xml.attributes().value("viewBox").toString(), QStringLiteral("0 0 %1 %2").arg(window->width()).arg(window->height()));
        QString svgText;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("text")) {
                svgText += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == QLatin1String("image")) {
                const QXmlStreamAttributes image = xml.attributes();
                QVERIFY2(isSmallerThanAnyPicture(image.value("width").toInt(), image.value("height").toInt()),
                         qPrintable(image.value("width").toString() + QLatin1Char('x') + image.value("height").toString()));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

        const testSupport::Run pdfText = run(QStringLiteral("pdftotext"), {files.fileOf(name, QStringLiteral("pdf")), "-"});
        QCOMPARE(pdfText.exitCode, 0);
        for (const QString& text : texts) {
            QVERIFY2(squeezed(svgText).contains(squeezed(text)), qPrintable(QStringLiteral("SVG lacks ") + text));
            QVERIFY2(squeezed(pdfText.output).contains(squeezed(text)), qPrintable(QStringLiteral("PDF lacks ") + text));
        }

        const testSupport::Run images = run(QStringLiteral("pdfimages"), {"-list", files.fileOf(name, QStringLiteral("pdf"))});
        QCOMPARE(images.exitCode, 0);
        // Two lines of header, then per image: page, number, type, width, height, ...
        for (const QString& line : images.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2)) {
            const QStringList columns = line.simplified().split(QLatin1Char(' '));
            QVERIFY2(isSmallerThanAnyPicture(columns.value(3).toInt(), columns.value(4).toInt()), qPrintable(line));
        }
    }
};

QTEST_MAIN(TestWindowFiles)
#include "tst_windowFiles.moc"
