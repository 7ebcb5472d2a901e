/*
 * Both ranges draw from one shared generator with a fixed starting seed, so the same calls in the
 * same order repeat the same numbers.
 */
#include "engine/Random.h"

#include <string>

#include "engine/Contract.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 gen(12345);
    return gen;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

// The span is taken in 64 bits, as max - min can overflow an int.
int Random::Range(int min, int max) {
    if (max <= min)
        Violation("random range [" + std::to_string(min) + ", " + std::to_string(max) + ") is empty");
    // Own mapping rather than std::uniform_int_distribution, whose output differs between libraries.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Generator()() % span));
}

// Uses the top 53 bits, as many as a double holds exactly; the largest draw gives 1, so max can be
// returned.
float Random::Range(float min, float max) {
    double unit = static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace engine
