// Infinite arithmetic beside the same loop on double. Every operand fills all five groups, which is the slowest case.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "bignum/Infinite.h"

namespace {

// Power of two or not, the timed loop wraps its index by this count, so the operands are made once
// and reused.
constexpr std::size_t kOperands = 1024;

// The seed is fixed, so Infinite and double get the same values in the same order and each pair of
// benchmarks does the same sums. Exponents from 21 up to 30 give values from 1e21 up to 1e30.
template <class Number>
std::vector<Number> Operands() {
    std::mt19937 random(7);
    std::uniform_real_distribution exponent(21.0, 30.0);
    std::vector<Number> operands;
    while (operands.size() < kOperands) {
        const double value = std::pow(10.0, exponent(random));
        if constexpr (std::is_same_v<Number, Infinite>) {
            operands.push_back(Infinite::FromDouble(value));
        } else {
            operands.push_back(value);
        }
    }
    return operands;
}

template <class Number, class Operation>
void Apply(benchmark::State& state) {
    const std::vector<Number> operands = Operands<Number>();
    std::size_t i = 0;
    for (auto _ : state) {
        // Neighbours are paired, and the last wraps round: at i = 1023 the operands are 1023 and
        // 0. The empty angle brackets of the functors let the result type follow the operands, so
        // std::less<> yields a bool here.
        auto result = Operation{}(operands[i % kOperands], operands[(i + 1) % kOperands]);
        // Without this the compiler could drop the whole operation, as nothing reads its result.
        benchmark::DoNotOptimize(result);
        ++i;
    }
}

BENCHMARK(Apply<Infinite, std::plus<>>)->Name("Add/Infinite");
BENCHMARK(Apply<double, std::plus<>>)->Name("Add/double");
BENCHMARK(Apply<Infinite, std::minus<>>)->Name("Subtract/Infinite");
BENCHMARK(Apply<double, std::minus<>>)->Name("Subtract/double");
BENCHMARK(Apply<Infinite, std::multiplies<>>)->Name("Multiply/Infinite");
BENCHMARK(Apply<double, std::multiplies<>>)->Name("Multiply/double");
BENCHMARK(Apply<Infinite, std::divides<>>)->Name("Divide/Infinite");
BENCHMARK(Apply<double, std::divides<>>)->Name("Divide/double");
BENCHMARK(Apply<Infinite, std::less<>>)->Name("Compare/Infinite");
BENCHMARK(Apply<double, std::less<>>)->Name("Compare/double");

}  // namespace
