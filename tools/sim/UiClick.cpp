#include "tools/sim/UiClick.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"

namespace sim {

void ClickObject(engine::Engine& engine, const std::string& objectName) {
    engine::GameObject* target = engine.FindObjectByName(objectName);
    if (!target) {
        engine::Log::Error("click: no active object \"" + objectName + "\"");
        return;
    }
    engine::EventSystem::Click(*target);  // it logs why when nothing takes the click
}

}  // namespace sim
