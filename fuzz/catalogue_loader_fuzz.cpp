// The seven catalogues read from arbitrary bytes: every problem is reported, nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/ClothingFactory.h"
#include "data/InputControlsManager.h"
#include "data/KestroCatalogues.h"
#include "data/LevelsManager.h"
#include "data/OptionsOfPowers.h"
#include "data/PlayersManager.h"
#include "data/ScoreTypesManager.h"
#include "data/WeaponFactory.h"
#include "engine/store/KeyValueStore.h"
#include "fuzz/FuzzContent.h"

// Hands the same input bytes to whatever resource path the seven loaders ask for, ignores their
// results, then resets the catalogues, since the process and its once-installed memory store serve
// the next input too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::FuzzContent& content = fuzzing::Shared(
        "catalogue", [](fuzzing::FuzzContent&) { engine::InstallStore(engine::MakeMemoryStore()); });
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Resources::SetProvider([&text](std::string_view) { return text; });
    (void)LevelsManager::Load();
    (void)PlayersManager::Load();
    (void)ScoreTypesManager::Load();
    (void)WeaponFactory::Load();
    (void)ClothingFactory::Load();
    (void)OptionsOfPowers::Load();
    (void)InputControlsManager::Load();
    KestroCatalogues::ResetAll();
    // The provider captured this call's local text by reference, so it must be replaced before the
    // return destroys that string.
    engine::Resources::SetProvider({});
    content.Quiet();
    return 0;
}
