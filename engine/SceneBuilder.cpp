/*
 * Turns scene and template documents into game objects in two passes. The first pass creates
 * objects, their hierarchy and their components, and queues each component entry; the second reads
 * the component fields, so a field may refer to an object that appears later in the file. A
 * session holds the queue and one scope per file or template copy, and session_ points to the one
 * being built. Scopes and queued entries point into the parsed tree, so the tree must stay alive
 * until the second pass ends. A scene can be built in one call, or over several frames with
 * BeginAsync, StepAsync and TakeAsyncRoots, in that order.
 */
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
// buildScene and StepAsync use the "objects" list without a null test, so a document has to pass
// this check before it reaches them.
bool IsSceneDocument(const ContentValue& doc) {
    const ContentValue* objects = doc.find("objects");
    return objects && objects->isList();
}
std::string Text(const ContentValue& value) { return std::string(value.string()); }
// Top-level objects have depth 0, so depth 64 is still built and 65 is refused. A template copy
// uses up one level more, as its root is built at depth + 1.
constexpr int kMaxDepth = 64;
// Used to suggest a near match for a misspelt key; which keys are accepted is decided by
// ObjectKeyOf.
const std::set<std::string, std::less<>> kObjectKeys = {"id",    "name",       "template", "tag",
                                                        "layer", "active",     "position", "rotation",
                                                        "scale", "components", "children"};
const std::set<std::string, std::less<>> kSceneKeys = {"objects", "name", "description"};

enum class ObjectKey {
    Unknown,
    Id,
    Name,
    Template,
    Tag,
    Layer,
    Active,
    Position,
    Rotation,
    Scale,
    Components,
    Children
};
// A new object key needs an entry in this table and a case in applyObjectKeys, and one in
// kObjectKeys if it is to be suggested.
ObjectKey ObjectKeyOf(std::string_view key) {
    static constexpr std::pair<std::string_view, ObjectKey> kKeys[] = {{"id", ObjectKey::Id},
                                                                       {"name", ObjectKey::Name},
                                                                       {"template", ObjectKey::Template},
                                                                       {"tag", ObjectKey::Tag},
                                                                       {"layer", ObjectKey::Layer},
                                                                       {"active", ObjectKey::Active},
                                                                       {"position", ObjectKey::Position},
                                                                       {"rotation", ObjectKey::Rotation},
                                                                       {"scale", ObjectKey::Scale},
                                                                       {"components", ObjectKey::Components},
                                                                       {"children", ObjectKey::Children}};
    for (const auto& [name, k] : kKeys)
        if (name == key) return k;
    return ObjectKey::Unknown;
}

std::string Where(const std::string& file, const std::string& object) {
    return file + ": object \"" + object + "\"";
}
}  // namespace

/// The objects of one file (a scene, or one copy of a template) and their ids.
struct SceneBuilder::Scope {
    // Names the source in error messages, such as "templates/Door.json".
    std::string file;
    // Keys point into the file's tree, which outlives every scope built from it.
    std::unordered_map<std::string_view, GameObject*> ids;
    // In order of creation, parents before their children; this order decides which of several
    // objects with one name is found.
    std::vector<GameObject*> objects;
    // The first object of each name, indexed when names are first looked up (after building).
    mutable std::unordered_map<std::string, GameObject*> names;
    // How many entries of objects are already in names; a later lookup goes on from there if more
    // objects were added.
    mutable size_t namesIndexed = 0;

    // emplace keeps an existing entry, so the first object created with a name wins. A rename
    // after an object has been indexed is not seen here.
    GameObject* named(std::string_view name) const {
        for (; namesIndexed < objects.size(); ++namesIndexed)
            names.emplace(objects[namesIndexed]->name(), objects[namesIndexed]);
        auto it = names.find(std::string(name));
        return it == names.end() ? nullptr : it->second;
    }

    // The first part of the reference is looked up as an id, then as a name, within this scope;
    // each further part is a child of the object found so far. For "Door/Frame/Bolt" the head is
    // "Door", then "Frame", then "Bolt", where head and reference are equally long and the loop
    // ends. A part that is not found ends the walk with null.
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

// A component whose fields are still to be read, with its entry in the document and the scope in
// which its references are resolved. None of the three is owned.
struct SceneBuilder::PendingFields {
    Component* component;
    const ContentValue* entry;
    Scope* scope;
};

/// Everything built since the last field pass: fields are read once all objects exist.
struct SceneBuilder::Session {
    // Each scope has its own allocation, because references to scopes are held while nested
    // templates add more and the vector grows.
    std::vector<std::unique_ptr<Scope>> scopes;
    // Read in this order: the entries of a template come before the overrides of its copy, so the
    // overrides are applied last.
    std::vector<PendingFields> pending;
    std::vector<std::string> templatesBeingBuilt;  // a template inside itself would never end
    Scope& newScope(std::string file) {
        scopes.push_back(std::make_unique<Scope>());
        scopes.back()->file = std::move(file);
        return *scopes.back();
    }
};

// The state of a scene load that is spread over frames. It owns the document as well as the
// session, since the session points into it. next is the index of the first top-level entry not
// yet handled, and scope belongs to the session.
struct SceneBuilder::Async {
    ContentTree document;
    std::string sceneName;
    Session session;
    Scope* scope = nullptr;
    size_t next = 0;
    std::vector<GameObject*> roots;
};

SceneBuilder::SceneBuilder(Engine& engine) : engine_(engine) {}
// Defined here, where the nested types are complete and can be deleted.
SceneBuilder::~SceneBuilder() = default;

// Returns the cached tree, or parses the file on first use. A refused name or an unreadable file
// gives null without a message, leaving the report to the caller, while bad content is logged
// here. Failures are not cached, so the file is read again on the next request.
const ContentValue* SceneBuilder::loadTemplate(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return &it->second.root();
    if (!Content::IsSafeRelativeName(name)) return nullptr;
    auto text = ReadTextFile(Content::Root() + "/templates/" + std::string(name) + ".json");
    if (!text) return nullptr;
    std::string error;
    std::optional<ContentTree> doc = parser_.Parse(*text, error);
    if (!doc || !doc->root().isObject()) {
        Log::Error("templates/" + std::string(name) + ".json: " + (doc ? "not a JSON object" : error));
        return nullptr;
    }
    return &templates_.emplace(std::string(name), std::move(*doc)).first->second.root();
}

bool SceneBuilder::TemplateExists(std::string_view name) { return loadTemplate(name) != nullptr; }

// Keeps a second copy of the template, converted to JSON on first request. It is held through a
// pointer, so the address handed out does not depend on how the map stores its entries.
const json* SceneBuilder::TemplateData(std::string_view name) {
    if (auto it = templateDocuments_.find(name); it != templateDocuments_.end()) return it->second.get();
    const ContentValue* tmpl = loadTemplate(name);
    if (!tmpl) return nullptr;
    auto& slot = templateDocuments_[std::string(name)];
    slot = std::make_unique<json>(tmpl->toJson());
    return slot.get();
}

// Pointers from loadTemplate and TemplateData are invalid after this, so it must not run while a
// template is being built. Both caches go together, or they could show different contents of one
// file.
void SceneBuilder::ClearTemplateCache() {
    templates_.clear();
    templateDocuments_.clear();
}

// Builds one parentless copy with its fields already read. It works in a session of its own and
// puts the former one back afterwards, so it can be called while another build is under way
// without touching that build's queue.
GameObject* SceneBuilder::BuildTemplate(std::string_view name) {
    const ContentValue* tmpl = loadTemplate(name);
    if (!tmpl) {
        Log::Error("missing template \"" + std::string(name) + "\"");
        return nullptr;
    }
    Session session;
    Session* outer = std::exchange(session_, &session);
    Scope& scope = session.newScope("templates/" + std::string(name) + ".json");
    // Listed from the start, so that a copy of this template anywhere inside it is refused.
    session.templatesBeingBuilt.emplace_back(name);
    GameObject* root = buildObject(*tmpl, scope, nullptr, 0);
    readPendingFields(session);
    session_ = outer;
    return root;
}

std::vector<GameObject*> SceneBuilder::BuildScene(const std::string& sceneName) {
    // Set first so that each early return leaves it true. Later it depends only on the shape of
    // the document: a scene in which single objects fail still counts as read.
    lastSceneFailed_ = true;
    std::string file = engine_.project().SceneFile(sceneName);
    auto text = file.empty() ? std::nullopt : ReadTextFile(file);
    if (!text) {
        Log::Error("scene \"" + sceneName + "\" could not be read");
        return {};
    }
    std::string error;
    std::optional<ContentTree> doc = parser_.Parse(*text, error);
    if (!doc) {
        Log::Error("scenes/" + sceneName + ".json: " + error);
        return {};
    }
    lastSceneFailed_ = !IsSceneDocument(doc->root());
    return buildScene(doc->root(), "scenes/" + sceneName + ".json");
}

std::vector<GameObject*> SceneBuilder::BuildSceneFromJson(const json& scene, const std::string& file,
                                                          const std::string& sceneName) {
    (void)sceneName;
    // The tree is a local that lives until buildScene has read the fields, which is as long as the
    // queued entries need it.
    const ContentTree tree = ContentTree::FromJson(scene);
    return buildScene(tree.root(), file);
}

// An unknown scene key is only reported, and an entry that cannot be built is left out while the
// rest go on. The fields are read after the last object exists, before the session is given up.
std::vector<GameObject*> SceneBuilder::buildScene(const ContentValue& scene, const std::string& file) {
    std::vector<GameObject*> roots;
    if (!IsSceneDocument(scene)) {
        Log::Error(file + ": expected an object with a list \"objects\"");
        return roots;
    }
    for (const auto& [key, value] : scene.members())
        if (!kSceneKeys.count(key)) Log::Error(file + ": unknown field \"" + std::string(key) + "\"");
    Session session;
    Session* outer = std::exchange(session_, &session);
    Scope& scope = session.newScope(file);
    for (const ContentValue& entry : scene.find("objects")->items())
        if (GameObject* o = buildObject(entry, scope, nullptr, 0)) roots.push_back(o);
    readPendingFields(session);
    session_ = outer;
    return roots;
}

// Creates one object, applies its keys, then builds its children recursively. A null result means
// that the entry was refused and logged; a refused child does not undo its parent or its siblings.
// A missing or non-string name becomes "Object".
GameObject* SceneBuilder::buildObject(const ContentValue& j, Scope& scope, GameObject* parent, int depth) {
    if (!j.isObject()) {
        Log::Error(scope.file + ": an object entry is not a JSON object");
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Log::Error(scope.file + ": objects are nested deeper than " + std::to_string(kMaxDepth));
        return nullptr;
    }
    // Entries with a "template" key leave here, before an object is created, because the
    // template's own root becomes the object.
    if (j.find("template")) return buildTemplateInstance(j, scope, parent, depth);
    std::string name = "Object";
    if (const ContentValue* nameValue = j.find("name")) {
        if (nameValue->isString())
            name = Text(*nameValue);
        else
            Log::Error(scope.file + ": an object's \"name\" is not a string");
    }
    GameObject* o = engine_.createDetached(name);
    if (parent) o->SetParent(parent, false);
    // Registered before the children are built, which keeps parents ahead of them in the scope.
    scope.objects.push_back(o);
    applyObjectKeys(*o, j, scope, false);
    if (const ContentValue* children = j.find("children")) {
        if (!children->isList())
            Log::Error(Where(scope.file, name) + ": \"children\" is not a list");
        else
            for (const ContentValue& child : children->items()) buildObject(child, scope, o, depth + 1);
    }
    return o;
}

// Builds the template's tree in a new scope, then applies the entry's own keys on top. The
// separate scope lets two copies use the same ids without clashing. The copy's root is also added
// to the outer scope, so the surrounding file finds it by name and reaches its parts with a path,
// as in "LeftDoor/Hinge".
GameObject* SceneBuilder::buildTemplateInstance(const ContentValue& j, Scope& scope, GameObject* parent,
                                                int depth) {
    const ContentValue& nameValue = *j.find("template");
    std::string tmplName = nameValue.isString() ? Text(nameValue) : "";
    const ContentValue* labelValue = j.find("name");
    const bool named = labelValue && labelValue->isString();
    std::string label = named ? Text(*labelValue) : tmplName;
    const ContentValue* tmpl = tmplName.empty() ? nullptr : loadTemplate(tmplName);
    if (!tmpl) {
        Log::Error(Where(scope.file, label) + ": missing template \"" + tmplName + "\"");
        return nullptr;
    }
    if (tmpl->find("template")) {
        Log::Error("templates/" + tmplName + ".json: a template cannot be a copy of another template");
        return nullptr;
    }
    auto& building = session_->templatesBeingBuilt;
    // The list holds the templates now being built, outermost first. If A contains B and B
    // contains A, it is [A, B] when the second A is met, which is refused.
    if (std::find(building.begin(), building.end(), tmplName) != building.end()) {
        Log::Error(Where(scope.file, label) + ": template \"" + tmplName + "\" contains a copy of itself");
        return nullptr;
    }
    Scope& inner = session_->newScope("templates/" + tmplName + ".json");
    building.push_back(tmplName);
    GameObject* o = buildObject(*tmpl, inner, parent, depth + 1);
    // Taken off once the tree is done, so that two copies side by side are allowed.
    building.pop_back();
    if (!o) return nullptr;
    // Renamed before the names are indexed in the field pass, so references find the copy by its
    // label and not by the name in the template.
    if (named) o->setName(label);
    scope.objects.push_back(o);
    // These keys run after the template's own, so they replace its values; an id given here is
    // entered in the outer scope.
    applyObjectKeys(*o, j, scope, true);
    // Children listed beside "template" are added to those of the template and belong to the outer
    // file's scope, not to the copy's.
    if (const ContentValue* children = j.find("children"); children && children->isList())
        for (const ContentValue& child : children->items()) buildObject(child, scope, o, depth + 1);
    return o;
}

namespace {
/// A position, [x, y] or [x, y, z], read as a vector field is read, with the same messages.
bool ReadPosition(const ContentValue& j, Vec3& out, std::string& err) {
    float f[3] = {0, 0, 0};
    if (!ReadFloats(j, f, 2, 3, err)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}
// The rotation codec reads JSON, hence the conversion; it gets an empty context, with no names or
// resolvers set.
bool ReadRotation(const ContentValue& j, Quat& out, std::string& err) {
    FieldContext none;
    return FieldCodec<Quat>::Read(j.toJson(), out, none, err);
}
}  // namespace

// Applies the keys in the order the document gives them. Each key is judged alone: a case that
// sets err has that one field logged, and the others still take effect.
void SceneBuilder::applyObjectKeys(GameObject& o, const ContentValue& j, Scope& scope, bool isOverride) {
    const auto where = [&] { return Where(scope.file, o.name()); };  // only built for an error
    for (const auto& [key, value] : j.members()) {
        std::string err;
        switch (ObjectKeyOf(key)) {
            case ObjectKey::Unknown:
                Log::Error(
                    where() + ": unknown field \"" + std::string(key) + "\"" +
                    DidYouMean(key, std::vector<std::string_view>(kObjectKeys.begin(), kObjectKeys.end())));
                break;
            case ObjectKey::Id:
                // A repeated id replaces the earlier one, so the last object wins, unlike names,
                // where the first does.
                if (value.isString())
                    scope.ids[value.string()] = &o;
                else
                    err = "expected a string";
                break;
            case ObjectKey::Tag:
                if (value.isString())
                    o.setTag(Text(value));
                else
                    err = "expected a string";
                break;
            case ObjectKey::Layer:
                // Covers both an unknown name, which gives -1, and a number outside 0 to 31.
                if (int layer = layerOf(value); layer < 0 || layer >= Project::kLayerCount)
                    err = "unknown layer " + BriefJson(value.toJson());
                else
                    o.setLayer(layer);
                break;
            case ObjectKey::Active:
                if (value.isBoolean())
                    o.SetActive(value.boolean());
                else
                    err = "expected true or false";
                break;
            case ObjectKey::Position:
                if (Vec3 p; ReadPosition(value, p, err)) o.transform().setLocalPosition(p);
                break;
            case ObjectKey::Rotation:
                if (Quat q; ReadRotation(value, q, err)) o.transform().setLocalRotation(q);
                break;
            case ObjectKey::Scale:
                // Starts from 1 so that a scale of two numbers leaves z at 1; a position starts
                // from 0 instead.
                if (float f[3] = {1, 1, 1}; ReadFloats(value, f, 2, 3, err))
                    o.transform().setLocalScale({f[0], f[1], f[2]});
                break;
            case ObjectKey::Components:
                if (value.isList())
                    addComponents(o, value, scope, isOverride);
                else
                    err = "expected a list";
                break;
            case ObjectKey::Name:
            case ObjectKey::Template:
            case ObjectKey::Children:
                break;  // read where the object is made
        }
        if (!err.empty()) Log::Error(where() + ": field \"" + std::string(key) + "\": " + err);
    }
}

// Gives -1 for an unknown name and for a value that is neither a string nor a whole number.
// Numbers are not checked against the layer count here; the caller does that.
int SceneBuilder::layerOf(const ContentValue& value) const {
    // A whole number is cut to an int first, as the JSON reader converts it.
    switch (value.kind()) {
        case ContentValue::Kind::String:
            return engine_.project().NameToLayer(value.string());
        case ContentValue::Kind::Unsigned:
            return static_cast<int>(value.unsignedNumber());
        case ContentValue::Kind::Integer:
            return static_cast<int>(value.integerNumber());
        default:
            return -1;
    }
}

// Attaches the components of one list and queues their entries for the field pass. A faulty entry
// is logged and skipped, and the following ones are still handled.
void SceneBuilder::addComponents(GameObject& o, const ContentValue& list, Scope& scope, bool isOverride) {
    const auto where = [&] { return Where(scope.file, o.name()); };
    for (const ContentValue& entry : list.items()) {
        const ContentValue* typeValue = entry.find("type");
        if (!typeValue || !typeValue->isString()) {
            Log::Error(where() + ": a component entry needs a \"type\" string");
            continue;
        }
        const std::string typeName = Text(*typeValue);
        // Looked up before the object is touched, so that an unknown type can be reported with a
        // suggestion.
        const ComponentType* type = ComponentRegistry::Get().Find(typeName);
        if (!type) {
            Log::Error(where() + ": unknown component \"" + typeName + "\"" +
                       DidYouMean(typeName, KnownComponentNames()));
            continue;
        }
        // On a template copy, an entry changes the component of that type if there is one and adds
        // it otherwise. On a plain object each entry adds a component.
        Component* c = isOverride ? o.GetComponentByName(typeName) : nullptr;
        if (!c) c = o.AddComponentByName(typeName);
        if (!c) continue;
        // Applied at once and not in the field pass, since it is a setting of the entry and not a
        // field of the component type.
        if (const ContentValue* enabled = entry.find("enabled")) {
            if (enabled->isBoolean())
                c->setEnabled(enabled->boolean());
            else
                Log::Error(where() + ": component \"" + typeName +
                           "\": field \"enabled\": expected true or false");
        }
        // Keeps the address of the entry inside the tree, which is why the tree may not be moved
        // or freed before readPendingFields.
        session_->pending.push_back(PendingFields{c, &entry, &scope});
    }
}

// Runs when all objects of the session exist. A template built meanwhile through BuildTemplate
// queues into its own session, so this list does not change under the loop.
void SceneBuilder::readPendingFields(Session& session) {
    // The keys that addComponents has already dealt with.
    static const std::vector<std::string> kEntryKeys = {"type", "enabled"};
    // One context for all: the names are assigned in place, the resolvers made once.
    FieldContext ctx;
    const Scope* scope = nullptr;
    // Captures the variable and not its value, so assigning scope in the loop also redirects the
    // lookups.
    ctx.findObject = [&scope](const std::string& ref) { return scope->find(ref); };
    ctx.templateExists = [this](const std::string& name) { return TemplateExists(name); };
    std::vector<std::string> errors;
    for (const PendingFields& p : session.pending) {
        Component* c = p.component;
        // The component may have been destroyed since it was queued, for instance between the
        // frames of an async load.
        if (c->destroyed()) continue;
        // Entries of one scope often follow each other, so the file name is copied only when the
        // scope changes.
        if (scope != p.scope) ctx.file = (scope = p.scope)->file;
        ctx.objectName = c->name();
        ctx.componentName = c->typeName();
        errors.clear();
        ReadFields(*c->type().fields, c->type().toOwner(c), *p.entry, ctx, errors, kEntryKeys);
        for (const auto& e : errors) Log::Error(e);
    }
    // Emptied so that another call, as from a repeated StepAsync, does not read the same fields
    // twice.
    session.pending.clear();
}

// Reads and parses the whole document at once; only the building of objects is spread out. True
// means that a load is ready for StepAsync. A document that is refused drops the load again.
bool SceneBuilder::BeginAsync(const std::string& sceneName) {
    std::string file = engine_.project().SceneFile(sceneName);
    auto text = file.empty() ? std::nullopt : ReadTextFile(file);
    if (!text) {
        Log::Error("scene \"" + sceneName + "\" could not be read");
        return false;
    }
    async_ = std::make_unique<Async>();
    std::string error;
    // Moved to its final place before anything points into it. After a failed parse the document
    // stays empty and is caught by the check below, which then logs the parser's message.
    if (std::optional<ContentTree> doc = parser_.Parse(*text, error)) async_->document = std::move(*doc);
    async_->sceneName = sceneName;
    if (!IsSceneDocument(async_->document.root())) {
        Log::Error("scenes/" + sceneName +
                   ".json: " + (error.empty() ? "expected an object with a list \"objects\"" : error));
        async_.reset();
        return false;
    }
    async_->scope = &async_->session.newScope("scenes/" + sceneName + ".json");
    return true;
}

// Builds the next share of objects and returns true when the load is finished, or when there is
// none. With 20 top-level objects a call builds 20 / 8 = 2 of them, so it takes 10 calls; with 5
// the share is raised from 0 to 1 and it takes 5. The call that builds the last object also reads
// all fields, so until then the components lack their values.
bool SceneBuilder::StepAsync(float& progress) {
    if (!async_) return true;
    const auto objects = async_->document.root().find("objects")->items();
    // A share of the top-level objects per frame, so a loading bar moves over several frames.
    const size_t perFrame = std::max<size_t>(1, objects.size() / 8);
    // Set only for the length of the call, so other builds can run between two steps.
    Session* outer = std::exchange(session_, &async_->session);
    for (size_t built = 0; built < perFrame && async_->next < objects.size(); ++built, ++async_->next)
        if (GameObject* o = buildObject(objects[async_->next], *async_->scope, nullptr, 0))
            async_->roots.push_back(o);
    session_ = outer;
    // Building fills the range up to 0.9: after 10 of 20 objects it is 0.45. An empty scene goes
    // straight to 0.9.
    progress =
        objects.empty() ? 0.9f : 0.9f * static_cast<float>(async_->next) / static_cast<float>(objects.size());
    if (async_->next < objects.size()) return false;
    readPendingFields(async_->session);
    return true;
}

// Hands over the roots and frees the document and the session. Call it after StepAsync has
// returned true; earlier, the queued fields would be dropped unread.
std::vector<GameObject*> SceneBuilder::TakeAsyncRoots() {
    if (!async_) return {};
    auto roots = std::move(async_->roots);
    async_.reset();
    return roots;
}

}  // namespace engine
