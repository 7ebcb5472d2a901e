/*
 * Loads materials from JSON files and shares one instance for each name. Load tries the cache,
 * then checks the name, reads the file and applies its keys to a new Material, where keys left out
 * keep their defaults. A problem at any step becomes a message and a null result. Only successes
 * are cached, so a name that failed is tried afresh on the next call. The field codec at the end
 * takes the same path for materials named in component data.
 */
#include "engine/render/Material.h"
#include "engine/ContentJson.h"

#include <map>

#include "engine/Resources.h"
#include "engine/render/SpriteAssets.h"

namespace engine {
namespace {
using nlohmann::json;

// Shader::Default returns the first entry, so the order matters.
const Shader kShaders[] = {
    {"Sprites/Default", true, true},
    {"Unlit/Texture", true, false},
    {"Unlit/Color", false, false},
};

// std::less<> lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
    return cache;
}

bool ReadVec2(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

/// Reads the keys of a material file; the first problem is returned as text.
std::string ReadMaterial(const json& j, Material& m) {
    // Stops at the first problem and leaves `m` half filled; Load then discards it.
    for (const auto& [key, value] : j.items()) {
        if (key == "shader") {
            const Shader* s = value.is_string() ? Shader::Find(value.get<std::string>()) : nullptr;
            if (!s) return "field \"shader\": unknown shader " + BriefJson(value);
            m.shader = s;
        } else if (key == "texture") {
            std::string err;
            // A value that is not a string gives -1 with `err` empty, which is how the next line
            // picks its message.
            m.texture = value.is_string() ? SpriteAssets::FindTexture(value.get<std::string>(), &err) : -1;
            if (m.texture < 0) return "field \"texture\": " + (err.empty() ? "expected a picture name" : err);
        } else if (key == "color") {
            FieldContext ctx;
            std::string err;
            if (!FieldCodec<Color>::Read(value, m.color, ctx, err)) return "field \"color\": " + err;
        } else if (key == "renderQueue") {
            if (!value.is_number_integer()) return "field \"renderQueue\": expected a whole number";
            m.renderQueue = value.get<int>();
        } else if (key == "textureOffset") {
            if (!ReadVec2(value, m.mainTextureOffset)) return "field \"textureOffset\": expected [x, y]";
        } else if (key == "textureScale") {
            if (!ReadVec2(value, m.mainTextureScale)) return "field \"textureScale\": expected [x, y]";
        } else {
            return "unknown field \"" + key + "\"";
        }
    }
    return "";
}
}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : kShaders)
        if (s.name() == name) return &s;
    return nullptr;
}
const Shader& Shader::Default() { return kShaders[0]; }

const Material& Material::Default() {
    static const Material m;
    return m;
}

// Every caller asking for a name gets the same object, so a change made through one pointer shows
// for all holders.
std::shared_ptr<Material> Material::Load(std::string_view name, std::string* error) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string file = "materials/" + std::string(name) + ".json";
    std::string problem;
    std::optional<std::string> text;
    if (!Content::IsSafeRelativeName(name))
        problem = "material name \"" + std::string(name) + "\" is not a plain name inside content/materials";
    else if (!(text = ReadTextFile(Content::Root() + "/" + file)))
        problem = "no material file " + file;
    auto material = std::make_shared<Material>();
    material->name = std::string(name);
    // `text` holds a value only when no problem was found, so it may be read only inside this
    // branch.
    if (problem.empty()) {
        std::optional<json> j = ParseContentJson(*text, problem);
        if (j) problem = j->is_object() ? ReadMaterial(*j, *material) : "not a JSON object";
        if (!problem.empty()) problem = file + ": " + problem;
    }
    if (!problem.empty()) {
        if (error) *error = problem;
        return nullptr;
    }
    cache.emplace(std::string(name), material);
    return material;
}

// Materials still held elsewhere live on through their shared_ptr, but the next Load of the same
// name makes a separate object.
void Material::ClearCaches() { Cache().clear(); }

bool FieldCodec<std::shared_ptr<Material>>::Read(const json& j, std::shared_ptr<Material>& v, FieldContext&,
                                                 std::string& err) {
    if (!j.is_string()) return err = "expected a material name", false;
    // An empty name is valid and means no material, so it clears the field and succeeds.
    if (j.get<std::string>().empty()) {
        v.reset();
        return true;
    }
    // On failure the field is left null, not at its former material.
    v = Material::Load(j.get<std::string>(), &err);
    return v != nullptr;
}

}  // namespace engine
