#include <memory>

#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {
std::unique_ptr<KeyValueStore>& Installed() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore& ActiveStore() {
    auto& store = Installed();
    if (!store) store = MakeMemoryStore();
    return *store;
}

void InstallStore(std::unique_ptr<KeyValueStore> store) {
    // The old store commits what it still holds as it is destroyed.
    Installed() = std::move(store);
}

}  // namespace engine
