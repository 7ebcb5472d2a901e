#pragma once
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "game/ProcessState.h"
#include "tools/sim/Runner.h"

namespace testsupport {

/// A shipped scene played headlessly by kestro-sim's runner with a scripted input, its output
/// read back as one JSON record per frame. Every run starts and ends on a fresh process.
class ScenarioRun {
  public:
    static void Fresh() {
        engine::Resources::SetProvider({});
        ResetProcessState();
    }
    /// Runs the scene of the shipped content for `frames` frames at 60 per second, with the input
    /// script of the source tree and the probes to watch; returns the runner's output.
    static std::string Play(const std::string& scene, int frames, const std::string& inputScript,
                            std::vector<std::string> watches) {
        const std::string source = KESTRO_SOURCE_DIR;
        sim::Options options;
        options.contentRoot = source + "/content";
        options.scene = scene;
        options.frames = frames;
        options.dt = 1.f / 60.f;
        options.inputFile = source + "/" + inputScript;
        options.watches = std::move(watches);
        Fresh();
        std::ostringstream out;
        EXPECT_EQ(sim::Runner(options).Run(out), 0);
        Fresh();
        return out.str();
    }

    void Parse(const std::string& output, int frames) {
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) frames_.push_back(nlohmann::json::parse(line));
        ASSERT_EQ(frames_.size(), static_cast<size_t>(frames + 1)) << output.substr(0, 2000);
    }
    const nlohmann::json& At(int frame, const std::string& probe) const {
        return frames_.at(static_cast<size_t>(frame))["probes"][probe];
    }
    bool State(int frame, const std::string& name) const { return At(frame, "state:" + name) == true; }
    float X(int frame, const std::string& probe = "pos:Player") const {
        return At(frame, probe)[0].get<float>();
    }
    float Y(int frame, const std::string& probe = "pos:Player") const {
        return At(frame, probe)[1].get<float>();
    }
    /// Fails the test for every error line the run logged.
    void ExpectNoErrors() const {
        for (const nlohmann::json& f : frames_)
            for (const nlohmann::json& entry : f["log"])
                EXPECT_NE(entry["level"], "error") << "frame " << f["frame"] << ": " << entry["text"];
    }
    const std::vector<nlohmann::json>& frames() const { return frames_; }

  private:
    std::vector<nlohmann::json> frames_;
};

}  // namespace testsupport
