#pragma once
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class Component;
class Engine;

/// Runs the timed routines of all components. A routine ends when its object is destroyed
/// or deactivated, when it is stopped, or when it returns.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    /// Ends the routines of every component whose object is not active in the hierarchy.
    void StopInactive();
    /// Resumes every routine whose wait is over (phase 5 of the frame).
    void Resume();
    size_t running() const;

  private:
    struct Entry {
        uint64_t id;
        Routine::Handle handle;
        Ref<Component> owner;
        uint64_t suspendedInFrame;
        bool dead;
    };
    bool ready(const Entry& e) const;
    bool ownerAlive(const Entry& e) const;
    void step(size_t index);
    void compact();

    Engine& engine_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
