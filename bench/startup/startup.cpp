// Races a program's start-up against a baseline's on Xvfb with openbox: the two are
// started by turns, and each run is timed from exec to the first top-level window on
// screen (heard from the X server's map notifications), with the peak RSS read one
// second later. Prints the medians and the median of the pairwise ratios.
//
//   bench_startup [--runs N] [--warmup N] [--tsv] PROGRAM BASELINE
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "launch.h"

namespace {

struct Options {
    int runs = 11;
    int warmup = 1; // rounds not counted: the first start reads libraries and fonts from disk
    bool tsv = false;
    std::string program, baseline;
};

Options parse(int argc, char* argv[])
{
    Options options;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            options.runs = std::max(1, std::stoi(argv[++i]));
        else if (arg == "--warmup" && i + 1 < argc)
            options.warmup = std::max(0, std::stoi(argv[++i]));
        else if (arg == "--tsv")
            options.tsv = true;
        else
            programs.push_back(arg);
    }
    if (programs.size() != 2)
        throw std::invalid_argument("usage: bench_startup [--runs N] [--warmup N] [--tsv] PROGRAM BASELINE");
    options.program = programs[0];
    options.baseline = programs[1];
    return options;
}

std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::vector<double> mappedMs, peakRssMiB;
    void add(const Startup& s)
    {
        mappedMs.push_back(s.mappedMs);
        peakRssMiB.push_back(s.peakRssMiB);
    }
};

std::vector<double> ratios(const std::vector<double>& of, const std::vector<double>& to)
{
    std::vector<double> result;
    for (size_t i = 0; i < of.size(); ++i)
        result.push_back(of[i] / to[i]);
    return result;
}

void report(const Options& options, const Series& program, const Series& baseline)
{
    const std::string name = baseName(options.program), baseName_ = baseName(options.baseline);
    const double mappedRatio = median(ratios(program.mappedMs, baseline.mappedMs));
    const double rssRatio = median(ratios(program.peakRssMiB, baseline.peakRssMiB));
    if (options.tsv) {
        for (const auto& [who, series] : {std::pair{baseName_, &baseline}, std::pair{name, &program}}) {
            std::printf("startup/%s/mapped\t%.1f\tms\n", who.c_str(), median(series->mappedMs));
            std::printf("startup/%s/peakRss\t%.1f\tMiB\n", who.c_str(), median(series->peakRssMiB));
        }
        std::printf("startup/%s/mappedRatio\t%.3f\tx %s\n", name.c_str(), mappedRatio, baseName_.c_str());
        std::printf("startup/%s/peakRssRatio\t%.3f\tx %s\n", name.c_str(), rssRatio, baseName_.c_str());
        return;
    }
    std::printf("\n%-24s %14s %16s\n", "median of runs", "mapped (ms)", "peak RSS (MiB)");
    std::printf("%-24s %14.1f %16.1f\n", baseName_.c_str(), median(baseline.mappedMs),
                median(baseline.peakRssMiB));
    std::printf("%-24s %14.1f %16.1f\n", name.c_str(), median(program.mappedMs), median(program.peakRssMiB));
    std::printf("%-24s %14.3f %16.3f   (median of the %d pairwise ratios)\n",
                (name + " / " + baseName_).c_str(), mappedRatio, rssRatio, options.runs);
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        const Options options = parse(argc, argv);
        XSession session;
        Series program, baseline;
        for (int round = 1 - options.warmup; round <= options.runs; ++round) {
            // The two take turns at going first, so neither always follows the other.
            const std::pair baselineRun{&options.baseline, &baseline}, programRun{&options.program, &program};
            const bool baselineFirst = round % 2 != 0;
            for (const auto& [path, series] : {baselineFirst ? baselineRun : programRun,
                                               baselineFirst ? programRun : baselineRun}) {
                const Startup s = measureStartup(session, *path);
                const std::string label = round < 1 ? "warm-up" : "run " + std::to_string(round);
                std::fprintf(stderr, "%-7s %-20s mapped %7.1f ms   peak RSS %6.1f MiB\n", label.c_str(),
                             baseName(*path).c_str(), s.mappedMs, s.peakRssMiB);
                if (round >= 1)
                    series->add(s);
            }
        }
        report(options, program, baseline);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
}
