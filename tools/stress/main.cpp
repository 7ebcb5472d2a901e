// kestro-stress: the kill test and the soak that CI runs on the release build.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/stress/KillTest.h"
#include "tools/stress/Soak.h"

namespace {

constexpr const char* kUsage =
    "usage: kestro-stress kill [ROUNDS [SEED]]   kill a writer of progress ROUNDS times (300)\n"
    "       kestro-stress soak SOURCE [FRAMES]   play the test level of the repository SOURCE (1000000)\n";

/// A fresh folder for the store file, removed at the end.
class TempFolder {
  public:
    // mkdtemp replaces the XXXXXX in place and creates the folder, so the pattern must be a
    // writable string; on failure path_ stays empty, which main tests.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestro-stress-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload reports file errors instead of throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    // Declared at this level so that the folder outlives either test: it is removed only after the
    // return value has been computed.
    TempFolder folder;
    if (folder.path().empty()) return std::cerr << "kestro-stress: no temporary folder\n", 1;
    if (mode == "kill") {
        const int rounds = argc > 2 ? std::atoi(argv[2]) : 300;
        const unsigned seed =
            argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 20261224u;
        return stress::RunKillTest(folder.path(), rounds, seed, std::cout);
    }
    // Without SOURCE, soak falls through to the usage text and exit code 2, as an unknown mode
    // does.
    if (mode == "soak" && argc > 2) {
        const long frames = argc > 3 ? std::atol(argv[3]) : 1000000;
        return stress::RunSoak(argv[2], folder.path(), frames, std::cout);
    }
    std::cerr << kUsage;
    return 2;
}
