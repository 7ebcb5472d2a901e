/*
 * Remembers single pickups across visits to a level. On creation the object builds a code from the
 * active scene, its position and its name, and destroys itself if ObjectsInGame already holds that
 * code. The two touch handlers each answer one kind of touch, and Obtained stores the code when
 * the player made it.
 */
#include "world/DestroyIfWasObtainedBefore.h"

#include <charconv>

#include "engine/Engine.h"
#include "saved/ObjectsInGame.h"
#include "world/Movers.h"

KESTRO_REGISTER(DestroyIfWasObtainedBefore)

namespace {
// At most 7 significant digits, the shortest form, the same in every locale: "3.5", "-12", "1e+07".
std::string General(float value) {
    char buffer[32];
    // to_chars writes no ending zero, so result.ptr marks where the text stops.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}
}  // namespace

void DestroyIfWasObtainedBefore::Describe(engine::Fields<DestroyIfWasObtainedBefore>& f) {
    f(KESTRO_FIELD(DestroyIfWasObtainedBefore, howIsObtained));
}

std::string DestroyIfWasObtainedBefore::ObjectCode(const std::string& scene, float x, float y,
                                                   const std::string& name) {
    // Scene "Cave", x 3.5, y -12 and name "Coin" give "Cave-3.5--12-Coin". A new layout here, or
    // an object renamed or placed elsewhere in the level, no longer matches codes stored earlier.
    return scene + "-" + General(x) + "-" + General(y) + "-" + name;
}

void DestroyIfWasObtainedBefore::onCreate() {
    const engine::Vec3 at = transform().position();
    objectCode_ = ObjectCode(gameObject().engine().activeSceneName(), at.x, at.y, gameObject().name());
    if (KestroSavedData::ObjectsInGame::IsThisObjectObtainedBefore(objectCode_))
        gameObject().engine().Destroy(&gameObject());
}

void DestroyIfWasObtainedBefore::onTriggerEnter(const engine::Collision& other) {
    if (howIsObtained == ActionToActivate::TriggerEnter) Obtained(other);
}

void DestroyIfWasObtainedBefore::onContactBegin(const engine::Collision& other) {
    if (howIsObtained == ActionToActivate::ContactBegin) Obtained(other);
}

void DestroyIfWasObtainedBefore::Obtained(const engine::Collision& other) {
    if (Movers::IsThePlayer(other)) KestroSavedData::ObjectsInGame::SetObjectObtained(objectCode_);
}
