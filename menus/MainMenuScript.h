#pragma once
#include <string>

#include "engine/ComponentRegistry.h"

/// The start menu: asks for the first rewarded video, quits on the phone's back key, opens
/// the two store pages and the shop scene.
class MainMenuScript : public engine::Component {
    KESTRO_COMPONENT(MainMenuScript)
  public:
    /// The game's own page and the maker's developer page in the application store.
    std::string gameStorePageAddress;
    std::string developerStorePageAddress;

    static void Describe(engine::Fields<MainMenuScript>& f);
    void onCreate() override;
    void onAfterFrame() override;

    void ShowRateUs();
    void MoreFunBtn();
    void StoreFunction();
    /// The menu's quit button (phones quit with the back key as well).
    void QuitGame();

  private:
    void OpenStorePage(const std::string& address, const char* field) const;
    int backKey_ = -1;
};
