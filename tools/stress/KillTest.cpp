/*
 * Checks that committed progress survives a process killed at a random moment. Each round forks a
 * writer that commits a rising counter and reports it through a pipe, kills it after a random
 * delay, then reopens the same file and compares it with the last report. The file is kept between
 * rounds, so the counter goes on from what the previous round left.
 */
#include "tools/stress/KillTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"

namespace stress {
namespace {

constexpr int kMirrors = 200;  // keys written with the counter in every commit: a big transaction

std::string MirrorKey(int i) { return "Mirror-" + std::to_string(i); }

/// The child: opens the store and commits a rising counter frame after frame, telling the
/// parent each value once it is durable.
[[noreturn]] void Write(const std::string& path, int pipe) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::StoreOpenResult opened = engine::OpenSqliteStore(path);
    // _exit leaves without running the exit handlers or flushing the stream buffers that the child
    // inherited from the parent. The code turns up in the parent's report.
    if (!opened.setAsidePath.empty() || !opened.readOnlyReason.empty()) _exit(3);
    engine::KeyValueStore& store = *opened.store;
    int counter = store.GetInt("Counter").value_or(0);
    std::vector<std::string> keys;
    for (int i = 0; i < kMirrors; ++i) keys.push_back(MirrorKey(i));
    for (;;) {
        ++counter;
        store.SetInt("Counter", counter);
        for (const std::string& key : keys) store.SetFloat(key, static_cast<float>(counter));
        // The length runs from 0 to 499 and starts over, so the size of the record keeps changing:
        // counter 1234 writes 234 letters.
        store.SetString("Text", std::string(static_cast<size_t>(counter % 500), 'k'));
        if (!store.Commit()) _exit(4);
        // The report must follow the commit; sent earlier, it could name a value that a kill kept
        // from being saved.
        if (::write(pipe, &counter, sizeof counter) != sizeof counter) _exit(5);
    }
}

/// The last counter the writer said was committed (0 when none).
int LastCommitted(int pipe) {
    int value = 0, last = 0;
    while (::read(pipe, &value, sizeof value) == sizeof value) last = value;
    // The loop ends at end of file, which needs every write end of the pipe to be closed.
    return last;
}

/// Opens the file the way the game does and checks it: sound, and every mirror equal to the counter.
std::string Check(const std::string& path, int committed, int& counter) {
    engine::LogCapture quiet;
    engine::StoreOpenResult opened = engine::OpenSqliteStore(path);
    if (!opened.setAsidePath.empty()) return "the file failed its integrity check and was set aside";
    if (!opened.readOnlyReason.empty()) return "the file could not be taken: " + opened.readOnlyReason;
    const engine::KeyValueStore& store = *opened.store;
    counter = store.GetInt("Counter").value_or(0);
    // A higher counter is fine: a kill between the commit and the report leaves the file one
    // ahead.
    if (counter < committed)
        return "the counter went back from " + std::to_string(committed) + " to " + std::to_string(counter);
    // A counter of 0 means that nothing was committed yet, so there are no mirrors to compare. A
    // missing mirror counts as different.
    for (int i = 0; counter > 0 && i < kMirrors; ++i)
        if (store.GetFloat(MirrorKey(i)) != static_cast<float>(counter))
            return "a commit was kept in part: " + MirrorKey(i) + " differs from the counter " +
                   std::to_string(counter);
    return "";
}

}  // namespace

int RunKillTest(const std::string& folder, int rounds, unsigned seed, std::ostream& out) {
    const std::string path = folder + "/progress.db";
    // The seed fixes the delays, but where the writer stands when the kill comes still depends on
    // scheduling.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int counter = 0, kills = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 1; round <= rounds; ++round) {
        int pipes[2];
        if (::pipe(pipes) != 0) return 1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipes[0]);
            // Write does not return, so the child cannot run on into the parent's part of the
            // loop.
            Write(path, pipes[1]);
        }
        ::close(pipes[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Read after the child is gone; the reports wait in the pipe until then, and no writer is
        // left to hold it open.
        const int committed = LastCommitted(pipes[0]);
        ::close(pipes[0]);
        // A normal exit means that the writer gave up before the kill reached it, so the round
        // proves nothing and the test fails.
        if (WIFEXITED(status)) {
            out << "round " << round << ": the writer stopped by itself with " << WEXITSTATUS(status) << "\n";
            return 1;
        }
        ++kills;
        const int before = counter;
        // A writer killed before its first report gives 0, so the counter of the earlier rounds is
        // the floor: after 120, max(0, 120) still demands 120.
        const std::string problem = Check(path, std::max(committed, before), counter);
        if (!problem.empty()) {
            out << "round " << round << ": " << problem << "\n";
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out << "kill test: " << kills << " kills, " << counter << " commits kept, nothing lost or torn, "
        << seconds << " s\n";
    return 0;
}

}  // namespace stress
