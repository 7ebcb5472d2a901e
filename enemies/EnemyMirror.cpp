/*
 * Flips the sign of an enemy's local x scale, and of its life display's if it has one, so a second
 * call undoes the first.
 */
#include "enemies/EnemyMirror.h"

#include "engine/GameObject.h"

namespace EnemyMirror {

namespace {
void NegateScaleX(engine::Transform& t) {
    const engine::Vec3 s = t.localScale();
    t.setLocalScale({-s.x, s.y, s.z});
}
}  // namespace

void MirrorKeepingLifeDisplay(engine::GameObject& enemy) {
    NegateScaleX(enemy.transform());
    if (engine::GameObject* display = enemy.FindChild(kLifeDisplayName)) NegateScaleX(display->transform());
}

}  // namespace EnemyMirror
