/*
 * Builds the draw list at the end of a frame and hands it to the one process-wide backend; callers
 * of BuildNow get the list alone, without the pose step or Present.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {
RenderBackend* gBackend = nullptr;

std::unique_ptr<FrameSystem> MakeRenderSystem(Engine& engine) {
    return std::make_unique<RenderSystem>(engine);
}
// Drawing comes after the user-interface and sound systems of the frame.
[[maybe_unused]] const bool kRegistered = Engine::RegisterSystemFactory(&MakeRenderSystem, 100);
}  // namespace

void RenderSystem::SetBackend(RenderBackend* backend) { gBackend = backend; }
RenderBackend* RenderSystem::backend() { return gBackend; }

void RenderSystem::endFrame() {
    if (!gBackend) return;
    poses_.Apply(engine_);
    BuildNow(gBackend->width(), gBackend->height());
    poses_.Restore();
    gBackend->Present(list_);
}

const DrawList& RenderSystem::BuildNow(int width, int height) {
    // Set before the build, so that code reading Screen meanwhile sees this picture's size.
    Screen::SetSize(width, height);
    builder_.Build(width, height, list_);
    return list_;
}

}  // namespace engine
