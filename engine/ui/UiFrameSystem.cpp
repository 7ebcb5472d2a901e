#include <memory>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

/// Lays out the user interface and routes the frame's fingers to it, right after the
/// input of the frame is read; lays out again after the after-frame hooks for drawing.
class UiFrameSystem : public FrameSystem {
  public:
    explicit UiFrameSystem(Engine& engine) : engine_(engine) {}
    void beginFrame() override {
        ui::ApplyLayouts();
        if (EventSystem::current())
            router_.Route(Input::touches());
        else
            router_.Clear();
    }
    void endFrame() override { ui::ApplyLayouts(); }
    void sceneChanged() override {
        router_.Clear();
        ReserveForGraphicsOfScene();
    }

  private:
    // The inactive ones count too: a window opened while playing finds room among the enabled.
    void ReserveForGraphicsOfScene() {
        size_t graphics = 0;
        for (const GameObject* o : engine_.objects())
            for (const auto& c : o->components()) graphics += c->as<Graphic>() != nullptr;
        Graphic::Reserve(graphics);
    }

    Engine& engine_;
    ui::PointerRouter router_;
};

// Before drawing systems (higher orders), so they see this frame's layout.
constexpr int kUiSystemOrder = 10;

[[maybe_unused]] const bool kRegistered = Engine::RegisterSystemFactory(
    [](Engine& engine) -> std::unique_ptr<FrameSystem> { return std::make_unique<UiFrameSystem>(engine); },
    kUiSystemOrder);

}  // namespace
}  // namespace engine
