// Drawing the circuit pictures.
//   render/<picture>/ratio:<r>       one picture drawn afresh for the screen;
//   screenImage/allPictures/ratio:<r>  what the screen pays in all: each picture drawn once
//                                      and kept, so it is measured once (a second pass
//                                      would only look the images up);
//   exportImage/<picture>/scale:<s>  one picture drawn for a file;
//   pictureFile/allPictures/format:<f> every picture's whole file made in memory, as
//                                      kvarbit-pictures writes it (PNG at scale 1), and
//                                      the bytes of all of them.
#include <benchmark/benchmark.h>

#include <QImage>
#include <array>
#include <string>

#include "freshProcess.h"
#include "pictures/circuitPictures.h"
#include "pictures/exportFiles.h"
#include "pictures/render.h"

using namespace pictures;

namespace {

constexpr std::array ratios{1, 2};

std::string nameOf(const char* what, const char* picture, const char* parameter, int value)
{
    return std::string(what) + '/' + picture + '/' + parameter + ':' + std::to_string(value);
}

void renderOne(benchmark::State& state, const Picture* picture, qreal ratio)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(render(*picture, ratio));
}

void screenImagesOfAll(benchmark::State& state, qreal ratio)
{
    freshProcess::paintAsTheLauncherHas();
    const long faultsBefore = freshProcess::minorPageFaults();
    for (auto _ : state)
        for (const auto& [name, picture] : allPictures)
            benchmark::DoNotOptimize(screenImage(*picture, ratio));
    // Each is a page of fresh memory touched for the first time: what the images cost
    // beyond the drawing itself.
    state.counters["pageFaults"] = double(freshProcess::minorPageFaults() - faultsBefore);
}

void exportOne(benchmark::State& state, const Picture* picture, int scale)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(exportImage(*picture, scale));
}

void filesOfAll(benchmark::State& state, FileFormat format)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& [name, picture] : allPictures)
            bytes += pictureFile(*picture, QString::fromLatin1(name), format, 1).size();
    }
    state.counters["bytes"] = double(bytes);
}

const bool registered = [] {
    // First, while the process has drawn no more than the launcher has: the pictures'
    // first drawing gets fresh memory from the system, as it does in the program.
    for (const int ratio : ratios)
        benchmark::RegisterBenchmark(nameOf("screenImage", "allPictures", "ratio", ratio).c_str(),
                                     screenImagesOfAll, qreal(ratio))
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
    for (const int ratio : ratios)
        for (const auto& [name, picture] : allPictures)
            benchmark::RegisterBenchmark(nameOf("render", name, "ratio", ratio).c_str(), renderOne,
                                         picture, qreal(ratio))
                ->Unit(benchmark::kMicrosecond);
    for (const int scale : ratios)
        for (const auto& [name, picture] : allPictures)
            benchmark::RegisterBenchmark(nameOf("exportImage", name, "scale", scale).c_str(),
                                         exportOne, picture, scale)
                ->Unit(benchmark::kMicrosecond);
    for (const FileFormat format : {FileFormat::png, FileFormat::svg, FileFormat::pdf})
        benchmark::RegisterBenchmark(("pictureFile/allPictures/format:" + pictures::nameOf(format).toStdString()).c_str(),
                                     filesOfAll, format)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
