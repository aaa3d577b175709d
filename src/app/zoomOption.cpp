#include "app/zoomOption.h"

#include <QCommandLineParser>

ZoomOption readZoomOption(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("PERCENT"));
    parser.addOption(zoom);
    // Unknown options and stray arguments are no error here: the program ignores them.
    parser.parse(QStringList{QStringLiteral("kvarbit")} + arguments);
    const QStringList values = parser.values(zoom);
    if (values.isEmpty()) {
        // A --zoom at the end, with nothing after it, is set but has no value.
        const bool valueMissing = parser.isSet(zoom);
        return {std::nullopt, valueMissing ? QStringLiteral("--zoom needs a number of percent") : QString()};
    }
    const QString value = values.constLast();
    bool whole = false;
    const int percent = value.toInt(&whole);
    if (!whole || percent < smallestZoomPercent || percent > largestZoomPercent)
        return {std::nullopt, QStringLiteral("--zoom takes a whole number of percent from %1 to %2, not \"%3\"")
                                  .arg(smallestZoomPercent).arg(largestZoomPercent).arg(value)};
    return {percent, {}};
}

void zoomEverything(int percent)
{
    bool given = false;
    const double already = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    const double factor = (given && already > 0 ? already : 1.0) * percent / 100;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}
