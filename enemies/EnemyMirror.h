#pragma once

namespace engine {
class GameObject;
}

/// Turning an enemy round by mirroring it.
namespace EnemyMirror {

/// The child that holds an enemy's life display.
inline constexpr const char* kLifeDisplayName = "UIOfLifeOfMonster";

/// Negates the enemy's local x scale and its life display's too, so that the display, being
/// mirrored twice, still reads the right way round.
void MirrorKeepingLifeDisplay(engine::GameObject& enemy);

}  // namespace EnemyMirror
