#include "tools/fuzz/harness.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"
#include "tools/fuzz/json_mutation.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

std::vector<std::string> seeds;

std::string Mutate(std::string input, RandomGenerator& random) {
  if (input.size() < 2 || random.Range(0, 50) == 0) input = seeds[random.Range(0, static_cast<int>(seeds.size()))];
  // Changed bytes seldom get past the parser, so most of the effort goes into documents that do.
  if (random.Range(0, 8) > 0) {
    try {
      return MutateJson(Json::Parse(input), random).Write();
    } catch (const JsonError&) {
    }
  }
  return MutateBytes(std::move(input));
}

}  // namespace

std::string MutateBytes(std::string bytes) {
  constexpr size_t kMostGrowth = 64;
  const size_t size = bytes.size();
  bytes.resize(size + kMostGrowth);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
  return bytes;
}

void Fuzz::Expect(bool holds, std::string_view promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", std::string(promise).c_str());
  std::abort();
}

/// A running game is never taken down, so what it holds would count as leaked. libFuzzer looks for leaks as it goes.
extern "C" const char* __asan_default_options() { return "leak_check_at_exit=0"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetPrintLevel(Debug::Level::Error);
  seeds = Fuzz::SetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Try({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
  RandomGenerator random(seed);
  return Mutate({data, data + size}, random).copy(reinterpret_cast<char*>(data), max_size);
}
