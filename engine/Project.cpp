/*
 * Reads the project settings from the content folder and answers questions about layers and scenes
 * from them. Load fills the layer names, the scene list, the time step and the collision table in
 * turn, and a section that is wrong is logged and skipped while the others still apply. Layer
 * queries turn a name into an index from 0 to 31, which is also the bit number in masks and in the
 * collision table. Scene queries accept just the names in the scene list.
 */
#include "engine/Project.h"
#include "engine/ContentJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
const std::string kProjectFile = "project.json";

// Entries are written over the defaults by position, so a shorter list, or an entry that is not a
// string, leaves the default name at that index.
void ReadLayers(const nlohmann::json& j, std::array<std::string, Project::kLayerCount>& layers) {
    if (!j.is_array() || j.size() > Project::kLayerCount) {
        Log::Error(kProjectFile + ": layers: expected a list of at most 32 names");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) {
            Log::Error(kProjectFile + ": layers[" + std::to_string(i) + "]: expected a string");
            continue;
        }
        layers[i] = j[i].get<std::string>();
    }
}
}  // namespace

void Project::Load() {
    auto text = ReadTextFile(Content::Root() + "/" + kProjectFile);
    if (!text) {
        Log::Error(kProjectFile + " was not found in " + Content::Root());
        return;
    }
    std::string error;
    // A failed parse becomes a null value here, and the error text is tested before the type, so
    // the parser's own message is the one logged.
    const nlohmann::json j = ParseContentJson(*text, error).value_or(nlohmann::json());
    if (!error.empty()) return Log::Error(kProjectFile + ": " + error);
    if (!j.is_object()) return Log::Error(kProjectFile + " is not a JSON object");
    // Layer names come before the ignored pairs, because the pairs are looked up by name and must
    // see the project's own names.
    if (j.contains("layers")) ReadLayers(j["layers"], layers_);
    if (j.contains("scenes") && !j["scenes"].is_array()) {
        Log::Error(kProjectFile + ": scenes: expected a list of scene names");
    } else if (j.contains("scenes")) {
        scenes_.clear();
        for (const auto& s : j["scenes"])
            if (s.is_string() && Content::IsSafeRelativeName(s.get<std::string>()))
                scenes_.push_back(s.get<std::string>());
            else
                Log::Error(kProjectFile + ": scenes: " + BriefJson(s) + " is not a plain scene name");
    }
    if (j.contains("fixedTimestep") && j["fixedTimestep"].is_number() && j["fixedTimestep"].get<double>() > 0)
        fixedTimestep = j["fixedTimestep"].get<float>();
    if (j.contains("ignoredLayerPairs") && !j["ignoredLayerPairs"].is_array()) {
        Log::Error(kProjectFile + ": ignoredLayerPairs: expected a list of pairs of layer names");
    } else if (j.contains("ignoredLayerPairs")) {
        for (const auto& pair : j["ignoredLayerPairs"]) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                Log::Error(kProjectFile + ": ignoredLayerPairs: expected pairs of layer names");
                continue;
            }
            int a = NameToLayer(pair[0].get<std::string>()), b = NameToLayer(pair[1].get<std::string>());
            if (a < 0 || b < 0) {
                Log::Error(kProjectFile + ": ignoredLayerPairs: unknown layer in [" + BriefJson(pair[0]) +
                           ", " + BriefJson(pair[1]) + "]");
                continue;
            }
            SetLayersCollide(a, b, false);
        }
    }
}

// Unnamed layers hold an empty string, so an empty name has to be refused first or it would match
// the first unnamed slot. With duplicate names the lowest index wins.
int Project::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layers_[i] == name) return i;
    return -1;
}

const std::string& Project::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? layers_[layer] : none;
}

// Unknown names add no bit. With the default names, "Water" (4) and "UI" (5) give 16 + 32 = 48.
uint32_t Project::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

// Row a holds one bit for each layer b. An index out of range counts as colliding.
bool Project::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
    return (collides_[a] >> b) & 1u;
}

// Both rows are written so that the table stays symmetric and the order of a and b never matters.
void Project::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    if (collide) {
        collides_[a] |= 1u << b;
        collides_[b] |= 1u << a;
    } else {
        collides_[a] &= ~(1u << b);
        collides_[b] &= ~(1u << a);
    }
}

void Project::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) layers_[layer] = std::move(name);
}

bool Project::IsPackagedScene(std::string_view name) const {
    return std::find(scenes_.begin(), scenes_.end(), name) != scenes_.end();
}

// The name is checked again here because SetScenes stores names without checking them.
std::string Project::SceneFile(std::string_view name) const {
    if (!IsPackagedScene(name) || !Content::IsSafeRelativeName(name)) return "";
    return Content::Root() + "/scenes/" + std::string(name) + ".json";
}

const std::string& Project::firstScene() const {
    static const std::string none;
    return scenes_.empty() ? none : scenes_.front();
}

}  // namespace engine
