#include "engine/SceneBuilder.h"
#include "engine/ContentJson.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NearestName.h"
#include "engine/Resources.h"

namespace engine {

using nlohmann::json;

namespace {
bool IsSceneDocument(const json& doc) {
    return doc.is_object() && doc.contains("objects") && doc["objects"].is_array();
}
constexpr int kMaxDepth = 64;
const std::set<std::string, std::less<>> kObjectKeys = {"id",    "name",       "template", "tag",
                                                        "layer", "active",     "position", "rotation",
                                                        "scale", "components", "children"};
const std::set<std::string, std::less<>> kSceneKeys = {"objects", "name", "description"};

std::string Where(const std::string& file, const std::string& object) {
    return file + ": object \"" + object + "\"";
}
}  // namespace

/// The objects of one file (a scene, or one copy of a template) and their ids.
struct SceneBuilder::Scope {
    std::string file;
    std::map<std::string, GameObject*, std::less<>> ids;
    std::vector<GameObject*> objects;
    // The first object of each name, indexed when names are first looked up (after building).
    mutable std::unordered_map<std::string, GameObject*> names;
    mutable size_t namesIndexed = 0;

    GameObject* named(std::string_view name) const {
        for (; namesIndexed < objects.size(); ++namesIndexed)
            names.emplace(objects[namesIndexed]->name(), objects[namesIndexed]);
        auto it = names.find(std::string(name));
        return it == names.end() ? nullptr : it->second;
    }

    GameObject* find(std::string_view reference) const {
        std::string_view head = reference.substr(0, reference.find('/'));
        GameObject* o = nullptr;
        if (auto it = ids.find(head); it != ids.end()) o = it->second;
        if (!o) o = named(head);
        while (o && head.size() < reference.size()) {
            reference.remove_prefix(head.size() + 1);
            head = reference.substr(0, reference.find('/'));
            o = o->FindChild(head);
        }
        return o;
    }
};

struct SceneBuilder::PendingFields {
    Component* component;
    const json* entry;
    Scope* scope;
};

/// Everything built since the last field pass: fields are read once all objects exist.
struct SceneBuilder::Session {
    std::vector<std::unique_ptr<Scope>> scopes;
    std::vector<PendingFields> pending;
    std::vector<std::string> templatesBeingBuilt;  // a template inside itself would never end
    Scope& newScope(std::string file) {
        scopes.push_back(std::make_unique<Scope>());
        scopes.back()->file = std::move(file);
        return *scopes.back();
    }
};

struct SceneBuilder::Async {
    json document;
    std::string sceneName;
    Session session;
    Scope* scope = nullptr;
    size_t next = 0;
    std::vector<GameObject*> roots;
};

SceneBuilder::SceneBuilder(Engine& engine) : engine_(engine) {}
SceneBuilder::~SceneBuilder() = default;

const json* SceneBuilder::loadTemplate(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (!Content::IsSafeRelativeName(name)) return nullptr;
    auto text = ReadTextFile(Content::Root() + "/templates/" + std::string(name) + ".json");
    if (!text) return nullptr;
    std::string error;
    std::optional<json> doc = ParseContentJson(*text, error);
    if (!doc || !doc->is_object()) {
        Log::Error("templates/" + std::string(name) + ".json: " + (doc ? "not a JSON object" : error));
        return nullptr;
    }
    auto& slot = templates_[std::string(name)];
    slot = std::make_unique<json>(std::move(*doc));
    return slot.get();
}

bool SceneBuilder::TemplateExists(std::string_view name) { return loadTemplate(name) != nullptr; }
const json* SceneBuilder::TemplateData(std::string_view name) { return loadTemplate(name); }
void SceneBuilder::ClearTemplateCache() { templates_.clear(); }

GameObject* SceneBuilder::BuildTemplate(std::string_view name) {
    const json* tmpl = loadTemplate(name);
    if (!tmpl) {
        Log::Error("missing template \"" + std::string(name) + "\"");
        return nullptr;
    }
    Session session;
    Session* outer = std::exchange(session_, &session);
    Scope& scope = session.newScope("templates/" + std::string(name) + ".json");
    session.templatesBeingBuilt.emplace_back(name);
    GameObject* root = buildObject(*tmpl, scope, nullptr, 0);
    readPendingFields(session);
    session_ = outer;
    return root;
}

std::vector<GameObject*> SceneBuilder::BuildScene(const std::string& sceneName) {
    lastSceneFailed_ = true;
    std::string file = engine_.project().SceneFile(sceneName);
    auto text = file.empty() ? std::nullopt : ReadTextFile(file);
    if (!text) {
        Log::Error("scene \"" + sceneName + "\" could not be read");
        return {};
    }
    std::string error;
    std::optional<json> doc = ParseContentJson(*text, error);
    if (!doc) {
        Log::Error("scenes/" + sceneName + ".json: " + error);
        return {};
    }
    lastSceneFailed_ = !IsSceneDocument(*doc);
    return BuildSceneFromJson(*doc, "scenes/" + sceneName + ".json", sceneName);
}

std::vector<GameObject*> SceneBuilder::BuildSceneFromJson(const json& scene, const std::string& file,
                                                          const std::string& sceneName) {
    (void)sceneName;
    std::vector<GameObject*> roots;
    if (!IsSceneDocument(scene)) {
        Log::Error(file + ": expected an object with a list \"objects\"");
        return roots;
    }
    for (const auto& [key, value] : scene.items())
        if (!kSceneKeys.count(key)) Log::Error(file + ": unknown field \"" + key + "\"");
    Session session;
    Session* outer = std::exchange(session_, &session);
    Scope& scope = session.newScope(file);
    for (const auto& entry : scene["objects"])
        if (GameObject* o = buildObject(entry, scope, nullptr, 0)) roots.push_back(o);
    readPendingFields(session);
    session_ = outer;
    return roots;
}

GameObject* SceneBuilder::buildObject(const json& j, Scope& scope, GameObject* parent, int depth) {
    if (!j.is_object()) {
        Log::Error(scope.file + ": an object entry is not a JSON object");
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Log::Error(scope.file + ": objects are nested deeper than " + std::to_string(kMaxDepth));
        return nullptr;
    }
    if (j.contains("template")) return buildTemplateInstance(j, scope, parent, depth);
    std::string name = "Object";
    if (j.contains("name")) {
        if (j["name"].is_string())
            name = j["name"].get<std::string>();
        else
            Log::Error(scope.file + ": an object's \"name\" is not a string");
    }
    GameObject* o = engine_.createDetached(name);
    if (parent) o->SetParent(parent, false);
    scope.objects.push_back(o);
    applyObjectKeys(*o, j, scope, false);
    if (j.contains("children")) {
        if (!j["children"].is_array())
            Log::Error(Where(scope.file, name) + ": \"children\" is not a list");
        else
            for (const auto& child : j["children"]) buildObject(child, scope, o, depth + 1);
    }
    return o;
}

GameObject* SceneBuilder::buildTemplateInstance(const json& j, Scope& scope, GameObject* parent, int depth) {
    const json& nameJson = j["template"];
    std::string tmplName = nameJson.is_string() ? nameJson.get<std::string>() : "";
    std::string label = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : tmplName;
    const json* tmpl = tmplName.empty() ? nullptr : loadTemplate(tmplName);
    if (!tmpl) {
        Log::Error(Where(scope.file, label) + ": missing template \"" + tmplName + "\"");
        return nullptr;
    }
    if (tmpl->contains("template")) {
        Log::Error("templates/" + tmplName + ".json: a template cannot be a copy of another template");
        return nullptr;
    }
    auto& building = session_->templatesBeingBuilt;
    if (std::find(building.begin(), building.end(), tmplName) != building.end()) {
        Log::Error(Where(scope.file, label) + ": template \"" + tmplName + "\" contains a copy of itself");
        return nullptr;
    }
    Scope& inner = session_->newScope("templates/" + tmplName + ".json");
    building.push_back(tmplName);
    GameObject* o = buildObject(*tmpl, inner, parent, depth + 1);
    building.pop_back();
    if (!o) return nullptr;
    if (j.contains("name") && j["name"].is_string()) o->setName(j["name"].get<std::string>());
    scope.objects.push_back(o);
    applyObjectKeys(*o, j, scope, true);
    if (j.contains("children") && j["children"].is_array())
        for (const auto& child : j["children"]) buildObject(child, scope, o, depth + 1);
    return o;
}

namespace {
bool ReadVec3(const json& j, Vec3& out, std::string& err) {
    FieldContext ctx;
    return FieldCodec<Vec3>::Read(j, out, ctx, err);
}
}  // namespace

void SceneBuilder::applyObjectKeys(GameObject& o, const json& j, Scope& scope, bool isOverride) {
    const auto where = [&] { return Where(scope.file, o.name()); };  // only built for an error
    for (const auto& [key, value] : j.items()) {
        std::string err;
        if (!kObjectKeys.count(key)) {
            Log::Error(
                where() + ": unknown field \"" + key + "\"" +
                DidYouMean(key, std::vector<std::string_view>(kObjectKeys.begin(), kObjectKeys.end())));
        } else if (key == "id") {
            if (value.is_string())
                scope.ids[value.get<std::string>()] = &o;
            else
                err = "expected a string";
        } else if (key == "tag") {
            if (value.is_string())
                o.setTag(value.get<std::string>());
            else
                err = "expected a string";
        } else if (key == "layer") {
            int layer = value.is_string() ? engine_.project().NameToLayer(value.get<std::string>())
                                          : (value.is_number_integer() ? value.get<int>() : -1);
            if (layer < 0 || layer >= Project::kLayerCount)
                err = "unknown layer " + BriefJson(value);
            else
                o.setLayer(layer);
        } else if (key == "active") {
            if (value.is_boolean())
                o.SetActive(value.get<bool>());
            else
                err = "expected true or false";
        } else if (key == "position") {
            Vec3 p;
            if (ReadVec3(value, p, err)) o.transform().setLocalPosition(p);
        } else if (key == "rotation") {
            Quat q;
            FieldContext ctx;
            if (FieldCodec<Quat>::Read(value, q, ctx, err)) o.transform().setLocalRotation(q);
        } else if (key == "scale") {
            float f[3] = {1, 1, 1};
            if (ReadFloats(value, f, 2, 3, err)) o.transform().setLocalScale({f[0], f[1], f[2]});
        } else if (key == "components") {
            if (value.is_array())
                addComponents(o, value, scope, isOverride);
            else
                err = "expected a list";
        }
        if (!err.empty()) Log::Error(where() + ": field \"" + key + "\": " + err);
    }
}

void SceneBuilder::addComponents(GameObject& o, const json& list, Scope& scope, bool isOverride) {
    const auto where = [&] { return Where(scope.file, o.name()); };
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Log::Error(where() + ": a component entry needs a \"type\" string");
            continue;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Get().Find(typeName);
        if (!type) {
            Log::Error(where() + ": unknown component \"" + typeName + "\"" +
                       DidYouMean(typeName, KnownComponentNames()));
            continue;
        }
        Component* c = isOverride ? o.GetComponentByName(typeName) : nullptr;
        if (!c) c = o.AddComponentByName(typeName);
        if (!c) continue;
        if (entry.contains("enabled")) {
            if (entry["enabled"].is_boolean())
                c->setEnabled(entry["enabled"].get<bool>());
            else
                Log::Error(where() + ": component \"" + typeName +
                           "\": field \"enabled\": expected true or false");
        }
        session_->pending.push_back(PendingFields{c, &entry, &scope});
    }
}

void SceneBuilder::readPendingFields(Session& session) {
    static const std::vector<std::string> kEntryKeys = {"type", "enabled"};
    // One context for all: the names are assigned in place, the resolvers made once.
    FieldContext ctx;
    const Scope* scope = nullptr;
    ctx.findObject = [&scope](const std::string& ref) { return scope->find(ref); };
    ctx.templateExists = [this](const std::string& name) { return TemplateExists(name); };
    std::vector<std::string> errors;
    for (const PendingFields& p : session.pending) {
        Component* c = p.component;
        if (c->destroyed()) continue;
        if (scope != p.scope) ctx.file = (scope = p.scope)->file;
        ctx.objectName = c->name();
        ctx.componentName = c->typeName();
        errors.clear();
        ReadFields(*c->type().fields, c->type().toOwner(c), *p.entry, ctx, errors, kEntryKeys);
        for (const auto& e : errors) Log::Error(e);
    }
    session.pending.clear();
}

bool SceneBuilder::BeginAsync(const std::string& sceneName) {
    std::string file = engine_.project().SceneFile(sceneName);
    auto text = file.empty() ? std::nullopt : ReadTextFile(file);
    if (!text) {
        Log::Error("scene \"" + sceneName + "\" could not be read");
        return false;
    }
    async_ = std::make_unique<Async>();
    std::string error;
    async_->document = ParseContentJson(*text, error).value_or(json());
    async_->sceneName = sceneName;
    const json& doc = async_->document;
    if (!IsSceneDocument(doc)) {
        Log::Error("scenes/" + sceneName +
                   ".json: " + (error.empty() ? "expected an object with a list \"objects\"" : error));
        async_.reset();
        return false;
    }
    async_->scope = &async_->session.newScope("scenes/" + sceneName + ".json");
    return true;
}

bool SceneBuilder::StepAsync(float& progress) {
    if (!async_) return true;
    const json& objects = async_->document["objects"];
    // A share of the top-level objects per frame, so a loading bar moves over several frames.
    const size_t perFrame = std::max<size_t>(1, objects.size() / 8);
    Session* outer = std::exchange(session_, &async_->session);
    for (size_t built = 0; built < perFrame && async_->next < objects.size(); ++built, ++async_->next)
        if (GameObject* o = buildObject(objects[async_->next], *async_->scope, nullptr, 0))
            async_->roots.push_back(o);
    session_ = outer;
    progress =
        objects.empty() ? 0.9f : 0.9f * static_cast<float>(async_->next) / static_cast<float>(objects.size());
    if (async_->next < objects.size()) return false;
    readPendingFields(async_->session);
    return true;
}

std::vector<GameObject*> SceneBuilder::TakeAsyncRoots() {
    if (!async_) return {};
    auto roots = std::move(async_->roots);
    async_.reset();
    return roots;
}

}  // namespace engine
