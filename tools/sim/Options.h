#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

/// What one run of the headless runner does.
struct Options {
    std::string contentRoot;
    std::string scene;
    int frames = 0;
    float dt = 1.f / 60.f;  ///< seconds of real time per frame
    std::string inputFile;
    std::string storePath;  ///< SQLite store file; empty: a memory store
    uint64_t seed = 0;
    std::vector<std::string> watches;
    int every = 1;
    std::string screenshotFile;
    int screenshotFrame = -1;
    std::string dumpStorePath;
    bool autopilot = false;  ///< an endless runner plays: Right held, jumps over what lies ahead
    bool help = false;
    bool describe = false;  ///< print every component type with its fields instead of running

    bool runsScene() const { return !scene.empty(); }
};

/// Reads the command line (without the program name). On a mistake returns nothing and
/// sets `error` to a one-line explanation.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace sim
