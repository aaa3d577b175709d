#include "app/commandLine.h"

#include "app/buildSettings.h"
#include "app/host.h"

namespace {

const char help[] =
    "Использование: kvarbit [--zoom ПРОЦЕНТ] [параметры Qt]\n"
    "Кварбит — учебное пособие по цифровой логике: семь логических вентилей, два\n"
    "полусумматора, сумматор и триггер, каждый в своём окне. Окна открываются кнопками\n"
    "первого окна; программа заканчивается, когда оно закрыто.\n"
    "\n"
    "  --zoom ПРОЦЕНТ   все окна в масштабе ПРОЦЕНТ % (от %1 до %2), например 150 для\n"
    "                   проектора; окно, которому тогда не хватает экрана, всё же\n"
    "                   уменьшается, пока не поместится\n"
    "  -h, --help       эта справка\n"
    "  -v, --version    версия программы\n"
    "\n"
    "Параметры Qt действуют, как в любой программе на Qt: -platform, -style, -reverse,\n"
    "-qwindowgeometry и другие. Код возврата: 0 — программа закрыта или ответила на\n"
    "--help или --version, 2 — командная строка не понята (строка на стандартном\n"
    "выводе ошибок говорит, что в ней не так).\n";

} // namespace

void addCommonOptions(QCommandLineParser& parser)
{
    // -zoom as well as --zoom, as Qt reads -style and --style alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
                       QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")})});
}

QString firstUnknownOption(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return {};
    for (const QString& argument : arguments) {
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1Char('-') + unknown.constFirst() || option == QLatin1String("--") + unknown.constFirst())
            return option;
    }
    return unknown.constFirst();
}

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    addCommonOptions(parser);
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("PERCENT"));
    parser.addOption(zoom);
    // The errors the parser names itself are found again below, in the program's words.
    parser.parse(QStringList{QStringLiteral("kvarbit")} + arguments);

    CommandLine line;
    line.help = parser.isSet(QStringLiteral("help"));
    line.version = parser.isSet(QStringLiteral("version"));
    const QString unknown = firstUnknownOption(parser, arguments);
    if (!unknown.isEmpty())
        line.refusal = QStringLiteral("kvarbit: неизвестный параметр «%1»\n").arg(unknown);
    else if (!parser.positionalArguments().isEmpty())
        line.refusal = QStringLiteral("kvarbit: лишний аргумент «%1»\n").arg(parser.positionalArguments().constFirst());
    if (!line.refusal.isEmpty())
        line.refusal += QStringLiteral("Справка: kvarbit --help\n");

    const QStringList values = parser.values(zoom);
    if (values.isEmpty()) {
        // A --zoom at the end, with nothing after it, is set but has no value.
        if (parser.isSet(zoom))
            line.zoomComplaint = QStringLiteral("после --zoom нужно число процентов");
        return line;
    }
    const QString value = values.constLast();
    bool whole = false;
    const int percent = value.toInt(&whole);
    if (whole && percent >= smallestZoomPercent && percent <= largestZoomPercent)
        line.zoomPercent = percent;
    else
        line.zoomComplaint = QStringLiteral("--zoom принимает целое число процентов от %1 до %2, а не «%3»")
                                 .arg(smallestZoomPercent).arg(largestZoomPercent).arg(value);
    return line;
}

QString helpText()
{
    return QString::fromUtf8(help).arg(smallestZoomPercent).arg(largestZoomPercent)
           + (hasManualPages() ? QStringLiteral("Руководство: man kvarbit\n") : QString());
}

QString versionText() { return QStringLiteral("kvarbit %1\n").arg(QString::fromLatin1(applicationVersion)); }

void zoomEverything(int percent)
{
    bool given = false;
    const double already = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    const double factor = (given && already > 0 ? already : 1.0) * percent / 100;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}
