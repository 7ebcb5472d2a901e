#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "shared/SharedFlags.h"

namespace engine {
class Image;
}
class PlayerJump;

/// The player's seven timed powers. Every start of a power goes through CallPower: it switches
/// the power on or off, raises or lowers the player state the power stands for, runs the
/// optional countdown (shown as a filling image) and changes the saved stock of stored uses.
class PlayerPowers : public engine::Component {
    KESTRO_COMPONENT(PlayerPowers)
  public:
    using PowersEnum = KestroEnumerations::PowersEnum;
    static constexpr int kPowerCount = 7;

    /// Process-wide (kept in SharedFlags for the folders below); every new PlayerPowers turns them off.
    static inline bool& objectMangetActivated = SharedFlags::objectMangetActivated;
    static inline bool& ScoreDuplicatorActivated = SharedFlags::ScoreDuplicatorActivated;
    static inline bool& startTimerToDisablePowerToFly = SharedFlags::startTimerToDisablePowerToFly;

    // Countdown images, one per power; shown while a timed use runs when its flag is set.
    bool showCountdownOfPowerToFly = false, showCountdownOfPowerObjectMagnet = false,
         showCountdownOfPowerScoreDuplicator = false, showCountdownOfPowerProtectorShield = false,
         showCountdownOfPowerTrapsConverter = false, showCountdownOfPowerKillerShield = false,
         showCountdownOfPowerJetpack = false;
    engine::Ref<engine::Image> imageCountdownToFly, imageCountdownObjectMagnet, imageCountdownScoreDuplicator,
        imageCountdownProtectorShield, imageCountdownTrapsConverter, imageCountdownKillerShield,
        imageCountdownJetpack;

    float jumpForceToFly = 0;      ///< units per second
    float velocityToAttract = 20;  ///< pull speed of the object magnet, units per second
    std::vector<std::string> tagsToAttract;
    /// Positions in the score-type list that the score duplicator doubles.
    std::vector<int> ScoresToDuplicate;
    engine::TemplateRef replacementObject;
    std::vector<std::string> tagOfObjectsToConvert;
    engine::Ref<engine::GameObject> killerShieldToActivate;
    bool disableJumpWithJetpack = false;
    int inputControlJetpack = 0;
    float maxVelocityOfJetpack = 0;   ///< highest upward speed the jetpack pushes to, units per second
    float velocityToReachMaxVel = 0;  ///< push strength (see JetpackPower::velocity)

    static void Describe(engine::Fields<PlayerPowers>& f);
    /// Whether the score duplicator doubles this score type.
    bool DuplicatesScoreType(int scoreType) const;

    /// The one entry that starts or ends a power; a value outside the seven does nothing.
    void CallPower(PowersEnum power, bool activatePower, bool useTimerToDisable, bool checkAmount,
                   int amountToUpdate);
    void Fly(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void ObjectMagnet(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void CoinsDuplicator(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void ProtectorShield(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void TrapsConverter(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void KillerShield(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void Jetpack(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);

    /// Whether a timed use of the power is counting down, and its seconds left.
    bool CountdownRunning(PowersEnum power) const;
    float SecondsLeft(PowersEnum power) const;
    /// The objects the traps converter hid and the copies standing in for them.
    const std::vector<engine::Ref<engine::GameObject>>& convertedObjects() const {
        return trapsAndMonstersInGame;
    }
    const std::vector<engine::Ref<engine::GameObject>>& replacements() const {
        return instantiatedReplacementObject;
    }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    /// A power's countdown parts, pointing at the named fields above.
    struct Countdown {
        bool* running;
        float* secondsLeft;
        const bool* show;
        engine::Ref<engine::Image>* image;
    };
    void Operate(PowersEnum power, bool activate, bool useTimerToDisable, bool checkAmountToActive,
                 int amountToUpdate);
    void SwitchOn(PowersEnum power);
    void SwitchOff(PowersEnum power);
    void StartCountdown(PowersEnum power);
    void EndCountdown(PowersEnum power);
    void RunCountdown(PowersEnum power, float deltaTime);
    engine::Image* ShownImage(PowersEnum power) const;
    Countdown& CountdownOf(PowersEnum power) { return countdowns_[static_cast<int>(power)]; }
    const Countdown& CountdownOf(PowersEnum power) const { return countdowns_[static_cast<int>(power)]; }

    void ConvertTraps();
    void RestoreTraps();
    void SwitchJetpackOn();
    void SwitchJetpackOff();
    PlayerJump* Jump() const;

    float actualJumpForce = 0;
    std::vector<engine::Ref<engine::GameObject>> trapsAndMonstersInGame;
    std::vector<engine::Ref<engine::GameObject>> instantiatedReplacementObject;
    bool startTimerToDisableObjectMagnet = false, startTimerToDisableScoreDuplicator = false,
         startTimerToDisableProtectorShield = false, startTimerToDisableTrapsConverter = false,
         startTimerToDisableKillerShield = false, startTimerToDisableJetpack = false;
    float timerPowerToFly = 0, timerObjectMagnet = 0, timerScoreDuplicator = 0, timerProtectorShield = 0,
          timerTrapsConverter = 0, timerKillerShield = 0, timerJetpack = 0;
    /// Whether the jetpack switched the player's jump off (and so may switch it on again).
    bool jumpDisabledByJetpack_ = false;

    std::array<Countdown, kPowerCount> countdowns_{{
        {&startTimerToDisablePowerToFly, &timerPowerToFly, &showCountdownOfPowerToFly, &imageCountdownToFly},
        {&startTimerToDisableObjectMagnet, &timerObjectMagnet, &showCountdownOfPowerObjectMagnet,
         &imageCountdownObjectMagnet},
        {&startTimerToDisableScoreDuplicator, &timerScoreDuplicator, &showCountdownOfPowerScoreDuplicator,
         &imageCountdownScoreDuplicator},
        {&startTimerToDisableProtectorShield, &timerProtectorShield, &showCountdownOfPowerProtectorShield,
         &imageCountdownProtectorShield},
        {&startTimerToDisableTrapsConverter, &timerTrapsConverter, &showCountdownOfPowerTrapsConverter,
         &imageCountdownTrapsConverter},
        {&startTimerToDisableKillerShield, &timerKillerShield, &showCountdownOfPowerKillerShield,
         &imageCountdownKillerShield},
        {&startTimerToDisableJetpack, &timerJetpack, &showCountdownOfPowerJetpack, &imageCountdownJetpack},
    }};
};
