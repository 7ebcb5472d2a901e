/*
 * Sets up and tears down the engine and keeps the pointer to the current one. Factories registered
 * beforehand make its systems, in ascending order; systems_ lists these and any added later, while
 * ownedSystems_ owns only the factory-made ones.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/ActiveScene.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneBuilder.h"
#include "engine/TemplateCopies.h"
#include "engine/TimeControl.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;

// A static inside the function exists from the first call, so modules can register during static
// initialisation, whatever the order of their files.
std::vector<std::pair<int, Engine::SystemFactory>>& SystemFactories() {
    static std::vector<std::pair<int, Engine::SystemFactory>> factories;
    return factories;
}
}  // namespace

const std::string& ActiveSceneName() {
    static const std::string none;
    return gCurrent ? gCurrent->activeSceneName() : none;
}

Engine::Engine()
    : physics_(std::make_unique<PhysicsWorld>(*this)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      builder_(std::make_unique<SceneBuilder>(*this)),
      copies_(std::make_unique<TemplateCopies>(*this)) {
    gCurrent = this;
    ComponentRegistry::Get().ReportUnknownOrderedNames();
    project_.Load();
    time_.fixedDeltaTime = project_.fixedTimestep;
    TimeControl::Reset();
    Input::Reset();
    // Sorts a copy; being stable, it keeps registration order among equal numbers.
    auto factories = SystemFactories();
    std::stable_sort(factories.begin(), factories.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, make] : factories) {
        ownedSystems_.push_back(make(*this));
        systems_.push_back(ownedSystems_.back().get());
    }
}

bool Engine::RegisterSystemFactory(SystemFactory factory, int order) {
    SystemFactories().emplace_back(order, factory);
    return true;
}

Engine::~Engine() {
    // Objects go first, while the routines and systems still exist.
    Clear();
    copies_.reset();
    // Drops the plain pointers before their owners free the systems.
    systems_.clear();
    ownedSystems_.clear();
    routines_.reset();
    // A newer engine may have taken the pointer, and it must keep it.
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
    if (!gCurrent) Violation("no engine is running");
    return *gCurrent;
}
Engine* Engine::CurrentOrNull() { return gCurrent; }

void Engine::AddSystem(FrameSystem* system) { systems_.push_back(system); }
void Engine::RemoveSystem(FrameSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

}  // namespace engine
