#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"

/// Keeps its object alive across scene loads, in the listed scenes only (or in all but them);
/// a second copy arriving with a later scene goes away.
class DontDestroyOnLoad : public engine::Component {
    KESTRO_COMPONENT(DontDestroyOnLoad)
  public:
    enum class HowToDestroyDuplicated : int {
        DestroyDuplicateByName = 0,
        DestroyDuplicateByType = 1,
        None = 2
    };
    enum class SelectionOptions : int { KeepInTheNextScenes = 0, DestroyInTheNextScenes = 1 };

    HowToDestroyDuplicated howToDestroyDuplicated = HowToDestroyDuplicated::DestroyDuplicateByName;
    SelectionOptions whatToDo = SelectionOptions::KeepInTheNextScenes;
    std::vector<std::string> scenes;

    static void Describe(engine::Fields<DontDestroyOnLoad>& f);
    void onCreate() override;
    void onDestroy() override;
    void VerifyDestruction(const std::string& sceneToCompare);
    void SceneChanged(const std::string& previousScene, const std::string& newScene);

  private:
    bool IsDuplicate() const;
    int subscription_ = 0;
};
