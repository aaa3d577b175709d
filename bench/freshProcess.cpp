#include "freshProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/resource.h>
#include <vector>

#include "app/mainUnit.h"
#include "app/startup.h"

namespace freshProcess {

namespace {

// Set in a copy of the program: the name of the one benchmark the copy measures.
constexpr char copyVariable[] = "KVARBIT_BENCH_FRESH_PROCESS";
// The line of a copy's standard error that holds its measurement: the tag, nanoseconds, page faults.
constexpr char resultTag[] = "freshProcess:";

// In the copy.
void measureHere(benchmark::State& state, const std::function<Measurement()>& measure)
{
    for (auto _ : state) {
        paintAsTheLauncherHas();
        const Measurement result = measure();
        std::fprintf(stderr, "%s %lld %ld\n", resultTag, static_cast<long long>(result.time.count()),
                     result.pageFaults);
    }
}

std::optional<Measurement> measureInCopy(const std::string& name, QString& failure)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(copyVariable, QString::fromStdString(name));
    QProcess copy;
    copy.setProcessEnvironment(environment);
    // The copy's benchmark report goes to standard output and is dropped; standard error stays
    // piped, since it carries the result line.
    copy.setStandardOutputFile(QProcess::nullDevice());
    // The instance name goes on with its settings ("/iterations:1").
    copy.start(QCoreApplication::applicationFilePath(),
               {QString::fromStdString("--benchmark_filter=^" + name + "(/|$)")});
    // -1 sets no time limit. A copy that cannot be started also ends up here, and errorString()
    // then tells why.
    if (!copy.waitForFinished(-1) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0) {
        failure = "the copy failed: " + copy.errorString() + '\n' + copy.readAllStandardError();
        return std::nullopt;
    }
    const QByteArray errors = copy.readAllStandardError();
    for (const QByteArray& line : errors.split('\n')) {
        long long nanoseconds = 0;
        long pageFaults = 0;
        // sizeof counts the closing null, so minus 1 skips the tag's 13 characters: "freshProcess:
        // 1500000 42" is read as 1.5 ms and 42 faults.
        if (line.startsWith(resultTag)
            && std::sscanf(line.constData() + sizeof resultTag - 1, "%lld %ld", &nanoseconds, &pageFaults) == 2)
            return Measurement{std::chrono::nanoseconds(nanoseconds), pageFaults};
    }
    failure = "the copy gave no measurement:\n" + errors;
    return std::nullopt;
}

// Takes its own copy because nth_element reorders it; it must not be empty. Seven values give the
// fourth smallest, an even count the upper of the two middle ones.
template <class T>
T median(std::vector<T> values)
{
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// In the program: runs the copies, one after the other.
void measureInCopies(benchmark::State& state, const std::string& name, int copies)
{
    std::vector<double> seconds;
    std::vector<long> pageFaults;
    QString failure;
    for (auto _ : state) {
        for (int i = 0; i < copies && failure.isEmpty(); ++i)
            if (const std::optional<Measurement> result = measureInCopy(name, failure)) {
                seconds.push_back(std::chrono::duration<double>(result->time).count());
                pageFaults.push_back(result->pageFaults);
            }
        if (!failure.isEmpty()) {
            state.SkipWithError(qPrintable(failure));
            break;
        }
        // Reports the median copy's own time, so starting the processes is not counted.
        state.SetIterationTime(median(seconds));
    }
    // After a failure the vectors may be empty, which median() cannot take.
    if (failure.isEmpty())
        state.counters["pageFaults"] = double(median(pageFaults));
}

} // namespace

long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void paintAsTheLauncherHas()
{
    static TmainForm* launcher = nullptr;
    if (launcher)
        return;
    setUpApplication();
    launcher = new TmainForm;
    QImage image(launcher->size(), QImage::Format_ARGB32_Premultiplied);
    launcher->render(&image);
}

bool isCopy() { return std::getenv(copyVariable) != nullptr; }

void registerBenchmark(const std::string& name, std::function<Measurement()> measure, int copies)
{
    // Read at registration, so the choice between measuring and starting copies is settled before
    // any benchmark runs.
    const char* measuredHere = std::getenv(copyVariable);
    if (measuredHere && name == measuredHere)
        benchmark::RegisterBenchmark(name.c_str(), measureHere, std::move(measure))->Iterations(1);
    else
        benchmark::RegisterBenchmark(name.c_str(), measureInCopies, name, copies)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
}

} // namespace freshProcess
