#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The kind of device the game runs on (designer lists store these numbers).
enum class RuntimePlatform { Phone = 0, Desktop = 1, Editor = 2 };

/// What only the device can do; the window front end installs its own, headless runs
/// record the requests.
class PlatformBackend {
  public:
    virtual ~PlatformBackend() = default;
    /// Hands the address to the system's browser or store application; false when refused.
    virtual bool OpenURL(const std::string& url) = 0;
};

/// Device services reached by game code.
class Platform {
  public:
    static RuntimePlatform Identifier();
    static void SetIdentifier(RuntimePlatform platform);

    /// Asks the application to end; the front end closes after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    /// Opens a web or store address (http, https, market, itms-apps); other addresses are
    /// refused with an error. Never passed to a shell.
    static bool OpenURL(std::string_view url);
    /// Every address opened since the last clear (headless runs and tests read them).
    static const std::vector<std::string>& openedURLs();
    static void ClearOpenedURLs();
    static void SetBackend(PlatformBackend* backend);  ///< not owned; null records only

    /// The application goes to the background or is about to close: saved progress is
    /// committed now, as the process may not get another chance.
    static void NotifySuspend();
    static void NotifyClose();

    /// Folder for the player's saved data (the store file lives there).
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
};

/// Whether an address may be handed to the device: a known scheme and no control characters.
bool IsOpenableURL(std::string_view url);

}  // namespace engine
