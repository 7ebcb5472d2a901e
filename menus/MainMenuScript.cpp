#include "menus/MainMenuScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIEvent.h"
#include "levelflow/LoadingScreenButton.h"
#include "menus/AdsMediation.h"
#include "player/PressButtonWithInputControl.h"

void MainMenuScript::Describe(engine::Fields<MainMenuScript>& f) {
    f(KESTRO_FIELD(MainMenuScript, gameStorePageAddress))(
        KESTRO_FIELD(MainMenuScript, developerStorePageAddress));
}

void MainMenuScript::onCreate() {
    backKey_ = engine::Input::KeyCode("escape");
    AdsMediation::Required().RequestRewardedAd();
}

void MainMenuScript::onAfterFrame() {
    // Escape and the phone's back key first go back from the other menu screens (their back
    // buttons take the press); only on the start screen itself do they quit. The press, not the
    // hold: a key still held after going back must not quit as well.
    if (engine::Input::GetKeyDown(backKey_) && !PressButtonWithInputControl::PressedThisFrame())
        engine::Platform::Quit();
}

void MainMenuScript::OpenStorePage(const std::string& address, const char* field) const {
    if (address.empty()) {
        engine::Log::Warning("MainMenuScript on \"" + gameObject().name() + "\": " + field +
                             " is not set, so there is no store page to open");
        return;
    }
    engine::Platform::OpenURL(address);
}

void MainMenuScript::ShowRateUs() { OpenStorePage(gameStorePageAddress, "gameStorePageAddress"); }

void MainMenuScript::MoreFunBtn() { OpenStorePage(developerStorePageAddress, "developerStorePageAddress"); }

void MainMenuScript::StoreFunction() {
    if (LoadingScreenButton::SceneLoadRunning()) return;
    engine::Engine::Current().LoadSceneAsync("Store");
}

void MainMenuScript::QuitGame() { engine::Platform::Quit(); }

KESTRO_REGISTER(MainMenuScript)
[[maybe_unused]] static const bool kMainMenuBindables =
    engine::ui::RegisterBindableMember(KESTRO_FIELD(MainMenuScript, ShowRateUs)) &&
    engine::ui::RegisterBindableMember(KESTRO_FIELD(MainMenuScript, MoreFunBtn)) &&
    engine::ui::RegisterBindableMember(KESTRO_FIELD(MainMenuScript, StoreFunction)) &&
    engine::ui::RegisterBindableMember(KESTRO_FIELD(MainMenuScript, QuitGame));
