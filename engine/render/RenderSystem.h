#pragma once
#include "engine/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/DrawPoses.h"

namespace engine {

/// Where finished draw lists go: the window front end, or an offscreen picture.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void Present(const DrawList& list) = 0;
    /// Size of the picture the list is built for, in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
};

/// Builds the frame's draw list after the after-frame hooks and hands it to the backend.
/// Without a backend (headless runs) nothing is built.
class RenderSystem : public FrameSystem {
  public:
    explicit RenderSystem(Engine& engine) : engine_(engine) {}
    void endFrame() override;
    /// Builds the list for a picture of that size now (offscreen pictures, tests).
    const DrawList& BuildNow(int width, int height);
    const DrawList& lastList() const { return list_; }

    static void SetBackend(RenderBackend* backend);
    static RenderBackend* backend();

  private:
    Engine& engine_;
    DrawPoses poses_;
    DrawListBuilder builder_;
    DrawList list_;
};

}  // namespace engine
