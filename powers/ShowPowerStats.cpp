/*
 * Keeps an on-screen number in step with a saved power value by polling. Enabling finds the Text
 * and starts a routine that asks the derived class for its value, compares it with the last number
 * drawn and rewrites the Text only on a difference; disabling stops that routine. The derived
 * displays choose which number is read and how often.
 */
#include "powers/ShowPowerStats.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "saved/PlayerProgress.h"

using KestroSavedData::Player::PowerStats;

KESTRO_REGISTER(ShowQuantityOfPower)
KESTRO_REGISTER(ShowMaxTimeOfPower)

void ShowQuantityOfPower::Describe(engine::Fields<ShowQuantityOfPower>& f) {
    f(KESTRO_FIELD(ShowQuantityOfPower, powerToShowQuantity))(KESTRO_FIELD(ShowQuantityOfPower, format));
}

void ShowMaxTimeOfPower::Describe(engine::Fields<ShowMaxTimeOfPower>& f) {
    f(KESTRO_FIELD(ShowMaxTimeOfPower, powerToShowTime))(KESTRO_FIELD(ShowMaxTimeOfPower, format));
}

double ShowQuantityOfPower::Value() const { return PowerStats::GetQuantityOfPower(powerToShowQuantity); }

double ShowMaxTimeOfPower::Value() const { return PowerStats::GetTimeOfPower(powerToShowTime); }

// Started on every enabling and stopped on every disabling, so a display in a panel that was
// hidden and shown again stays current.
void ShowPowerStat::onEnable() {
    thisText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    if (!thisText)
        engine::Log::Warning(std::string(typeName()) + " on \"" + gameObject().name() +
                             "\": there is no Text on the object; the display shows nothing");
    // The pattern is built here, so a change to format shows up only after the next enabling.
    pattern_ = " " + format;
    // Forces the first redraw to write the text even if the value equals the one shown before
    // hiding.
    drawn_ = false;
    refresh_ = StartRoutine(Refresh());
}

void ShowPowerStat::onDisable() { StopRoutine(refresh_); }

engine::Routine ShowPowerStat::Refresh() {
    while (true) {
        Redraw();
        co_await engine::WaitSeconds{RefreshSeconds()};
    }
}

void ShowPowerStat::Redraw() {
    engine::Text* text = thisText.get();
    const double value = Value();
    // The text is made again only when the number changed.
    if (!text || (drawn_ && value == shown_)) return;
    text->text = engine::FormatNumber(value, pattern_);
    shown_ = value;
    drawn_ = true;
}
