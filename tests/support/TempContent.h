/*
 * Gives a test its own content folder on disk and makes it the engine's content root for as long
 * as the object lives. The constructor fills in a starting project.json before switching the root;
 * the write methods then add files, which a test should do before the engine loads them. Objects
 * that overlap must end in reverse order, since each puts back the root it found.
 */
#pragma once
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"

namespace testsupport {

/// A throw-away content folder for a test: project.json, scenes and templates written by the test.
class TempContent {
  public:
    TempContent() {
        static int counter = 0;
        // The process id keeps parallel test processes apart, the counter keeps folders within one
        // process apart.
        root_ = std::filesystem::temp_directory_path() /
                ("kestro-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "templates");
        Write(
            "project.json",
            R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Ground",
                  "Player", "Enemies"], "scenes": []})");
        previous_ = engine::Content::Root();
        engine::Content::SetRoot(root_.string());
    }
    ~TempContent() {
        engine::Content::SetRoot(previous_);
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    /// Writes scenes/<name>.json and lists every scene written so far in project.json.
    void WriteScene(const std::string& name, const std::string& json) {
        Write("scenes/" + name + ".json", json);
        // Grows a quoted list: after A and B it holds "A", "B", ready to go between the brackets.
        scenes_ += (scenes_.empty() ? "\"" : ", \"") + name + "\"";
        Write("project.json",
              R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
                  "Ground", "Player", "Enemies"], "scenes": [)" +
                  scenes_ + "]}");
    }
    void WriteTemplate(const std::string& name, const std::string& json) const {
        Write("templates/" + name + ".json", json);
    }
    std::string root() const { return root_.string(); }

  private:
    std::filesystem::path root_;
    std::string previous_;
    std::string scenes_;
};

}  // namespace testsupport
