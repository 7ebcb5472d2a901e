// kestro-sim from launch to its frame 0 (the largest level loaded and reported), as a script or
// a test meets it many times in a row.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_SimLaunchToFrameZero(benchmark::State& state) {
    const std::string content = std::string(KESTRO_SOURCE_DIR) + "/content";
    std::vector<std::string> args = {KESTRO_SIM_PATH, "--content", content, "--scene",
                                     "World1-Level4", "--frames",  "0",     "--memory-store"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kestro-sim did not run");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_SimLaunchToFrameZero)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
