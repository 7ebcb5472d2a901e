/*
 * Reads the layer names from project.json on the first lookup and keeps them until ClearCaches; a
 * layer's index is its place in the list.
 */
#include "engine/render/SortingLayers.h"
#include "engine/ContentJson.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
std::optional<std::vector<std::string>>& Cached() {
    static std::optional<std::vector<std::string>> layers;
    return layers;
}

std::vector<std::string> ReadLayers() {
    std::vector<std::string> layers;
    auto text = ReadTextFile(Content::Root() + "/project.json");
    std::string error;  // project.json's own loader reports what is wrong with it
    // A missing file or bad JSON ends as a null value, which is not an object, so only "Default"
    // is left.
    auto j = text ? ParseContentJson(*text, error).value_or(nlohmann::json()) : nlohmann::json();
    if (j.is_object() && j.contains("sortingLayers")) {
        if (j["sortingLayers"].is_array()) {
            for (const auto& name : j["sortingLayers"])
                if (name.is_string()) layers.push_back(name.get<std::string>());
        } else {
            Log::Error("project.json: sortingLayers: expected a list of names");
        }
    }
    // An unlisted "Default" goes in front: ["Ground", "Actors"] becomes Default 0, Ground 1,
    // Actors 2. A project that lists it keeps it where it stands.
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
        layers.insert(layers.begin(), "Default");
    return layers;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    auto& layers = Cached();
    if (!layers) layers = ReadLayers();
    auto it = std::find(layers->begin(), layers->end(), name);
    return it == layers->end() ? -1 : static_cast<int>(it - layers->begin());
}

void SortingLayers::ClearCaches() { Cached().reset(); }

}  // namespace engine
