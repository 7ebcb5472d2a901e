/*
 * Runs the player's powers through one shared routine. CallPower picks a named wrapper, the
 * wrapper calls Operate, and Operate applies the effect through SwitchOn or SwitchOff, sets the
 * player state, handles the countdown and books the stock. onUpdate lowers the running countdowns
 * and calls Operate again when one runs out, so a timed end takes the same path as a requested
 * one. countdowns_ and kStateOfPower are both indexed by the enum value, so their order has to
 * follow the enum.
 */
#include "powers/PlayerPowers.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "life/PlayerContact.h"
#include "player/PlayerJump.h"
#include "player/PlayerStates.h"
#include "powers/JetpackPower.h"
#include "saved/PlayerProgress.h"

using KestroEnumerations::kStateOfPower;
using KestroSavedData::Player::PowerStats;
using PowersEnum = KestroEnumerations::PowersEnum;
using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(PlayerPowers)

void PlayerPowers::Describe(engine::Fields<PlayerPowers>& f) {
    f(KESTRO_FIELD(PlayerPowers, showCountdownOfPowerToFly))(
        KESTRO_FIELD(PlayerPowers, showCountdownOfPowerObjectMagnet))(
        KESTRO_FIELD(PlayerPowers, showCountdownOfPowerScoreDuplicator))(
        KESTRO_FIELD(PlayerPowers, showCountdownOfPowerProtectorShield))(
        KESTRO_FIELD(PlayerPowers, showCountdownOfPowerTrapsConverter))(
        KESTRO_FIELD(PlayerPowers, showCountdownOfPowerKillerShield))(
        KESTRO_FIELD(PlayerPowers, showCountdownOfPowerJetpack));
    f(KESTRO_FIELD(PlayerPowers, imageCountdownToFly))(KESTRO_FIELD(
        PlayerPowers, imageCountdownObjectMagnet))(KESTRO_FIELD(PlayerPowers, imageCountdownScoreDuplicator))(
        KESTRO_FIELD(PlayerPowers, imageCountdownProtectorShield))(KESTRO_FIELD(
        PlayerPowers, imageCountdownTrapsConverter))(KESTRO_FIELD(PlayerPowers, imageCountdownKillerShield))(
        KESTRO_FIELD(PlayerPowers, imageCountdownJetpack));
    f(KESTRO_FIELD(PlayerPowers, jumpForceToFly))(KESTRO_FIELD(PlayerPowers, velocityToAttract))(
        KESTRO_FIELD(PlayerPowers, tagsToAttract))(KESTRO_FIELD(PlayerPowers, ScoresToDuplicate))(
        KESTRO_FIELD(PlayerPowers, replacementObject))(KESTRO_FIELD(PlayerPowers, tagOfObjectsToConvert))(
        KESTRO_FIELD(PlayerPowers, killerShieldToActivate))(
        KESTRO_FIELD(PlayerPowers, disableJumpWithJetpack))(KESTRO_FIELD(PlayerPowers, inputControlJetpack))(
        KESTRO_FIELD(PlayerPowers, maxVelocityOfJetpack))(KESTRO_FIELD(PlayerPowers, velocityToReachMaxVel));
}

bool PlayerPowers::DuplicatesScoreType(int scoreType) const {
    return std::find(ScoresToDuplicate.begin(), ScoresToDuplicate.end(), scoreType) !=
           ScoresToDuplicate.end();
}

void PlayerPowers::onCreate() {
    objectMangetActivated = false;
    ScoreDuplicatorActivated = false;
    // The running flag of the flying power is static, unlike those of the other powers. Left set
    // by an earlier player, it would make this one count down a flight it never started.
    startTimerToDisablePowerToFly = false;
}

void PlayerPowers::onStart() {
    // The timers begin at 0, so without this fill the first timed use of a power would end in its
    // first update.
    for (int p = 0; p < kPowerCount; ++p)
        *countdowns_[p].secondsLeft = PowerStats::GetTimeOfPower(static_cast<PowersEnum>(p));
    // This is the force SwitchOff puts back after a flight. It has to be read before the flying
    // power is first switched on, or the raised force would be kept as the normal one.
    if (PlayerJump* jump = Jump()) actualJumpForce = jump->jumpForce;
}

PlayerJump* PlayerPowers::Jump() const { return gameObject().GetComponent<PlayerJump>(); }

// ---- the entry and the frame every power operation shares ----

void PlayerPowers::CallPower(PowersEnum power, bool activatePower, bool useTimerToDisable, bool checkAmount,
                             int amountToUpdate) {
    // Operate indexes its tables without a range check; this switch is what keeps other values
    // away from it.
    switch (power) {
        case PowersEnum::FlyingPower:
            return Fly(activatePower, useTimerToDisable, checkAmount, amountToUpdate);
        case PowersEnum::ObjectMagnet:
            return ObjectMagnet(activatePower, useTimerToDisable, checkAmount, amountToUpdate);
        case PowersEnum::ScoreDuplicator:
            return CoinsDuplicator(activatePower, useTimerToDisable, checkAmount, amountToUpdate);
        case PowersEnum::ProtectorShield:
            return ProtectorShield(activatePower, useTimerToDisable, checkAmount, amountToUpdate);
        case PowersEnum::TrapsConverter:
            return TrapsConverter(activatePower, useTimerToDisable, checkAmount, amountToUpdate);
        case PowersEnum::KillerShield:
            return KillerShield(activatePower, useTimerToDisable, checkAmount, amountToUpdate);
        case PowersEnum::Jetpack:
            return Jetpack(activatePower, useTimerToDisable, checkAmount, amountToUpdate);
    }
}

void PlayerPowers::Fly(bool a, bool t, bool c, int n) { Operate(PowersEnum::FlyingPower, a, t, c, n); }
void PlayerPowers::ObjectMagnet(bool a, bool t, bool c, int n) {
    Operate(PowersEnum::ObjectMagnet, a, t, c, n);
}
void PlayerPowers::CoinsDuplicator(bool a, bool t, bool c, int n) {
    Operate(PowersEnum::ScoreDuplicator, a, t, c, n);
}
void PlayerPowers::ProtectorShield(bool a, bool t, bool c, int n) {
    Operate(PowersEnum::ProtectorShield, a, t, c, n);
}
void PlayerPowers::TrapsConverter(bool a, bool t, bool c, int n) {
    Operate(PowersEnum::TrapsConverter, a, t, c, n);
}
void PlayerPowers::KillerShield(bool a, bool t, bool c, int n) {
    Operate(PowersEnum::KillerShield, a, t, c, n);
}
void PlayerPowers::Jetpack(bool a, bool t, bool c, int n) { Operate(PowersEnum::Jetpack, a, t, c, n); }

// Switching on applies the effect first, then the countdown, then the state; the stock is changed
// last in both directions. Only a switch-on with checkAmountToActive can be refused, while a
// switch-off goes through whatever the stock.
void PlayerPowers::Operate(PowersEnum power, bool activate, bool useTimerToDisable, bool checkAmountToActive,
                           int amountToUpdate) {
    const State state = kStateOfPower[static_cast<int>(power)];
    if (activate) {
        // Tests the stock as it would be after the change: 0 stored with -1 gives -1 and a checked
        // call is refused, while 1 stored with -1 gives 0 and passes. With an amount of 0 a
        // checked call passes even on an empty stock.
        const bool inStock = PowerStats::GetQuantityOfPower(power) + amountToUpdate >= 0;
        if (inStock || !checkAmountToActive) {
            SwitchOn(power);
            // An untimed switch-on leaves a countdown that is already running alone, so the power
            // still ends when that one does.
            if (useTimerToDisable) StartCountdown(power);
            PlayerStates::SetPlayerStateValue(state, true);
        }
    } else {
        // The killer shield's state goes down before its object is hidden.
        if (power == PowersEnum::KillerShield) PlayerStates::SetPlayerStateValue(state, false);
        SwitchOff(power);
        PlayerStates::SetPlayerStateValue(state, false);
        // A power that is off has no countdown: a later timed use gets its whole time.
        EndCountdown(power);
    }
    // Tested again because switch-offs and unchecked switch-ons come here too. A change that would
    // take the stock below zero is dropped whole: with 1 stored and -2 asked, the 1 stays.
    if (amountToUpdate != 0 && PowerStats::GetQuantityOfPower(power) + amountToUpdate >= 0)
        PowerStats::AddQuantityOfPower(power, amountToUpdate);
}

// Applies the effect alone; state, countdown and stock are left to Operate. It can be called while
// the power is already on, so each case has to bear being repeated.
void PlayerPowers::SwitchOn(PowersEnum power) {
    switch (power) {
        case PowersEnum::FlyingPower:
            // Unlimited jumps take the place of the double jump during the flight. SwitchOff has
            // to undo all three settings.
            if (PlayerJump* jump = Jump()) {
                jump->jumpForce = jumpForceToFly;
                jump->activateDoubleJump = false;
                jump->noLimitOfJumps = true;
            }
            return;
        case PowersEnum::ObjectMagnet:
            objectMangetActivated = true;
            return;
        case PowersEnum::ScoreDuplicator:
            ScoreDuplicatorActivated = true;
            return;
        // This power has no effect to apply here: the player state that Operate raises is all this
        // class does for it.
        case PowersEnum::ProtectorShield:
            return;
        case PowersEnum::TrapsConverter:
            ConvertTraps();
            return;
        case PowersEnum::KillerShield:
            // A missing shield object is logged but does not stop the power: Operate still raises
            // the state and starts the countdown.
            if (engine::GameObject* shield = killerShieldToActivate.get())
                shield->SetActive(true);
            else
                engine::Log::Error("PlayerPowers on \"" + gameObject().name() +
                                   "\": killerShieldToActivate is not set; the killer shield shows nothing");
            return;
        case PowersEnum::Jetpack:
            SwitchJetpackOn();
            return;
    }
}

// Can also run for a power that is not on, since CallPower passes a switch-off along without
// asking. Empty trap lists or a missing jetpack then leave nothing to undo.
void PlayerPowers::SwitchOff(PowersEnum power) {
    switch (power) {
        case PowersEnum::FlyingPower:
            if (PlayerJump* jump = Jump()) {
                // The force returns to what onStart recorded, not to its value just before the
                // flight.
                jump->jumpForce = actualJumpForce;
                jump->activateDoubleJump = jump->originalActivateDoubleJump;
                jump->noLimitOfJumps = jump->originalNoLimitOfJumps;
            }
            return;
        case PowersEnum::ObjectMagnet:
            objectMangetActivated = false;
            return;
        case PowersEnum::ScoreDuplicator:
            ScoreDuplicatorActivated = false;
            return;
        case PowersEnum::ProtectorShield:
            return;
        case PowersEnum::TrapsConverter:
            RestoreTraps();
            return;
        case PowersEnum::KillerShield:
            if (engine::GameObject* shield = killerShieldToActivate.get()) shield->SetActive(false);
            return;
        case PowersEnum::Jetpack:
            SwitchJetpackOff();
            return;
    }
}

// ---- countdowns ----

engine::Image* PlayerPowers::ShownImage(PowersEnum power) const {
    // Null stands for both a flag that is off and an image that is not set, so callers need a
    // single test.
    const Countdown& c = CountdownOf(power);
    return *c.show ? c.image->get() : nullptr;
}

void PlayerPowers::StartCountdown(PowersEnum power) {
    // A use already counting down keeps its countdown: it ends when that one ends.
    *CountdownOf(power).running = true;
    if (engine::Image* image = ShownImage(power)) image->gameObject().SetActive(true);
}

void PlayerPowers::EndCountdown(PowersEnum power) {
    // The time is refilled here and in onStart, not when a use begins, so StartCountdown counts on
    // finding it full.
    Countdown& c = CountdownOf(power);
    *c.running = false;
    *c.secondsLeft = PowerStats::GetTimeOfPower(power);
    if (engine::Image* image = ShownImage(power)) image->gameObject().SetActive(false);
}

bool PlayerPowers::CountdownRunning(PowersEnum power) const {
    const int p = static_cast<int>(power);
    // The range check has to come first, because this query is public and an enum value outside
    // the table would read past its end.
    return p >= 0 && p < kPowerCount && *countdowns_[p].running;
}

float PlayerPowers::SecondsLeft(PowersEnum power) const {
    const int p = static_cast<int>(power);
    return p >= 0 && p < kPowerCount ? *countdowns_[p].secondsLeft : 0;
}

void PlayerPowers::onUpdate() {
    const float dt = engine::Time::deltaTime();
    for (int p = 0; p < kPowerCount; ++p)
        if (*countdowns_[p].running) RunCountdown(static_cast<PowersEnum>(p), dt);
}

// A power whose saved time is 0 ends in the first update after its timed switch-on.
void PlayerPowers::RunCountdown(PowersEnum power, float deltaTime) {
    Countdown& c = CountdownOf(power);
    *c.secondsLeft -= deltaTime;
    if (engine::Image* image = ShownImage(power)) {
        const float whole = PowerStats::GetTimeOfPower(power);
        // The fill is the share of time left: 3 of 12 seconds gives 0.25. The test on whole avoids
        // a division by zero.
        image->setFillAmount(whole > 0 ? *c.secondsLeft / whole : 0);
    }
    // The amount is 0 because the use was already booked at the switch-on.
    if (*c.secondsLeft <= 0) Operate(power, false, false, false, 0);  // also ends the countdown
}

// ---- traps converter ----

void PlayerPowers::ConvertTraps() {
    // Only the objects this switch-on finds get a copy: nothing is converted (or rewarded) twice.
    const size_t firstNew = trapsAndMonstersInGame.size();
    // Entries whose object has been destroyed read null and match nothing. The search also stops
    // an object from being listed twice when one tag appears twice in tagOfObjectsToConvert.
    auto known = [this](engine::GameObject* o) {
        return std::any_of(trapsAndMonstersInGame.begin(), trapsAndMonstersInGame.end(),
                           [o](const engine::Ref<engine::GameObject>& r) { return r.get() == o; });
    };
    engine::Engine& engine = gameObject().engine();
    // Matches are collected first and converted in a second loop, so nothing is created or hidden
    // during the walk over engine.objects(), and this pass cannot pick up its own copies.
    for (engine::GameObject* o : engine.objects()) {
        // Inactive objects are left out because RestoreTraps activates every listed original that
        // still exists, which would bring out objects that were hidden for another reason.
        if (!o->inPlay() || !o->activeInHierarchy()) continue;
        for (const std::string& tag : tagOfObjectsToConvert)
            if (o->compareTag(tag) && !known(o)) trapsAndMonstersInGame.push_back(o->ref());
    }
    // Checked ahead of the loop so that the error is logged once per switch-on, and only if there
    // was something new to convert.
    if (trapsAndMonstersInGame.size() > firstNew && !engine.TemplateExists(replacementObject.name))
        engine::Log::Error("PlayerPowers on \"" + gameObject().name() + "\": replacementObject \"" +
                           replacementObject.name + "\" is not a template; converted objects get no copy");
    for (size_t i = firstNew; i < trapsAndMonstersInGame.size(); ++i) {
        engine::GameObject* original = trapsAndMonstersInGame[i].get();
        if (!original) continue;
        // Without a template the original is still hidden below; it just gets nothing in its
        // place.
        if (engine.TemplateExists(replacementObject.name))
            if (engine::GameObject* copy =
                    engine.Instantiate(replacementObject, original->transform().position()))
                instantiatedReplacementObject.push_back(copy->ref());
        // Hidden rather than destroyed, so that RestoreTraps can bring it back.
        original->SetActive(false);
    }
}

// An original returns even if its copy is already gone; copies and originals destroyed in the
// meantime read null and are skipped.
void PlayerPowers::RestoreTraps() {
    engine::Engine& engine = gameObject().engine();
    for (const auto& copy : instantiatedReplacementObject)
        if (engine::GameObject* o = copy.get()) engine.Destroy(o);
    for (const auto& original : trapsAndMonstersInGame)
        if (engine::GameObject* o = original.get()) o->SetActive(true);
    // Emptying both lists lets the next switch-on convert the same objects again.
    instantiatedReplacementObject.clear();
    trapsAndMonstersInGame.clear();
}

// ---- jetpack ----

void PlayerPowers::SwitchJetpackOn() {
    // A second switch-on sets the jetpack already carried, so one switch-off removes it.
    auto* jetpack = gameObject().GetComponent<JetpackPower>();
    if (!jetpack) jetpack = gameObject().AddComponent<JetpackPower>();
    if (disableJumpWithJetpack)
        if (PlayerJump* jump = Jump(); jump && jump->enabled()) {
            // Only a jump found enabled is switched off and noted, so one that something else had
            // disabled is not claimed. A second switch-on finds the jump off already and leaves
            // the earlier note standing.
            jump->setEnabled(false);
            jumpDisabledByJetpack_ = true;
        }
    if (!jetpack) return;
    // Copied at each switch-on, so a jetpack that was already on the player also takes the
    // settings of this component.
    jetpack->inputControlJetpack.Index = inputControlJetpack;
    jetpack->maxVelocityOfJetpack = maxVelocityOfJetpack;
    jetpack->velocity = velocityToReachMaxVel;
}

void PlayerPowers::SwitchJetpackOff() {
    // Only a jump this jetpack switched off comes back, and not on the seat of a mount (the
    // ride gives it back at the dismount) nor after the level ended (its freeze keeps it off).
    const bool jumpHeldElsewhere =
        PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount) || PlayerContact::LevelHasEnded();
    if (disableJumpWithJetpack && jumpDisabledByJetpack_ && !jumpHeldElsewhere)
        if (PlayerJump* jump = Jump()) jump->setEnabled(true);
    // The claim ends here even if the jump stays off; a further switch-off without a new switch-on
    // then cannot enable it.
    jumpDisabledByJetpack_ = false;
    if (auto* jetpack = gameObject().GetComponent<JetpackPower>()) gameObject().RemoveComponent(jetpack);
}
