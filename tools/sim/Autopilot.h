#pragma once
#include <string>

#include "engine/Handle.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sim {

/// A scripted runner for endless levels: it holds Right and jumps, from the ground, when a
/// trap (a gap's lava, spikes), an enemy or a wall of ground lies just ahead of the player. It feeds
/// keyboard input for the next frame, as a player at the keyboard would.
class Autopilot {
  public:
    explicit Autopilot(std::string playerName = "Player") : playerName_(std::move(playerName)) {}
    /// Call before each frame.
    void BeforeFrame(engine::Engine& engine);

  private:
    bool ObstacleAhead(engine::Engine& engine, const engine::GameObject& player) const;

    std::string playerName_;
    engine::Ref<engine::GameObject> player_;
    int groundLayer_ = -1;
    bool holdingRight_ = false;
    bool jumpDown_ = false;
};

}  // namespace sim
