#pragma once

#include <functional>

// For benchmarks that are named after what only a running application can find out (the
// controls of a window): main calls each registration once the QApplication is up, before it
// runs the benchmarks. A fresh-process copy, which measures one figure registered beforehand,
// calls none of them, so that nothing is done in it before that measurement.
namespace benchMain {

// Returns true, for a static initialiser.
bool registerOnceTheApplicationRuns(std::function<void()> registration);

} // namespace benchMain
