#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// Seeded, injectable random numbers; the same seed gives the same game.
class Random {
  public:
    static void Seed(uint64_t seed);
    /// Uniform int in [min, max); an empty range is a contract violation.
    static int Range(int min, int max);
    /// Uniform float in [min, max].
    static float Range(float min, float max);
    static float Value() { return Range(0.f, 1.f); }

  private:
    static std::mt19937_64& Generator();
};

}  // namespace engine
