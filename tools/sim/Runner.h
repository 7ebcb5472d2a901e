#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tools/sim/Options.h"
#include "tools/sim/Probes.h"

namespace engine {
class Engine;
}

namespace sim {

/// Saves a picture of the running scene; false when it could not.
using Screenshotter = std::function<bool(engine::Engine& engine, const std::string& file)>;

/// Runs one scene headlessly for a number of frames with scripted input and prints one
/// JSON line per reported frame: {"frame":N,"probes":{...},"log":[...]}. Frame 0 is the
/// state right after loading. The same options give byte-identical output.
class Runner {
  public:
    explicit Runner(Options options, Screenshotter screenshot = {});
    /// Returns the exit code: 0; 1 when the scene could not be loaded or its progress could not be
    /// saved at the end; 2 for bad options, probes or input script (reported as {"error":...} lines
    /// before any frame); 3 when the scene loaded with errors (every frame is still played).
    int Run(std::ostream& out);
    static constexpr int kExitLoadedWithErrors = 3;

  private:
    int runScene(std::ostream& out);
    bool makeProbes(std::ostream& out);
    nlohmann::json readProbe(Probe& probe, engine::Engine& engine);
    void reportFrame(std::ostream& out, int frame, engine::Engine& engine);
    void printFrame(std::ostream& out, int frame, engine::Engine& engine);
    void printError(std::ostream& out, const std::string& text);
    void appendLog(std::string& line);

    Options options_;
    Screenshotter screenshot_;
    std::vector<Probe> probes_;
    std::vector<engine::LogLine> log_;  ///< said since the last printed line
};

}  // namespace sim
