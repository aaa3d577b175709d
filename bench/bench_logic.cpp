// The logic core's operations: each gate kind through evaluate(), and each circuit
// rule. Every iteration takes the next combination of inputs, so all rows of a
// truth table are visited.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "logic/circuits.h"
#include "logic/gates.h"

using namespace logic;

namespace {

Signal bit(unsigned combination, unsigned position) { return signalOf(combination >> position & 1U); }

void gate(benchmark::State& state, Gate kind)
{
    unsigned combination = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(kind, bit(combination, 0), bit(combination, 1)));
        ++combination;
    }
}

template <auto rule>
void twoInputCircuit(benchmark::State& state)
{
    unsigned combination = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rule(bit(combination, 0), bit(combination, 1)));
        ++combination;
    }
}

void fullAdderRule(benchmark::State& state)
{
    unsigned combination = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            fullAdder(bit(combination, 0), bit(combination, 1), bit(combination, 2)));
        ++combination;
    }
}

struct NamedGate {
    const char* name;
    Gate kind;
};
constexpr std::array gates{NamedGate{"and", Gate::And},   NamedGate{"or", Gate::Or},
                           NamedGate{"xor", Gate::Xor},   NamedGate{"not", Gate::Not},
                           NamedGate{"nand", Gate::Nand}, NamedGate{"nor", Gate::Nor},
                           NamedGate{"nxor", Gate::Nxor}};

// Registered in the order the table prints them: the gates, then the circuits.
const bool registered = [] {
    for (const auto& [name, kind] : gates)
        benchmark::RegisterBenchmark(("logic/evaluate/" + std::string(name)).c_str(), gate, kind);
    benchmark::RegisterBenchmark("logic/halfAdder1", twoInputCircuit<halfAdder1>);
    benchmark::RegisterBenchmark("logic/halfAdder2", twoInputCircuit<halfAdder2>);
    benchmark::RegisterBenchmark("logic/fullAdder", fullAdderRule);
    return true;
}();

} // namespace
