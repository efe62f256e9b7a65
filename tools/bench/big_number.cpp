/*
 * Times addition and multiplication of BigNumber over one shared table of operands.
 */
#include "foundation/big_number.h"

#include <benchmark/benchmark.h>

#include <array>

#include "platform/random.h"

namespace {

/// Operands of mixed sizes, so that the branch predictor cannot learn one path.
template <class Operation>
void Calculate(benchmark::State& state, Operation operation) {
  // The fixed seed gives both cases the same operands in each run.
  RandomGenerator random(1);
  std::array<BigNumber, 1024> numbers;
  for (BigNumber& number : numbers) number = std::pow(10.0f, random.Range(9.0f, 18.0f));
  size_t next = 0;
  for ([[maybe_unused]] auto _ : state) {
    // Neighbours are paired and the index wraps, so entry 1023 meets entry 0.
    BigNumber result = operation(numbers[next % numbers.size()], numbers[(next + 1) % numbers.size()]);
    benchmark::DoNotOptimize(result);
    ++next;
  }
}

void BigNumberAdd(benchmark::State& state) { Calculate(state, std::plus()); }
BENCHMARK(BigNumberAdd);

void BigNumberMultiply(benchmark::State& state) { Calculate(state, std::multiplies()); }
BENCHMARK(BigNumberMultiply);

}  // namespace
