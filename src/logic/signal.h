#pragma once

#include <cstdint>
#include <string_view>

namespace logic {

// A logic level. An input signal is the down state of its toggle input: down is one.
enum class Signal : std::uint8_t { zero = 0, one = 1 };

constexpr Signal signalOf(bool down) { return down ? Signal::one : Signal::zero; }
constexpr int valueOf(Signal s) { return static_cast<int>(s); }

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb oneColour{255, 255, 0};    // clYellow
inline constexpr Rgb zeroColour{238, 242, 251}; // TColor $00FBF2EE

// How a value box shows a signal: its text, then its background colour.
constexpr std::string_view text(Signal s) { return s == Signal::one ? "1" : "0"; }
constexpr Rgb colour(Signal s) { return s == Signal::one ? oneColour : zeroColour; }

// A toggle input reads "1" while it is down and "0" while it is up.
constexpr std::string_view caption(bool down) { return text(signalOf(down)); }

} // namespace logic
