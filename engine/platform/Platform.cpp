/*
 * Holds the platform state of the whole process in one function-local static, which the static
 * methods read and change. An address to open is checked first, then recorded, then handed to the
 * backend; with no backend installed the record is the whole effect and the call still succeeds.
 * Suspending and closing both commit the active store and log an error when that fails.
 */
#include "engine/platform/Platform.h"

#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {
struct State {
    RuntimePlatform identifier = RuntimePlatform::Desktop;
    bool quit = false;
    std::vector<std::string> opened;
    PlatformBackend* backend = nullptr;
    std::string dataPath = ".";
};
State& S() {
    static State state;
    return state;
}

void CommitStore(const char* when) {
    if (!ActiveStore().Commit()) Log::Error(std::string("saved progress could not be written ") + when);
}
}  // namespace

RuntimePlatform Platform::Identifier() { return S().identifier; }
void Platform::SetIdentifier(RuntimePlatform platform) { S().identifier = platform; }

void Platform::Quit() { S().quit = true; }
bool Platform::quitRequested() { return S().quit; }
void Platform::ClearQuitRequest() { S().quit = false; }

bool IsOpenableURL(std::string_view url) {
    // The cast matters where char is signed: bytes from 0x80 up would turn negative and be refused
    // as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    for (std::string_view scheme : {"http://", "https://", "market://", "itms-apps://"})
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Log::Error("OpenURL: refused \"" + std::string(url) + "\": not a web or store address");
        return false;
    }
    // Recorded before the backend is asked, so an address the system fails to open is listed too.
    S().opened.emplace_back(url);
    if (S().backend && !S().backend->OpenURL(std::string(url))) {
        Log::Error("OpenURL: the system could not open \"" + std::string(url) + "\"");
        return false;
    }
    return true;
}

const std::vector<std::string>& Platform::openedURLs() { return S().opened; }
void Platform::ClearOpenedURLs() { S().opened.clear(); }
void Platform::SetBackend(PlatformBackend* backend) { S().backend = backend; }

void Platform::NotifySuspend() { CommitStore("when the game was suspended"); }
void Platform::NotifyClose() { CommitStore("when the game closed"); }

const std::string& Platform::PersistentDataPath() { return S().dataPath; }
void Platform::SetPersistentDataPath(std::string path) { S().dataPath = std::move(path); }

}  // namespace engine
