#include "engine/RoutineFrames.h"

#include <array>
#include <new>

namespace engine::RoutineFrames {
namespace {

constexpr std::size_t kStep = 64;    // bytes between sizes
constexpr std::size_t kSizes = 16;   // so the largest kept frame is 1 KiB
constexpr std::size_t kAtLeast = 4;  // frames of each size ready after warming (ended ones stay too)

struct FreeFrame {
    FreeFrame* next;
};

struct SizeClass {
    FreeFrame* free = nullptr;
    std::size_t kept = 0;
};

std::array<SizeClass, kSizes>& Classes() {
    static std::array<SizeClass, kSizes> classes;
    return classes;
}

// Size class of a frame: kSizes or more when it is too large to keep.
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }

void Push(SizeClass& c, void* frame) {
    c.free = new (frame) FreeFrame{c.free};
    ++c.kept;
}

}  // namespace

void* Take(std::size_t bytes) {
    const std::size_t k = ClassOf(bytes);
    if (k >= kSizes) return ::operator new(bytes);
    SizeClass& c = Classes()[k];
    if (!c.free) return ::operator new((k + 1) * kStep);
    FreeFrame* frame = c.free;
    c.free = frame->next;
    --c.kept;
    return frame;
}

void Give(void* frame, std::size_t bytes) noexcept {
    if (!frame) return;
    const std::size_t k = ClassOf(bytes);
    if (k >= kSizes) {
        ::operator delete(frame);
        return;
    }
    Push(Classes()[k], frame);
}

void Warm() {
    for (std::size_t k = 0; k < kSizes; ++k)
        while (Classes()[k].kept < kAtLeast) Push(Classes()[k], ::operator new((k + 1) * kStep));
}

void Reset() {
    for (SizeClass& c : Classes()) {
        while (c.free) {
            FreeFrame* frame = c.free;
            c.free = frame->next;
            ::operator delete(frame);
        }
        c.kept = 0;
    }
}

std::size_t Kept(std::size_t bytes) {
    const std::size_t k = ClassOf(bytes);
    return k < kSizes ? Classes()[k].kept : 0;
}

}  // namespace engine::RoutineFrames
