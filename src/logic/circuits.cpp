/*
 * Evaluates the adders gate by gate, each gate reading only inputs or earlier results, and returns
 * every wire.
 */
#include "logic/circuits.h"

#include "logic/gates.h"

namespace logic {

HalfAdder1 halfAdder1(Signal a, Signal b)
{
    const Signal d = orGate(a, b);
    const Signal C = andGate(a, b);
    const Signal e = notGate(C);
    return {d, C, e, andGate(d, e)};
}

HalfAdder2 halfAdder2(Signal a, Signal b) { return {xorGate(a, b), andGate(a, b)}; }

FullAdder fullAdder(Signal a, Signal b, Signal C1)
{
    // For a = 1, b = 0 and C1 = 1: d = 1, e = 0, f = 1, so S = 0 and C2 = 1.
    const Signal d = xorGate(a, b);
    const Signal e = andGate(a, b);
    const Signal f = andGate(C1, d);
    return {d, e, xorGate(C1, d), f, orGate(e, f)};
}

} // namespace logic
