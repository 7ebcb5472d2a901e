#include "engine/Handle.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

uint32_t SlotTable::Allocate(void* ptr) {
    auto& slots = Slots();
    if (slots.empty()) slots.emplace_back();  // slot 0
    auto& free = FreeSlots();
    if (!free.empty()) {
        uint32_t index = free.back();
        free.pop_back();
        slots[index].ptr = ptr;
        return index;
    }
    slots.push_back(Slot{ptr, 1});
    // Room for every slot to come back, so a release (in a frame of play) never grows the list.
    if (free.capacity() < slots.capacity()) free.reserve(slots.capacity());
    return static_cast<uint32_t>(slots.size() - 1);
}

void SlotTable::Release(uint32_t index) {
    auto& slot = Slots()[index];
    slot.ptr = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(index);
}

}  // namespace engine
