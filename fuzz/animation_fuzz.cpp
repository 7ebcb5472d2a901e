// Animation sets from arbitrary bytes, loaded and played on a sprite for a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/AnimationController.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "fuzz/FuzzContent.h"

// Overwrites one animation file with each input, plays it on a fresh sprite object for four
// frames, then empties the engine and both asset caches, because the next input arrives under the
// same file name and must not meet the earlier result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<engine::Engine> engine;
    fuzzing::FuzzContent& content = fuzzing::Shared("animation", [](fuzzing::FuzzContent& c) {
        for (const char* sprite : {"hero.png", "hero.json", "strip.png", "strip.json"})
            c.CopyFixture(std::string("render/sprites/") + sprite, std::string("sprites/") + sprite);
        engine = std::make_unique<engine::Engine>();
    });
    content.Write("animations/Fuzzed.json", data, size);
    engine::GameObject* o = engine->CreateObject("Hero");
    o->AddComponent<engine::SpriteRenderer>();
    o->SetActive(false);  // fields are set before the animator wakes, as a scene file does
    auto* animator = o->AddComponent<engine::Animator>();
    animator->controller = "Fuzzed";
    // An odd first byte gives a speed close to the largest float: 0x03 plays at 3e38, 0x04 at 1.
    // The size test comes first so an empty input never reads data[0].
    animator->speed = size > 0 && data[0] % 2 ? 3e38f : 1.f;
    o->SetActive(true);
    for (int frame = 0; frame < 4; ++frame) {
        animator->SetBool("running", frame % 2 == 0);
        engine->Frame(0.02f);
    }
    engine->Clear();
    engine::AnimationController::ClearCaches();
    engine::SpriteAssets::ClearCaches();
    content.Quiet();
    return 0;
}
