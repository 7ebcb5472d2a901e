/*
 * Answers what a template looks like by reading its JSON data directly, so no object is created.
 * Both queries start at Data, which gives null for an empty reference, no current engine, an
 * unknown template or data that is not a JSON object. On null they return their defaults: an empty
 * picture or a default rotation.
 */
#include "engine/TemplateLook.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Fields.h"

namespace engine::TemplateLook {
namespace {
const nlohmann::json* Data(const engine::TemplateRef& tmpl) {
    if (tmpl.empty()) return nullptr;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || !e->TemplateExists(tmpl.name)) return nullptr;
    const nlohmann::json* data = e->TemplateData(tmpl.name);
    return data && data->is_object() ? data : nullptr;
}
}  // namespace

Picture PictureOf(const engine::TemplateRef& tmpl) {
    Picture picture;
    const nlohmann::json* data = Data(tmpl);
    if (!data) return picture;
    auto components = data->find("components");
    if (components == data->end() || !components->is_array()) return picture;
    for (const nlohmann::json& c : *components) {
        if (!c.is_object() || c.value("type", "") != "SpriteRenderer") continue;
        if (auto sprite = c.find("sprite"); sprite != c.end() && sprite->is_string())
            picture.sprite = sprite->get<std::string>();
        if (auto color = c.find("color"); color != c.end()) {
            engine::FieldContext none;
            std::string error;
            engine::Color read;
            // The colour goes into a separate variable first, so a failed read leaves the default
            // colour in the picture and the error text is dropped.
            if (engine::FieldCodec<engine::Color>::Read(*color, read, none, error)) picture.color = read;
        }
        // Only the first SpriteRenderer counts, even when it names no sprite or colour; later ones
        // are not looked at.
        break;
    }
    return picture;
}

engine::Quat RotationOf(const engine::TemplateRef& tmpl) {
    const nlohmann::json* data = Data(tmpl);
    if (!data || !data->contains("rotation")) return {};
    const nlohmann::json& rotation = data->at("rotation");
    float angles[3] = {0, 0, 0};
    auto read = [](const nlohmann::json& j, float& out) {
        return j.is_number() && engine::ReadFinite(j, out);
    };
    // A single number is a turn about z alone. Otherwise the value must be an array of exactly
    // three finite numbers, and one bad entry gives up the whole rotation, not just that angle.
    if (read(rotation, angles[2])) return engine::Quat::FromAngleZ(angles[2]);
    if (!rotation.is_array() || rotation.size() != 3) return {};
    for (size_t i = 0; i < 3; ++i)
        if (!read(rotation.at(i), angles[i])) return {};
    return engine::Quat::FromEuler({angles[0], angles[1], angles[2]});
}

}  // namespace engine::TemplateLook
