// kestro-sim: runs a scene headlessly with scripted input and prints what the probes see.
// The plain tool links no window libraries, so a run starts in a few milliseconds; a run that
// asks for a screenshot hands itself over to kestro-sim-window, the same tool linked with SDL.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/Describe.h"
#include "tools/sim/Options.h"
#include "tools/sim/Runner.h"

#ifdef KESTRO_HAS_SDL
#include "engine/render/Screen.h"
#include "engine/sdl/Offscreen.h"
#endif

namespace {

sim::Screenshotter MakeScreenshotter() {
#ifdef KESTRO_HAS_SDL
    // The picture has the game's screen size (the logical size, 1280 x 720 unless a scene changes it).
    return [](engine::Engine& engine, const std::string& file) {
        return engine::RenderSceneToPng(engine, file, engine::Screen::width(), engine::Screen::height());
    };
#else
    return {};
#endif
}

#ifndef KESTRO_HAS_SDL
/// Runs the window build beside this program in its place; returns only when there is none.
void HandOverToWindowBuild(char** argv) {
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) return;
    self.resize(static_cast<size_t>(n));
    const std::string window = self.substr(0, self.rfind('/') + 1) + "kestro-sim-window";
    if (access(window.c_str(), X_OK) != 0) return;
    argv[0] = const_cast<char*>(window.c_str());
    execv(window.c_str(), argv);
}
#endif
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<sim::Options> options = sim::ParseCommandLine(args, error);
    if (!options) {
        std::cerr << "kestro-sim: " << error << "\n" << sim::UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << sim::UsageText();
        return 0;
    }
#ifndef KESTRO_HAS_SDL
    if (!options->screenshotFile.empty()) HandOverToWindowBuild(argv);
#endif
    std::ios::sync_with_stdio(false);
    if (options->describe) {
        sim::DescribeComponents(std::cout);
        return 0;
    }
    return sim::Runner(*options, MakeScreenshotter()).Run(std::cout);
}
