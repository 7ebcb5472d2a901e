#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Project data (content/project.json): the 32 named layers, which layers collide,
/// the packaged scenes and the first scene of the game.
class Project {
  public:
    static constexpr int kLayerCount = 32;

    /// Loads content/project.json from the content root; errors are logged, defaults kept.
    void Load();
    /// Layer index by name; -1 when there is no such layer.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    /// A mask with the bits of every named layer that exists.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    void SetLayerName(int layer, std::string name);

    const std::vector<std::string>& scenes() const { return scenes_; }
    bool IsPackagedScene(std::string_view name) const;
    /// The file of a packaged scene, or "" when the name is not one (never joined unchecked).
    std::string SceneFile(std::string_view name) const;
    const std::string& firstScene() const;
    void SetScenes(std::vector<std::string> scenes) { scenes_ = std::move(scenes); }
    float fixedTimestep = 0.02f;

  private:
    std::array<std::string, kLayerCount> layers_ = {
        "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Ground"};
    std::array<uint32_t, kLayerCount> collides_ = [] {
        std::array<uint32_t, kLayerCount> a{};
        a.fill(0xFFFFFFFFu);
        return a;
    }();
    std::vector<std::string> scenes_;
};

}  // namespace engine
