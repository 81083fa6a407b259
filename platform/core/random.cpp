/*
 * Draws every number from one 64-bit Mersenne Twister that starts at seed 1, so the order of calls
 * decides the results.
 */
#include "platform/core/random.h"

#include <cstdlib>
#include <random>

namespace Platform::Random {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(1);
  return generator;
}

}  // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }

void SeedFromSystem() {
  std::random_device device;
  Seed(std::uint64_t{device()} << 32 | device());
}

std::uint64_t Bits() { return Generator()(); }

// The standard's distributions differ between libraries, so the ranges are worked out here.
float Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, and the largest draw is divided by itself, which gives 1.
  return static_cast<float>(Bits() >> (64 - kFloatBits)) / static_cast<float>((1 << kFloatBits) - 1);
}

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) {
  // 64 bits hold the difference of any two ints. `Range(5, 2)` has span -3 and offsets 0 to 2, so
  // it gives 5, 4 or 3.
  const std::int64_t span = std::int64_t{max} - min;
  if (span == 0) return min;
  const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

}  // namespace Platform::Random
