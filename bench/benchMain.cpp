// The main of the benchmark programs that need Qt: a QApplication on the offscreen
// platform (unless QT_QPA_PLATFORM says otherwise), the registrations that need it, then
// every registered benchmark.
#include "benchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "freshProcess.h"

namespace {
std::vector<std::function<void()>>& registrations()
{
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

bool benchMain::registerOnceTheApplicationRuns(std::function<void()> registration)
{
    registrations().push_back(std::move(registration));
    return true;
}

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KVARBIT_OFFSCREEN_CONFIG);
    QApplication app(argc, argv);
    if (!freshProcess::isCopy())
        for (const std::function<void()>& registration : registrations())
            registration();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
