// kestro-sim input scripts from arbitrary bytes: refused with a reason or played, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "fuzz/FuzzContent.h"
#include "tools/sim/InputScript.h"

// Parses the input as a script and, if it is accepted, applies each frame's events just before
// stepping an engine that is kept across inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<engine::Engine> engine;
    fuzzing::FuzzContent& content =
        fuzzing::Shared("input", [](fuzzing::FuzzContent&) { engine = std::make_unique<engine::Engine>(); });
    std::string error;
    std::optional<sim::InputScript> script =
        sim::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.jsonl", error);
    if (script) {
        // Caps the run at frame 8: a last event at frame 500 gives nine steps, 0 to 8, and a
        // script without events still gets one.
        const int last = script->events().empty() ? 0 : std::min(script->events().back().frame, 8);
        for (int frame = 0; frame <= last; ++frame) {
            script->Apply(frame, *engine);
            engine->Frame(0.02f);
        }
    }
    engine::Input::Reset();
    content.Quiet();
    return 0;
}
