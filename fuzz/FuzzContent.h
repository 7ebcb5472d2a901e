#pragma once
// A throw-away content folder shared by the iterations of one fuzz target, and a quiet log.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace fuzzing {

class FuzzContent {
  public:
    explicit FuzzContent(const std::string& kind) {
        root_ = std::filesystem::temp_directory_path() /
                ("kestro-fuzz-" + kind + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        Write("project.json",
              R"({"layers": ["Default", "", "", "", "Water", "UI", "", "", "Ground"], "scenes": []})");
        engine::Content::SetRoot(root_.string());
        quiet_ = std::make_unique<engine::LogCapture>();
    }
    ~FuzzContent() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    void Write(const std::string& relative, const uint8_t* data, size_t size) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    void Write(const std::string& relative, const std::string& text) const {
        Write(relative, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    /// Copies a file of the repository's test content into the folder.
    void CopyFixture(const std::string& fixture, const std::string& relative) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::copy_file(std::string(KESTRO_SOURCE_DIR) + "/tests/fixtures/" + fixture, path,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    /// Forgets what the log caught, so it does not grow over millions of runs.
    void Quiet() const { quiet_->clear(); }

  private:
    std::filesystem::path root_;
    std::unique_ptr<engine::LogCapture> quiet_;
};

/// One folder per process, removed when the fuzzer exits.
template <typename Setup>
FuzzContent& Shared(const char* kind, Setup setup) {
    static FuzzContent* content = [&] {
        auto* made = new FuzzContent(kind);
        setup(*made);
        static FuzzContent* forExit = made;
        std::atexit([] { delete forExit; });
        return made;
    }();
    return *content;
}

}  // namespace fuzzing
