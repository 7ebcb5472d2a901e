/*
 * Plays one scene for a set number of frames and writes its state as JSON lines. Options, probes
 * and the input script are checked before the store is opened, so a bad request leaves saved
 * progress alone. Then the scene is loaded, frame 0 is reported, and each frame applies input,
 * steps the engine and may print a line. Log lines gather in log_ from the sink that RunScope
 * installs, and whichever line is printed next, frame or error, carries them out and empties the
 * list.
 */
#include "tools/sim/Runner.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/store/DumpStore.h"
#include "engine/store/KeyValueStore.h"
#include "tools/sim/Autopilot.h"
#include "tools/sim/InputScript.h"
#include "tools/sim/JsonText.h"

namespace sim {
namespace {

/// Routes the log into the run's lines and puts back the content root, whatever way the run ends.
class RunScope {
  public:
    RunScope(const std::string& contentRoot, std::vector<engine::LogLine>& log)
        : previousRoot_(engine::Content::Root()) {
        // The sink holds a reference to the list, so the list must outlive this scope.
        engine::Log::SetSink([&log](const engine::LogLine& line) { log.push_back(line); });
        engine::Content::SetRoot(contentRoot);
    }
    ~RunScope() {
        engine::Log::SetSink(nullptr);
        engine::Content::SetRoot(previousRoot_);
    }
    // A copy would remove the sink and reset the root when it was destroyed, while the first scope
    // was still in use.
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

  private:
    std::string previousRoot_;
};

std::unique_ptr<engine::KeyValueStore> OpenStore(const std::string& path) {
    if (path.empty()) return engine::MakeMemoryStore();
    engine::StoreOpenResult opened = engine::OpenSqliteStore(path);
    if (!opened.setAsidePath.empty())
        engine::Log::Warning("store " + path + " could not be used; it was moved to " + opened.setAsidePath);
    return std::move(opened.store);
}

}  // namespace

// A reader that throws costs one value, not the run: the value becomes null, and the error shows
// in the same line because printFrame appends the log after the probes.
nlohmann::json Runner::readProbe(Probe& probe, engine::Engine& engine) {
    try {
        return probe.read(engine);
    } catch (const std::exception& e) {
        engine::Log::Error("probe \"" + probe.name + "\": " + e.what());
        return nullptr;
    }
}

Runner::Runner(Options options, Screenshotter screenshot)
    : options_(std::move(options)), screenshot_(std::move(screenshot)) {}

int Runner::Run(std::ostream& out) {
    int code = 0;
    if (options_.runsScene()) code = runScene(out);
    // The dump comes after runScene has let go of its store. Any nonzero code skips it,
    // kExitLoadedWithErrors included.
    if (code == 0 && !options_.dumpStorePath.empty()) code = engine::DumpStore(options_.dumpStorePath, out);
    out.flush();
    return code;
}

int Runner::runScene(std::ostream& out) {
    log_.clear();
    // Set up before the first check so that printError can already include what was logged.
    RunScope scope(options_.contentRoot, log_);
    if (!options_.screenshotFile.empty() && !screenshot_) {
        printError(out, "screenshots need the window build");
        return 2;
    }
    if (!makeProbes(out)) return 2;
    std::optional<InputScript> script = InputScript{};
    std::string error;
    if (!options_.inputFile.empty()) script = InputScript::Load(options_.inputFile, error);
    if (!script) {
        printError(out, error);
        return 2;
    }

    engine::InstallStore(OpenStore(options_.storePath));
    int code = 0;
    {
        // The engine lives in its own block so that it is destroyed before the commit below and
        // while its store is still installed.
        engine::Engine engine;
        // Seeded before the load, so random draws made while loading repeat as well.
        engine::Random::Seed(options_.seed);
        const size_t linesBeforeLoad = log_.size();
        if (!engine.LoadSceneNow(options_.scene)) {
            printError(out, "scene \"" + options_.scene + "\" could not be loaded");
            code = 1;
        } else {
            // The run goes on, so the errors can be read in context; the exit code tells a
            // designer's check that the scene has mistakes.
            for (size_t i = linesBeforeLoad; i < log_.size(); ++i)
                if (log_[i].level == engine::LogLevel::Error) code = kExitLoadedWithErrors;
            reportFrame(out, 0, engine);
            Autopilot autopilot;
            // Counted so that the largest --frames does not step past the end of an int.
            for (int frame = 0; frame < options_.frames;) {
                ++frame;
                // Input goes in before the step, so the line for a frame shows what that frame's
                // input did.
                script->Apply(frame, engine);
                if (options_.autopilot) autopilot.BeforeFrame(engine);
                engine.Frame(options_.dt);
                reportFrame(out, frame, engine);
            }
        }
    }
    // A run whose progress did not reach the file must not look like a good one.
    if (!engine::ActiveStore().Commit()) {
        printError(out, "saved progress could not be written at the end of the run");
        // A failed save outranks a scene with mistakes: 0 and 3 both become 1, and a failed load
        // is 1 already.
        if (code == 0 || code == kExitLoadedWithErrors) code = 1;
    }
    // Closes a store file so it can be dumped or reopened.
    engine::InstallStore(engine::MakeMemoryStore());
    return code;
}

bool Runner::makeProbes(std::ostream& out) {
    probes_.clear();
    bool ok = true;
    for (const std::string& name : options_.watches) {
        bool duplicate = false;
        for (const Probe& p : probes_) duplicate |= p.name == name;
        // Names become keys of one JSON object, so a repeated watch is dropped.
        if (duplicate) continue;
        std::string error;
        if (std::optional<Probe> probe = MakeProbe(name, error)) {
            probes_.push_back(std::move(*probe));
        } else {
            printError(out, error);
            // The loop goes on after a bad name, so one run reports all of them.
            ok = false;
        }
    }
    return ok;
}

void Runner::reportFrame(std::ostream& out, int frame, engine::Engine& engine) {
    // The picture is taken before the line is printed, so a failure it logs lands in this frame's
    // line.
    if (frame == options_.screenshotFrame) screenshot_(engine, options_.screenshotFile);  // it logs failures
    // With every at 10 and frames at 25 this prints 0, 10, 20 and 25. The value of every must not
    // be zero, as it is a divisor.
    if (frame == 0 || frame % options_.every == 0 || frame == options_.frames) printFrame(out, frame, engine);
}

void Runner::printFrame(std::ostream& out, int frame, engine::Engine& engine) {
    std::string line = "{\"frame\":" + std::to_string(frame) + ",\"probes\":{";
    for (size_t i = 0; i < probes_.size(); ++i) {
        if (i) line += ',';
        AppendQuoted(line, probes_[i].name);
        line += ':';
        AppendJson(line, readProbe(probes_[i], engine));
    }
    line += '}';
    appendLog(line);
    line += "}\n";
    out << line;
}

void Runner::printError(std::ostream& out, const std::string& text) {
    std::string line = "{\"error\":";
    AppendQuoted(line, text);
    appendLog(line);
    line += "}\n";
    out << line;
}

// Starts with a comma, so the caller must have written a member already and must close the object
// itself.
void Runner::appendLog(std::string& line) {
    line += ",\"log\":[";
    for (size_t i = 0; i < log_.size(); ++i) {
        if (i) line += ',';
        line += "{\"level\":\"";
        line += engine::LogLevelName(log_[i].level);
        line += "\",\"text\":";
        AppendQuoted(line, log_[i].text);
        line += '}';
    }
    line += ']';
    log_.clear();
}

}  // namespace sim
