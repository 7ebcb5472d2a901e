// Sprite-sheet files from arbitrary bytes: frames by name and by grid number, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/SpriteAssets.h"
#include "fuzz/FuzzContent.h"

// Rewrites the sheet's JSON beside a fixed image, looks sprites up in it by several names, then
// drops the cache so the next input is read anew.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::FuzzContent& content = fuzzing::Shared("sheet", [](fuzzing::FuzzContent& c) {
        c.CopyFixture("render/sprites/strip.png", "sprites/sheet.png");
    });
    content.Write("sprites/sheet.json", data, size);
    // The twenty-digit number does not fit in 64 bits.
    for (const char* name :
         {"sheet", "sheet#0", "sheet#3", "sheet#idle", "sheet#99999999999999999999", "sheet#-1"}) {
        const int sprite = engine::SpriteAssets::Find(name);
        if (sprite >= 0) (void)engine::SpriteAssets::Get(sprite).worldSize();
    }
    engine::SpriteAssets::ClearCaches();
    content.Quiet();
    return 0;
}
