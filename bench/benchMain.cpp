// The main of the benchmark programs that need Qt: a QApplication on the offscreen
// platform (unless QT_QPA_PLATFORM says otherwise), then every registered benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KVARBIT_OFFSCREEN_CONFIG);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
