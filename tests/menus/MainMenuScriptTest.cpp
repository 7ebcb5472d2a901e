/*
 * Checks what the main menu script does when it is created, when its store and shop methods are
 * called and when the back key is pressed. Platform records opened addresses and quit requests
 * instead of leaving the test, and the fixture clears both so that one test can't see another's.
 */
#include "menus/MainMenuScript.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "tests/menus/MenuSceneTest.h"
#include "tests/menus/ScriptedRewardedVideo.h"

namespace {

using engine::Platform;

class MainMenuScriptTest : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        Platform::ClearOpenedURLs();
        Platform::ClearQuitRequest();
        // Gives the shop button a scene to open.
        WriteEmptyScene("Store");
    }
    void TearDown() override {
        // The identifier is static and outlives the scene, so a test that played a phone must not
        // leave it set.
        Platform::SetIdentifier(engine::RuntimePlatform::Desktop);
        Platform::ClearQuitRequest();
        MenuSceneTest::TearDown();
    }
    // The fields are pasted right after the component's type, so a non-empty string has to begin
    // with a comma.
    void StartMenu(const std::string& menuFields) {
        content.WriteScene("Start", R"({"objects": [
            {"name": "Ads", "components": [{"type": "AdsMediation", "_rewardedVideoAdUnits": ["unit-A"]},
                {"type": "ScriptedRewardedVideo"}]},
            {"name": "Menu", "components": [{"type": "MainMenuScript")" +
                                        menuFields + "}]}]}");
        Start("Start");
    }
    MainMenuScript& Menu() const { return *Object("Menu").GetComponent<MainMenuScript>(); }
};

TEST_F(MainMenuScriptTest, AsksForTheFirstRewardedVideoWhenCreated) {
    StartMenu("");
    EXPECT_EQ(Object("Ads").GetComponent<ScriptedRewardedVideo>()->loadRequests,
              std::vector<std::string>{"unit-A"});
}

TEST_F(MainMenuScriptTest, OpensTheConfiguredStorePagesAndSaysWhenOneIsMissing) {
    StartMenu(R"(, "gameStorePageAddress": "https://store.example/kestro")");
    Menu().ShowRateUs();
    engine::LogCapture log;
    Menu().MoreFunBtn();
    // A single entry also shows that MoreFunBtn opened nothing.
    EXPECT_EQ(Platform::openedURLs(), std::vector<std::string>{"https://store.example/kestro"});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "developerStorePageAddress is not set"));
}

TEST_F(MainMenuScriptTest, TheBackKeyQuitsFromTheStartScreenOnPhonesAndDesktops) {
    const int escape = engine::Input::KeyCode("escape");
    for (auto platform : {engine::RuntimePlatform::Desktop, engine::RuntimePlatform::Phone}) {
        Platform::SetIdentifier(platform);
        // Without clearing, the request left by the desktop round would let the phone round pass.
        Platform::ClearQuitRequest();
        StartMenu("");
        engine::Input::KeyDown(escape);
        Run(0.5f);  // held over several frames
        EXPECT_TRUE(Platform::quitRequested());
        engine::Input::KeyUp(escape);
    }
}

TEST_F(MainMenuScriptTest, TheStoreButtonOpensTheShopScene) {
    StartMenu("");
    Menu().StoreFunction();
    Run(0.1f);
    EXPECT_EQ(SceneName(), "Store");
}

}  // namespace
