/*
 * Tracks an enemy's remaining life, draws it and carries out its death. RefreshLife is the one
 * entry point after a change: it draws first and then tests for death, so that the hiding done by
 * death comes last. Apart from that, the end of each frame compares the Enemy's direction flags
 * with the movement's direction and sets the sign of the display's x scale.
 */
#include "enemies/EnemyLifeManager.h"

#include <cmath>
#include <cstdio>

#include "enemies/AIEnemyMovement.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using KestroEnumerations::DirectionsXAxisEnum;
using EnemyState = KestroEnumerations::EnemyStatesEnum;
using Life = EnemyLifeManager;

KESTRO_REGISTER(EnemyLifeManager)

namespace {
// Shortest form with at most seven significant digits: 10 shows as "10", 7.5 as "7.5".
std::string GeneralFormat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}
}  // namespace

void Life::Describe(engine::Fields<Life>& f) {
    f(KESTRO_FIELD(Life, health))(KESTRO_FIELD(Life, showUIOfHealth))(
        KESTRO_FIELD(Life, showUIOfHealthSinceStart));
    f(KESTRO_FIELD(Life, uIHealthContainer))(KESTRO_FIELD(Life, useHealthFilling))(
        KESTRO_FIELD(Life, healthFiller));
    f(KESTRO_FIELD(Life, showHealthPoints))(KESTRO_FIELD(Life, showCurrentDivTotal));
    f(KESTRO_FIELD(Life, healthPointsText))(KESTRO_FIELD(Life, timeToDestroyObjWhenDie));
    f(KESTRO_FIELD(Life, currentLife));
}

void Life::onCreate() {
    currentLife = health;
    enemyStates = engine::Ref<Enemy>(gameObject().GetComponent<Enemy>());
    enemyMovement = engine::Ref<AIEnemyMovement>(gameObject().GetComponent<AIEnemyMovement>());
    // Without filling the bar's whole frame is hidden, not just the filler inside it.
    if (!useHealthFilling)
        if (engine::Image* filler = healthFiller.get())
            if (engine::GameObject* frame = filler->gameObject().parent()) frame->SetActive(false);
    // Has to precede the hiding below, because drawing switches the container on. With health at 0
    // or less the enemy dies right here.
    RefreshLife();
    engine::GameObject* container = uIHealthContainer.get();
    if (container) uiStartDirectionIsNegative = container->transform().localScale().x < 0;
    // A display not shown from the start appears at the first change of life.
    if (!showUIOfHealthSinceStart && container) container->SetActive(false);
}

void Life::RefreshLife() {
    if (showUIOfHealth) ShowLife();
    // Exactly 0 is already death.
    if (currentLife <= 0) Die();
}

void Life::ShowLife() {
    if (!showUIOfHealthSinceStart)
        if (engine::GameObject* container = uIHealthContainer.get()) container->SetActive(true);
    // Below 0 the bar and the number keep their last content: life 5 after a hit of 8 is -3 and is
    // not drawn. Death then hides the container.
    if (currentLife < 0) return;
    if (useHealthFilling)
        if (engine::Image* filler = healthFiller.get())
            filler->setFillAmount(health > 0 ? currentLife / health : 0);
    engine::Text* text = healthPointsText.get();
    if (!text) return;
    // The pair form, such as "7.5/10", wins when both options are on.
    if (showCurrentDivTotal)
        text->text = GeneralFormat(currentLife) + "/" + GeneralFormat(health);
    else if (showHealthPoints)
        text->text = GeneralFormat(currentLife);
    else
        text->text.clear();
}

void Life::Die() {
    if (showUIOfHealth)
        if (engine::GameObject* container = uIHealthContainer.get()) container->SetActive(false);
    // Raised now, while the object itself is removed only after the delay, so readers of the flag
    // have that time to react.
    if (Enemy* flags = enemyStates.get()) flags->SetStateValue(EnemyState::EnemyDie, true);
    gameObject().engine().Destroy(&gameObject(), timeToDestroyObjWhenDie);
}

// The enemy mirrors itself when it turns; the display is set the readable way round.
void Life::onAfterFrame() {
    if (!showUIOfHealth) return;
    const AIEnemyMovement* movement = enemyMovement.get();
    const Enemy* flags = enemyStates.get();
    engine::GameObject* container = uIHealthContainer.get();
    // An enemy without an AIEnemyMovement keeps its display's sign untouched here.
    if (!movement || !flags || !container) return;
    const bool left = flags->GetStateValue(EnemyState::EnemyDirectionIsLeft);
    const bool right = flags->GetStateValue(EnemyState::EnemyDirectionIsRight);
    const bool startsLeft = movement->currentDirection == DirectionsXAxisEnum::Left;
    const bool startsRight = movement->currentDirection == DirectionsXAxisEnum::Right;
    // Facing against currentDirection calls for the opposite of the sign recorded at creation,
    // facing along it for that same sign.
    if ((startsLeft && right) || (startsRight && left)) {
        // flip_A and flip_B remember which sign was written last, so the scale is written only on
        // a change. Both start false, so the first match writes too.
        if (!flip_A) SetContainerSign(!uiStartDirectionIsNegative);
        flip_A = true;
        flip_B = false;
    } else if ((startsLeft && left) || (startsRight && right)) {
        if (!flip_B) SetContainerSign(uiStartDirectionIsNegative);
        flip_A = false;
        flip_B = true;
    }
}

void Life::SetContainerSign(bool negative) {
    engine::Transform& t = uIHealthContainer->transform();
    const engine::Vec3 s = t.localScale();
    // Built from the magnitude, the result does not depend on the present sign: -0.5 and 0.5 both
    // become 0.5 when negative is false.
    const float magnitude = std::fabs(s.x);
    t.setLocalScale({negative ? -magnitude : magnitude, s.y, s.z});
}
