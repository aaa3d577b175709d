/*
 * Computes the logic gates on two-valued signals: AND, OR and NOT work through bool, NAND and NOR
 * negate their results, and evaluate picks the function for a gate kind.
 */
#include "logic/gates.h"

namespace logic {

namespace {
bool isOne(Signal s) { return s == Signal::one; }
} // namespace

Signal andGate(Signal a, Signal b) { return signalOf(isOne(a) && isOne(b)); }
Signal orGate(Signal a, Signal b) { return signalOf(isOne(a) || isOne(b)); }
// xor and nxor compare the two inputs rather than combining the other gates.
Signal xorGate(Signal a, Signal b) { return signalOf(a != b); }
Signal notGate(Signal a) { return signalOf(!isOne(a)); }
Signal nandGate(Signal a, Signal b) { return notGate(andGate(a, b)); }
Signal norGate(Signal a, Signal b) { return notGate(orGate(a, b)); }
Signal nxorGate(Signal a, Signal b) { return signalOf(a == b); }

Signal evaluate(Gate gate, Signal a, Signal b)
{
    switch (gate) {
    case Gate::And: return andGate(a, b);
    case Gate::Or: return orGate(a, b);
    case Gate::Xor: return xorGate(a, b);
    case Gate::Not: return notGate(a);
    case Gate::Nand: return nandGate(a, b);
    case Gate::Nor: return norGate(a, b);
    case Gate::Nxor: return nxorGate(a, b);
    }
    // Reached only when gate holds a value outside the enum. Without a default label, compilers
    // can warn about an enumerator that has no case.
    return Signal::zero;
}

} // namespace logic
