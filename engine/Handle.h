#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/Contract.h"

namespace engine {

class GameObject;
class Component;

/// Process-wide table of live objects and components. A slot's generation changes when
/// its owner is destroyed, so every handle to it reads as empty at once.
class SlotTable {
  public:
    struct Slot {
        void* ptr = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Allocate(void* ptr);
    static void Release(uint32_t index);
    static void* Lookup(uint32_t index, uint32_t generation) {
        const auto& slots = Slots();
        if (index >= slots.size()) return nullptr;
        const Slot& s = slots[index];
        return s.generation == generation ? s.ptr : nullptr;
    }
    static uint32_t GenerationOf(uint32_t index) { return Slots()[index].generation; }

  private:
    // Read by every handle, so kept inline; built before any other static (slot 0, never
    // used so a zero handle is always empty, is added by the first Allocate).
    static inline constinit std::vector<Slot> slots_;
    static std::vector<Slot>& Slots() { return slots_; }
};

/// A weak, generation-checked handle to a game object or a component.
/// It reads as empty as soon as its target is destroyed; it may outlive a scene.
template <typename T>
class Ref {
  public:
    using element_type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* target) {
        // A target destroyed earlier reads as empty (its slot may already serve another).
        if (target && !target->destroyed()) {
            index_ = target->slotIndex();
            generation_ = SlotTable::GenerationOf(index_);
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : index_(other.slotIndex()), generation_(other.generation()) {}

    T* get() const {
        void* p = index_ ? SlotTable::Lookup(index_, generation_) : nullptr;
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return static_cast<GameObject*>(p);
        else
            return static_cast<T*>(static_cast<Component*>(p));
    }
    /// Access that treats an empty handle as a contract violation.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* p = get();
        if (!p) Violation("a required reference is not set or its object was destroyed");
        return p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { index_ = generation_ = 0; }

    uint32_t slotIndex() const { return index_; }
    uint32_t generation() const { return generation_; }

    /// Reinterprets a handle known to name a T (checked by the caller).
    template <typename U>
    static Ref FromSlot(const Ref<U>& other) {
        Ref r;
        r.index_ = other.slotIndex();
        r.generation_ = other.generation();
        return r;
    }

  private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// A handle to a component of type T taken from a base handle; empty when it is not a T.
template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& from) {
    U* p = from.get();
    if (!p || !dynamic_cast<T*>(p)) return {};
    return Ref<T>::FromSlot(from);
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return (static_cast<size_t>(r.slotIndex()) << 32) ^ r.generation();
    }
};
