/*
 * Plays the same recorded level over and over in one process and watches that its memory stops
 * growing. Each round clears a few saved keys, loads the scene, replays the script and must see
 * the level both lost and won. Resident memory is sampled after each complete round, and its peak
 * is compared with a value taken once the early rounds are over. The store, resource provider and
 * log sink are global, so they are replaced again after the engine is gone.
 */
#include "tools/stress/Soak.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/ProcessState.h"
#include "player/InputControls.h"
#include "player/PlayerStates.h"
#include "tools/sim/InputScript.h"

namespace stress {
namespace {

constexpr const char* kScene = "TestLifeLevel";
constexpr int kRoundFrames = 650;  // the script loses, continues and wins within them
constexpr double kFrame = 1.0 / 60;
constexpr long kGrowthAllowedKb = 2048;

// The shipped catalogues, with the test level as a level of the game.
const char* kLevelsCatalogue = R"({"world": [
    {"level": [{"startUnlocked": false, "sceneName": ""}]},
    {"level": [{"startUnlocked": false, "sceneName": ""}, {"startUnlocked": false, "sceneName": "TestLifeLevel"}]}]})";

// The second number in statm is the resident size in pages, so 1000 pages of 4096 bytes give 4000
// kB. If the file cannot be read, the result is 0.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

/// What one round of the level went through.
struct Round {
    bool lost = false, won = false;
};

Round PlayRound(engine::Engine& engine, const sim::InputScript& recorded) {
    using State = PlayerStates::State;
    Round round;
    // Apply works on a copy, so each round starts from the script as it was loaded.
    sim::InputScript script = recorded;
    // The script ends with a control held down; a player lets go before playing again.
    engine::Input::Reset();
    InputControls::ResetForTests();
    // A failed load returns both flags unset, which the caller reports as a round neither lost nor
    // won.
    if (!engine.LoadSceneNow(kScene)) return round;
    for (int frame = 1; frame <= kRoundFrames; ++frame) {
        script.Apply(frame, engine);
        engine.Frame(kFrame);

        // The flags are gathered over all frames, because the level is first lost and later won
        // within the same round.
        round.lost |= PlayerStates::GetPlayerStateValue(State::PlayerLoseLevel);
        round.won |= PlayerStates::GetPlayerStateValue(State::PlayerWinLevel);
    }
    return round;
}

}  // namespace

int RunSoak(const std::string& source, const std::string& folder, long frames, std::ostream& out) {
    engine::Log::SetSink([](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) std::fprintf(stderr, "soak: %s\n", line.text.c_str());
    });
    engine::Content::SetRoot(source + "/content");
    // The lambda keeps its own copy of source, as it stays installed after this statement. Only
    // the levels catalogue is replaced; other paths are read from the content folder.
    engine::Resources::SetProvider([source](std::string_view path) -> std::optional<std::string> {
        if (path == "Data/LevelsManager") return std::string(kLevelsCatalogue);
        return engine::ReadTextFile(source + "/content/resources/" + std::string(path) + ".json");
    });
    std::string error;
    auto script = sim::InputScript::Load(source + "/tests/levelflow/scripts/TestLifeLevel.input.json", error);
    if (!script) return out << "soak: " << error << "\n", 1;
    engine::InstallStore(engine::OpenSqliteStore(folder + "/progress.db").store);

    const auto start = std::chrono::steady_clock::now();
    // Rounds up to whole rounds: 1000 frames become (1000 + 649) / 650 = 2 rounds, and 0 frames
    // still give one.
    const long rounds = std::max(1L, (frames + kRoundFrames - 1) / kRoundFrames);
    long settledKb = 0, peakKb = 0;
    int exitCode = 0;
    {
        // One engine serves all the rounds, so anything a scene load leaves behind adds up and
        // shows in the samples.
        engine::Engine engine;
        for (long r = 0; r < rounds; ++r) {
            // Every round on the same saved progress as the first one, so each plays alike.
            for (const char* key :
                 {"Health", "TotalLives", "TestLifeLevelSavedPoint", "CurrentTimeOfSavePoint"})
                engine::ActiveStore().DeleteKey(key);
            const Round round = PlayRound(engine, *script);
            if (!round.lost || !round.won) {
                out << "soak: round " << r + 1 << " was " << (round.lost ? "" : "not ") << "lost and "
                    << (round.won ? "" : "not ") << "won\n";
                exitCode = 1;
                break;
            }
            // Caches and pools fill in the first rounds; from then on nothing may grow.
            if (r == std::min(rounds - 1, 20L)) settledKb = ResidentKb();
            peakKb = std::max(peakKb, ResidentKb());
        }
    }
    // The engine's block has ended, so nothing in it still uses the store being replaced.
    engine::InstallStore(engine::MakeMemoryStore());
    engine::Resources::SetProvider({});
    ResetProcessState();
    engine::Log::SetSink(nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long endKb = ResidentKb();
    out << "soak: " << rounds << " rounds of " << kRoundFrames << " frames (" << rounds * kRoundFrames
        << " frames) lost, continued and won in " << seconds << " s; resident memory " << settledKb
        << " kB after 20 rounds, " << peakKb << " kB at most, " << endKb << " kB at the end\n";
    // A failed round can break out before settledKb is set, so growth is judged only after a full
    // run. From 50000 kB, a peak of 52048 passes and 52049 fails.
    if (exitCode == 0 && peakKb - settledKb > kGrowthAllowedKb) {
        out << "soak: resident memory grew by " << peakKb - settledKb << " kB\n";
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace stress
