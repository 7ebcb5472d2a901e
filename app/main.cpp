// kestro: the game in a desktop window.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/Platform.h"
#include "engine/render/LoadErrorBoard.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/store/KeyValueStore.h"
#include "player/InputControls.h"

namespace {

struct Options {
    std::string scene;
    std::string content;
};

constexpr const char* kUsage = "usage: kestro [--scene NAME] [--content DIR]\n";

/// Reads the command line; returns an exit status when the program should stop at once.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--scene" || arg == "--content") && i + 1 < argc) {
            (arg == "--scene" ? options.scene : options.content) = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "kestro: unknown or incomplete option \"%s\"\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    return std::nullopt;
}

/// Opens the saved progress in the player's data folder; what the player must know about it
/// (a damaged file set aside, progress that cannot be saved) is shown in a message.
void OpenProgressStore() {
    const std::string folder = engine::SdlPrefPath();
    if (folder.empty()) {
        engine::Log::Error("no folder for saved data; progress is kept for this run only");
        return;
    }
    engine::Platform::SetPersistentDataPath(folder);
    // No parent window: the store may speak while the game closes.
    engine::StoreOpenResult opened =
        engine::OpenSqliteStore(folder + "progress.db", [](const std::string& text) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Kestro", text.c_str(), nullptr);
        });
    if (opened.store) engine::InstallStore(std::move(opened.store));
}

/// Log lines go to the terminal as always, and errors also to the window's load-error board.
void ShowErrorsInTheWindow() {
    engine::Log::SetSink([](const engine::LogLine& line) {
        std::fprintf(stderr, "[%s] %s\n", engine::LogLevelName(line.level), line.text.c_str());
        engine::LoadErrorBoard::Note(line);
    });
}

int RunGame(const Options& options) {
    ShowErrorsInTheWindow();
    engine::SdlWindow window;
    if (!window.Open("Kestro")) return 1;
    OpenProgressStore();
    engine::SdlAudio audio;
    if (audio.ok()) engine::InstallAudioBackend(&audio);
    engine::SdlPlatform platform;
    engine::Platform::SetBackend(&platform);
    engine::Platform::SetIdentifier(engine::RuntimePlatform::Desktop);
    // A desktop player has the keyboard; the on-screen controls come up at the first touch.
    InputControls::hideScreenControlsUntilTouch = true;
    int status = 0;
    {
        engine::Engine engine;
        const std::string scene = options.scene.empty() ? engine.project().firstScene() : options.scene;
        if (scene.empty() || !engine.LoadSceneNow(scene)) {
            engine::Log::Error("no scene to start with (" +
                               (scene.empty() ? "the project lists none" : scene) + ")");
            status = 1;
        } else {
            window.Run(engine);
        }
    }
    if (!engine::ActiveStore().Commit()) {
        engine::Log::Error("saved progress could not be written when the game closed");
        status = status ? status : 1;
    }
    engine::Platform::SetBackend(nullptr);
    engine::InstallAudioBackend(nullptr);
    engine::Log::SetSink(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto status = ParseOptions(argc, argv, options)) return *status;
    if (!options.content.empty()) engine::Content::SetRoot(options.content);
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    const int status = RunGame(options);
    IMG_Quit();
    SDL_Quit();
    return status;
}
