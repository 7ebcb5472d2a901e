#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Engine;
struct TemplatePlan;

/// One copy of a template, followed from the moment it is built until it is freed or reused.
struct TemplateCopy {
    TemplatePlan* plan = nullptr;
    std::vector<GameObject*> objects;               ///< in creation order, as the plan lists them
    std::vector<Component*> components;             ///< likewise
    std::vector<std::unique_ptr<GameObject>> held;  ///< its objects while it waits to be reused
    uint64_t firstSequence = 0;                     ///< creation number of its root in this use
    bool waiting = false;
};

/// Copies of templates made in play are kept when destroyed and handed out again for the next
/// copy of the same template, reset to the template's values: the same fields, components,
/// children, creation numbers, handles and place in every list as a freshly built copy, and the
/// same hooks run, without a single allocation. A template is reused only when its first copy
/// was built without a log line and every one of its component types can be reset
/// (ComponentType::assign). Parts of a copy destroyed on their own (a collected coin) are held
/// with it; a copy changed in play otherwise (parts added, moved away, components removed) is
/// freed.
class TemplateCopies {
  public:
    explicit TemplateCopies(Engine& engine);
    ~TemplateCopies();
    TemplateCopies(const TemplateCopies&) = delete;
    TemplateCopies& operator=(const TemplateCopies&) = delete;

    /// A kept copy of the template, reset and registered as a newly built one would be (not yet
    /// in play); null when none waits.
    GameObject* Take(std::string_view name);
    /// A copy just built from the template, not yet in play. The first one teaches what a fresh
    /// copy is; `clean` tells that building it logged nothing.
    void Built(std::string_view name, GameObject& root, bool clean);
    /// Before destroyed objects are freed: keeps the intact copies among them, whose objects
    /// move out of `owned` (leaving empty entries there).
    void Keep(const std::vector<GameObject*>& dead, std::vector<std::unique_ptr<GameObject>>& owned);
    /// Builds a copy of the template now (at a scene load) and keeps it for the first copy made
    /// in play; nothing when one waits already or the template is never reused.
    void Prepare(std::string_view name);
    /// Copies of the template waiting to be reused (tests and benchmarks).
    size_t Waiting(std::string_view name) const;

  private:
    /// The objects and components of a copy, each in creation order.
    static void gather(GameObject& root, std::vector<GameObject*>& objects,
                       std::vector<Component*>& components);
    /// Takes a copy built ahead of time (never in play) out of the engine's lists, kept if followed.
    void shelve(GameObject& root);
    TemplatePlan* learn(GameObject& root, bool clean);
    TemplateCopy* follow(TemplatePlan& plan, GameObject& root);
    /// A part of a followed copy that is in play (or was until now), not a stranger.
    static bool belongs(const GameObject& o);
    bool intact(const TemplateCopy& copy) const;

    Engine& engine_;
    std::map<std::string, std::unique_ptr<TemplatePlan>, std::less<>> plans_;
    std::vector<TemplateCopy*> dropped_;  // copies found changed while freeing, reused per frame
};

}  // namespace engine
