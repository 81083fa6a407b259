#pragma once

#include <cstdint>

/// The one source of chance. The same seed gives the same numbers on every machine. Not for secrets.
namespace Platform::Random {

void Seed(std::uint64_t seed);
/// Seeds from the system, so that each run differs.
void SeedFromSystem();

std::uint64_t Bits();
/// From 0 to 1, both included.
float Value();
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From `min` towards `max`, which is left out; `min` when the two are equal.
int Range(int min, int max);

}  // namespace Platform::Random
