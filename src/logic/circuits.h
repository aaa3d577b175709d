#pragma once

#include "logic/signal.h"

namespace logic {

// Two AND gates, an OR gate and a NOT gate. C feeds the NOT gate and is the carry.
struct HalfAdder1 {
    Signal d, C, e, S;
};
HalfAdder1 halfAdder1(Signal a, Signal b);

// An XOR gate and an AND gate.
struct HalfAdder2 {
    Signal S, C;
};
HalfAdder2 halfAdder2(Signal a, Signal b);

// Two XOR gates, two AND gates and an OR gate, with carry input C1.
struct FullAdder {
    Signal d, e, S, f, C2;
};
FullAdder fullAdder(Signal a, Signal b, Signal C1);

// The latch of two NOR gates is never evaluated: it shows one of two stable states.
// The upper gate takes Set and Q and gives Q̄; the lower one takes Q̄ and Reset and gives Q.
struct TriggerState {
    Signal Qbar, Q;
    Signal upperGateLowerInput; // Q fed back
    Signal lowerGateUpperInput; // Q̄ fed back
};
inline constexpr TriggerState setState{Signal::zero, Signal::one, Signal::one, Signal::zero};
inline constexpr TriggerState resetState{Signal::one, Signal::zero, Signal::zero, Signal::one};

} // namespace logic
