// Scene and template building from arbitrary bytes: bad content must be reported, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneBuilder.h"

namespace {

using namespace engine;

// Feeds each input to the scene builder three ways: as a scene, as a template built alone, and as
// that template copied twice into a fixed scene. A registered test component declares a wide range
// of field types, so an input that names it can reach their readers. One content folder, log
// capture and engine serve the whole process, and each run ends by clearing the engine and the
// captured log.
enum class FuzzKind : int32_t { First, Second, Third };

// Read through its own Describe, both as a single field and as the element of a list.
struct FuzzRecord {
    int index = 0;
    std::string label;
    static void Describe(Fields<FuzzRecord>& f) {
        f("index", &FuzzRecord::index)("label", &FuzzRecord::label);
    }
};

/// One field of every kind a component can declare.
class FuzzFields : public Component {
    KESTRO_COMPONENT(FuzzFields)
  public:
    bool flag = false;
    int count = 0;
    uint8_t small = 0;
    float speed = 0;
    FuzzKind kind = FuzzKind::First;
    std::string text;
    Vec2 size{};
    Vec3 offset{};
    Color colour{};
    Rect area{};
    Quat turn{};
    TemplateRef prefab;
    Ref<GameObject> target;
    Ref<FuzzFields> peer;
    std::vector<int> numbers;
    std::vector<bool> switches;
    std::vector<Ref<GameObject>> targets;
    std::vector<FuzzRecord> records;
    FuzzRecord record;
    // Ties each JSON key to a member, whose type selects how the value is read. A member left out
    // here is not reachable from scene data.
    static void Describe(Fields<FuzzFields>& f) {
        f("flag", &FuzzFields::flag)("count", &FuzzFields::count)("small", &FuzzFields::small);
        f("speed", &FuzzFields::speed)("kind", &FuzzFields::kind)("text", &FuzzFields::text);
        f("size", &FuzzFields::size)("offset", &FuzzFields::offset)("colour", &FuzzFields::colour);
        f("area", &FuzzFields::area)("turn", &FuzzFields::turn)("prefab", &FuzzFields::prefab);
        f("target", &FuzzFields::target)("peer", &FuzzFields::peer)("numbers", &FuzzFields::numbers);
        f("switches", &FuzzFields::switches)("targets", &FuzzFields::targets)("records",
                                                                              &FuzzFields::records);
        f("record", &FuzzFields::record);
    }
};
KESTRO_REGISTER(FuzzFields)
static_assert(FuzzFields::kTypeName[0] == 'F');  // the registered name is the class name

/// A content folder with a few fixed templates; "Fuzzed" is rewritten with every input.
struct FuzzContent {
    std::filesystem::path root;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<LogCapture> quiet;

    FuzzContent() {
        root = std::filesystem::temp_directory_path() / ("kestro-fuzz-" + std::to_string(::getpid()));
        // Also creates the root itself; Write opens files without making their folders, so this
        // has to come first.
        std::filesystem::create_directories(root / "templates");
        Write("project.json",
              R"({"layers": ["Default", "", "", "", "Water", "UI", "", "", "Ground"], "scenes": []})");
        Write("templates/Crate.json",
              R"({"name": "Crate", "components": [{"type": "FuzzFields", "count": 1}]})");
        // The lid's target names its own id, a reference within the template. The fixed scene does
        // not use Nested, so an input must name it.
        Write("templates/Nested.json", R"({"name": "Nested", "children": [{"id": "lid", "name": "Lid",
            "components": [{"type": "FuzzFields", "target": "lid"}]}]})");
        // The first input is built as a scene before it is written as a template, so a scene
        // naming "Fuzzed" already finds a file.
        Write("templates/Fuzzed.json", "{}");
        Content::SetRoot(root.string());
        quiet = std::make_unique<LogCapture>();
        engine = std::make_unique<Engine>();
    }
    void Write(const std::string& relative, const uint8_t* data, size_t size) const {
        // Opening truncates the file, so a short input leaves no tail of a longer one before it.
        std::ofstream(root / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    void Write(const std::string& relative, const std::string& text) const {
        Write(relative, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
};

FuzzContent& Shared() {
    static FuzzContent* content = [] {
        auto* c = new FuzzContent();
        // Calling Shared() at exit is fine because the static is a plain pointer, already set and
        // never destroyed. Only the folder is removed; the engine is not torn down.
        std::atexit([] { std::filesystem::remove_all(Shared().root); });
        return c;
    }();
    return *content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzContent& content = Shared();
    Engine& engine = *content.engine;
    SceneBuilder builder(engine);

    // Read as the game reads a scene file.
    std::string error;
    // Bytes that do not parse become a JSON null, and the builder still runs on it.
    nlohmann::json scene =
        ParseContentJson(std::string_view(reinterpret_cast<const char*>(data), size), error)
            .value_or(nullptr);
    builder.BuildSceneFromJson(scene, "scenes/Fuzz.json", "Fuzz");

    // The same bytes as a template, built alone and as an overridden copy inside a scene.
    content.Write("templates/Fuzzed.json", data, size);
    // The name stays "Fuzzed" while its bytes change, so a cached template would hide the new
    // input.
    builder.ClearTemplateCache();
    builder.BuildTemplate("Fuzzed");
    // The first copy is taken unchanged; the second renames the root, gives it a component that
    // refers to the new name, and adds a Crate child.
    static const nlohmann::json copies = nlohmann::json::parse(R"({"objects": [
        {"template": "Fuzzed"},
        {"template": "Fuzzed", "name": "Copy", "components": [{"type": "FuzzFields", "target": "Copy"}],
         "children": [{"template": "Crate"}]}]})");
    builder.BuildSceneFromJson(copies, "scenes/Copies.json", "Copies");

    engine.Clear();
    content.quiet->clear();
    return 0;
}
