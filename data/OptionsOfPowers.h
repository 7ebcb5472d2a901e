#pragma once
#include <string_view>
#include "data/CatalogueInstance.h"

/// Per power, its duration in seconds when no upgrade is saved.
struct DefaultTimeForPower {
    float coinMagnet = 0;
    float protectorShield = 0;
    float coinsDuplicator = 0;
    float powerToFly = 0;
    float trapsConverter = 0;
    float killerShield = 0;
    float jetpack = 0;
};

/// Per power, how many uses the player owns when nothing is saved.
struct DefaultQuantityForPower {
    int coinMagnet = 0;
    int protectorShield = 0;
    int coinsDuplicator = 0;
    int powerToFly = 0;
    int trapsConverter = 0;
    int killerShield = 0;
    int jetpack = 0;
};

/// Default values of the seven powers.
class OptionsOfPowers {
  public:
    DefaultTimeForPower defaultTimeForPower;
    DefaultQuantityForPower defaultQuantityForPower;

    static constexpr std::string_view kResourcePath = "Data/OptionsOfPowers";

    static const OptionsOfPowers& instance();
    static OptionsOfPowers Load();
    static void ResetForTests() { CatalogueInstance<OptionsOfPowers>::Reset(); }
};
