#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ContentTree.h"

namespace engine {

class Engine;
class GameObject;
class Component;

/// Builds objects from scene and template files (JSON). Objects come out of it not yet in
/// play; the engine then runs their hooks. Bad content is reported as
/// "file: object \"name\": component \"Type\": field \"f\": problem" and the rest still loads.
class SceneBuilder {
  public:
    explicit SceneBuilder(Engine& engine);
    ~SceneBuilder();

    std::vector<GameObject*> BuildScene(const std::string& sceneName);
    /// True when the last BuildScene found no scene to build (no file, not valid JSON, not a scene).
    bool lastSceneFailed() const { return lastSceneFailed_; }
    /// Builds from a parsed scene document (tests, fuzzing); `file` names it in errors.
    std::vector<GameObject*> BuildSceneFromJson(const nlohmann::json& scene, const std::string& file,
                                                const std::string& sceneName);
    GameObject* BuildTemplate(std::string_view name);
    bool TemplateExists(std::string_view name);
    const nlohmann::json* TemplateData(std::string_view name);
    void ClearTemplateCache();

    bool BeginAsync(const std::string& sceneName);
    /// Builds a share of the scene; true when everything is built. `progress` goes 0..0.9.
    bool StepAsync(float& progress);
    std::vector<GameObject*> TakeAsyncRoots();

    struct Scope;
    struct PendingFields;
    struct Session;

  private:
    std::vector<GameObject*> buildScene(const ContentValue& scene, const std::string& file);
    GameObject* buildObject(const ContentValue& j, Scope& scope, GameObject* parent, int depth);
    GameObject* buildTemplateInstance(const ContentValue& j, Scope& scope, GameObject* parent, int depth);
    void applyObjectKeys(GameObject& o, const ContentValue& j, Scope& scope, bool isOverride);
    void addComponents(GameObject& o, const ContentValue& list, Scope& scope, bool isOverride);
    int layerOf(const ContentValue& value) const;
    void readPendingFields(Session& session);
    const ContentValue* loadTemplate(std::string_view name);

    Engine& engine_;
    ContentParser parser_;
    std::map<std::string, ContentTree, std::less<>> templates_;
    // Templates as JSON documents, made when first asked for.
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> templateDocuments_;
    Session* session_ = nullptr;
    struct Async;
    std::unique_ptr<Async> async_;
    bool lastSceneFailed_ = false;
};

}  // namespace engine
