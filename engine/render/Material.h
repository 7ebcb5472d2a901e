#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine {

/// One of the engine's fixed ways of colouring a drawn surface, looked up by name:
/// "Sprites/Default" (picture tinted by the drawer and material colours), "Unlit/Texture"
/// (picture as it is) and "Unlit/Color" (material colour only).
class Shader {
  public:
    static const Shader* Find(std::string_view name);
    static const Shader& Default();  ///< "Sprites/Default"
    const std::string& name() const { return name_; }
    bool usesTexture() const { return usesTexture_; }
    bool usesVertexTint() const { return usesVertexTint_; }

    Shader(std::string name, bool usesTexture, bool usesVertexTint)
        : name_(std::move(name)), usesTexture_(usesTexture), usesVertexTint_(usesVertexTint) {}

  private:
    std::string name_;
    bool usesTexture_;
    bool usesVertexTint_;
};

/// How a drawer looks: shader, picture (a whole PNG under content/sprites/, repeating),
/// colour, texture offset and scale (in picture widths) and the render queue.
/// Material assets live in content/materials/<name>.json.
class Material {
  public:
    std::string name;
    const Shader* shader = &Shader::Default();
    int texture = -1;  ///< SpriteAssets texture number, -1 for none
    Color color{};
    Vec2 mainTextureOffset{};
    Vec2 mainTextureScale{1, 1};
    int renderQueue = 3000;

    /// The shared asset of that name (loaded once), or null with `error` set.
    static std::shared_ptr<Material> Load(std::string_view name, std::string* error = nullptr);
    /// The look of drawers that name no material.
    static const Material& Default();
    static void ClearCaches();
};

/// Designer fields that name a material asset.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static const char* Kind() { return "material"; }
    static bool Read(const nlohmann::json& j, std::shared_ptr<Material>& v, FieldContext&, std::string& err);
    static nlohmann::json Write(const std::shared_ptr<Material>& v) { return v ? v->name : ""; }
};

}  // namespace engine
