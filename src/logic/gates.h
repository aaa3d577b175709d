#pragma once

#include "logic/signal.h"

namespace logic {

enum class Gate : std::uint8_t { And, Or, Xor, Not, Nand, Nor, Nxor };

Signal andGate(Signal a, Signal b);
Signal orGate(Signal a, Signal b);
Signal xorGate(Signal a, Signal b);
Signal notGate(Signal a);
Signal nandGate(Signal a, Signal b);
Signal norGate(Signal a, Signal b);
Signal nxorGate(Signal a, Signal b);

// The operation of a gate kind; NOT reads only a.
Signal evaluate(Gate gate, Signal a, Signal b = Signal::zero);

} // namespace logic
