#include "engine/Handle.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

std::vector<SlotTable::Slot>& SlotTable::Slots() {
    // Slot 0 is never used, so a zero handle is always empty.
    static std::vector<Slot> slots(1);
    return slots;
}

uint32_t SlotTable::Allocate(void* ptr) {
    auto& slots = Slots();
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
