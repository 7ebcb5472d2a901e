#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/render/Material.h"

namespace engine {

enum class DrawableKind : uint8_t { Sprite, Line, Mesh };

/// Base of every drawer of the scene: sorting layer and order, material. An enabled drawer
/// on an active object is listed for drawing; the list is kept as drawers come and go.
class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// The shared material asset (none: the default sprite look).
    std::shared_ptr<Material> sharedMaterial;

    /// This drawer's own copy of its material, made on first use: changing it (offset,
    /// shader, render queue) changes this drawer only.
    Material& material();
    /// What is drawn: the own copy if there is one, else the shared asset, else the default.
    const Material& activeMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    void setSortingLayerName(std::string name);
    int sortingLayerIndex() const { return sortingLayer_; }
    uint64_t drawSequence() const { return drawSequence_; }
    virtual DrawableKind drawableKind() const = 0;

    void onEnable() override;
    void onDisable() override;
    ~Renderer() override;
    /// Takes the other drawer's settings as a drawer made now would have them: no own
    /// material copy, and drawn after every drawer made before it (a reused template copy).
    Renderer& operator=(const Renderer& other);

    /// Every drawer now listed for drawing, in the order they were enabled.
    static const std::vector<Renderer*>& Live();
    /// Grows whenever a drawer joins or leaves that list (never 0).
    static uint64_t LiveChanges();

  protected:
    Renderer();
    template <typename T>
    static void DescribeCommon(Fields<T>& f) {
        f("sortingLayerName", static_cast<std::string T::*>(&Renderer::sortingLayerName));
        f("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder));
        f("material", static_cast<std::shared_ptr<Material> T::*>(&Renderer::sharedMaterial));
    }

  private:
    void resolveSortingLayer();
    std::unique_ptr<Material> instance_;
    uint64_t drawSequence_;
    int sortingLayer_ = 0;
};

}  // namespace engine
