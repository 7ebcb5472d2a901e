/*
 * Shows and hides a message box on the player's contacts, on trigger events or at start. The
 * physics callbacks hand their modes to Arrived and Left, so contacts and triggers share one set
 * of rules. AppearMessage may also start a clock, which onUpdate runs until it hides the box.
 */
#include "world/ShowMessage.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "world/Movers.h"

KESTRO_REGISTER(ShowMessage)

using Mode = ShowMessage::ActivatorOfAction;

void ShowMessage::Describe(engine::Fields<ShowMessage>& f) {
    f(KESTRO_FIELD(ShowMessage, howToShowMessage))(KESTRO_FIELD(ShowMessage, objectToEnable));
    f(KESTRO_FIELD(ShowMessage, textToChange))(KESTRO_FIELD(ShowMessage, textToShow));
    f(KESTRO_FIELD(ShowMessage, showForAMoment))(KESTRO_FIELD(ShowMessage, timeToDisable));
}

void ShowMessage::AppearMessage() {
    if (engine::GameObject* box = objectToEnable.get()) box->SetActive(true);
    if (engine::Text* text = textToChange.get()) text->text = textToShow;
    // The clock is not set back here: with a time of 3 s, a repeat after 2 s leaves 1 s.
    if (showForAMoment) startTimer = true;
}

void ShowMessage::HideMessage() {
    if (engine::GameObject* box = objectToEnable.get()) box->SetActive(false);
}

// The text gets room for the message at load: showing it while playing copies without allocating.
void ShowMessage::onPrepare() {
    if (engine::Text* text = textToChange.get()) text->text.reserve(textToShow.size());
}

void ShowMessage::onStart() {
    if (howToShowMessage == Mode::WhenObjectStart) AppearMessage();
}

void ShowMessage::onUpdate() {
    if (!startTimer) return;
    timer += engine::Time::deltaTime();
    if (timer < timeToDisable) return;
    // Cleared so that the next message gets its full time.
    timer = 0;
    startTimer = false;
    HideMessage();
}

// The stay modes show the message on arrival too, just like the begin modes.
void ShowMessage::Arrived(const engine::Collision& other, Mode begin, Mode stay) {
    if (Movers::IsThePlayer(other) && (howToShowMessage == begin || howToShowMessage == stay))
        AppearMessage();
}

// An end mode shows the message on leaving. For the begin and stay modes leaving hides it, unless
// it is timed: then the clock alone takes it down, even after the player has gone.
void ShowMessage::Left(const engine::Collision& other, Mode end, Mode begin, Mode stay) {
    if (!Movers::IsThePlayer(other)) return;
    if (howToShowMessage == end)
        AppearMessage();
    else if ((howToShowMessage == begin || howToShowMessage == stay) && !showForAMoment)
        HideMessage();
}

void ShowMessage::onContactBegin(const engine::Collision& other) {
    Arrived(other, Mode::ContactBegin, Mode::ContactStay);
}
void ShowMessage::onContactEnd(const engine::Collision& other) {
    Left(other, Mode::ContactEnd, Mode::ContactBegin, Mode::ContactStay);
}
void ShowMessage::onTriggerEnter(const engine::Collision& other) {
    Arrived(other, Mode::TriggerEnter, Mode::TriggerStay);
}
void ShowMessage::onTriggerExit(const engine::Collision& other) {
    Left(other, Mode::TriggerExit, Mode::TriggerEnter, Mode::TriggerStay);
}
