#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "shared/ButtonClicks.h"

/// A menu panel asked for by a button of another scene (the pause menu's way to the level
/// selection): the ask outlives the scene change and is taken by the first scene that knows
/// the panel's name.
class MenuPanelRequest {
  public:
    static void Ask(const std::string& panelName) { asked_ = panelName; }
    /// Whether `panelName` was asked for; the ask is used up by a yes.
    static bool Take(const std::string& panelName);
    static void ResetForTests() { asked_.clear(); }

  private:
    static inline std::string asked_;
};

/// On a click of the Button on its object, asks the next menu scene to open `panelName`.
class AskForMenuPanel : public engine::Component {
    KESTRO_COMPONENT(AskForMenuPanel)
  public:
    std::string panelName;

    static void Describe(engine::Fields<AskForMenuPanel>& f) { f(KESTRO_FIELD(AskForMenuPanel, panelName)); }
    void onEnable() override;
    void onDisable() override { clicks_.Stop(); }

  private:
    ButtonClicks clicks_;
};

/// At the start of a menu scene, when `panelName` was asked for, shows `panelsToShow` and hides
/// `panelsToHide` instead of the scene's first panel.
class ShowAskedMenuPanel : public engine::Component {
    KESTRO_COMPONENT(ShowAskedMenuPanel)
  public:
    std::string panelName;
    std::vector<engine::Ref<engine::GameObject>> panelsToShow;
    std::vector<engine::Ref<engine::GameObject>> panelsToHide;

    static void Describe(engine::Fields<ShowAskedMenuPanel>& f);
    void onStart() override;
};
