#pragma once

#include <chrono>
#include <functional>
#include <string>

// What a figure costs the first time a process pays it: fonts loaded, pictures drawn and
// fresh memory taken from the system, each page of which costs a page fault when first
// touched.
namespace freshProcess {

// Minor page faults of this process so far.
long minorPageFaults();

// Does what the program has done by the time the user first opens a window: sets up the
// application and paints the launcher (the paint engine, the style and the default font
// are loaded), which it keeps for the life of the process, as the program does. Once per
// process; later calls do nothing.
void paintAsTheLauncherHas();

struct Measurement {
    std::chrono::nanoseconds time;
    long pageFaults;
};

// Whether this process is a copy started to take one measurement.
bool isCopy();

// Registers a benchmark that starts `copies` fresh copies of this program in turn. Each copy
// paints as the launcher has and then takes one measurement, the first thing it does beyond
// that; the figure is the median time of the copies, with the median of their page faults.
void registerBenchmark(const std::string& name, std::function<Measurement()> measure, int copies = 7);

} // namespace freshProcess
