#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "player/PlayerJump.h"
#include "powers/PlayerPowers.h"
#include "saved/PlayerProgress.h"
#include "tests/world/WorldSceneTest.h"

namespace powerstest {

using PowersEnum = KestroEnumerations::PowersEnum;
using State = KestroEnumerations::PlayerStatesEnum;
using KestroSavedData::Player::PowerStats;
using playertest::Flag;

/// Every power lasts 10 s and no use is stored unless a test buys or picks some up.
inline const char* const kOptionsOfPowers = R"({
  "defaultTimeForPower": {"powerToFly": 10, "coinMagnet": 10, "coinsDuplicator": 10, "protectorShield": 10,
                          "trapsConverter": 10, "killerShield": 10, "jetpack": 10},
  "defaultQuantityForPower": {"powerToFly": 0, "coinMagnet": 0, "coinsDuplicator": 0, "protectorShield": 0,
                              "trapsConverter": 0, "killerShield": 0, "jetpack": 0}})";

/// The hero's powers: flying jumps at 14, the magnet pulls "Coin" at 8, traps and enemies turn
/// into "Swap" copies, the killer shield is the hidden object "Shield", the jetpack fires with
/// Up, and the countdown of the score duplicator shows in "DuplicatorClock".
inline std::string Powers(const std::string& extra = "") {
    return R"(,{"type": "PlayerPowers", "jumpForceToFly": 14, "velocityToAttract": 8, "tagsToAttract": ["Coin"],
        "ScoresToDuplicate": [0], "replacementObject": "Swap", "tagOfObjectsToConvert": ["Trap", "Enemy"],
        "killerShieldToActivate": "Shield", "inputControlJetpack": 2, "maxVelocityOfJetpack": 5,
        "velocityToReachMaxVel": 0.75, "showCountdownOfPowerScoreDuplicator": true,
        "imageCountdownScoreDuplicator": "DuplicatorClock")" +
           extra + "}";
}

/// The hero with its powers, on the ground at x, and the pieces its powers point at.
inline std::string PowersScene(const std::string& objects = "", const std::string& powersExtra = "",
                               float x = 0) {
    const std::string shared = R"({"id": "Shield", "name": "Shield", "active": false},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"id": "DuplicatorClock", "name": "DuplicatorClock", "active": false,
             "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
    return worldtest::Scene(shared + (objects.empty() ? "" : ",\n" + objects),
                            worldtest::Hero(x, 0, Powers(powersExtra)));
}

class PowersSceneTest : public worldtest::WorldSceneTest {
  protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        Serve("Data/OptionsOfPowers", std::string(kOptionsOfPowers));
        content_.WriteTemplate("Swap", R"({"name": "Swap", "tag": "Coin"})");
    }
    PlayerPowers& Powers() { return Get<PlayerPowers>("Hero"); }
    void Call(PowersEnum p, bool on, bool timer = false, bool checkAmount = false, int amount = 0) {
        Powers().CallPower(p, on, timer, checkAmount, amount);
    }
    static bool On(PowersEnum p) {
        return PlayerStates::GetPlayerStateValue(KestroEnumerations::kStateOfPower[int(p)]);
    }
    /// Runs whole frames of `dt` for about `seconds`.
    void RunFor(float seconds, float dt = 0.02f) { Run(static_cast<int>(seconds / dt + 0.5f), dt); }
};

}  // namespace powerstest
