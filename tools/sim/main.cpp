// kestro-sim: runs a scene headlessly with scripted input and prints what the probes see.
#include <iostream>
#include <string>
#include <vector>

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
    std::ios::sync_with_stdio(false);
    return sim::Runner(*options, MakeScreenshotter()).Run(std::cout);
}
