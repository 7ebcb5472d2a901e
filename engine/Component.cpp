/*
 * Carries out the parts of a component that need its object, its type or the engine, mostly by
 * forwarding to them. It also fills the table that remembers which classes a component type can be
 * looked up as.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"

namespace engine {

int detail::NextKindKey() {
    static int next = 0;  // a fact about the program's classes, never reset
    return next++;
}

bool Component::learnKind(size_t key, bool is) const {
    constexpr size_t kKindsAtOnce = 64;  // few classes are looked up: grow rarely
    // New entries are 0, meaning not asked yet. Key 3 on an empty table makes 64 entries; key 70
    // on 64 entries makes 128.
    if (kinds_->size() <= key) kinds_->resize(std::max(key + 1, kinds_->size() + kKindsAtOnce), 0);
    (*kinds_)[key] = is ? 1 : 2;
    return is;
}

const std::string& Collision::tag() const {
    // The tag is returned by reference, so the empty one must outlive the call.
    static const std::string none;
    return gameObject ? gameObject->tag() : none;
}

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }
const std::string& Component::tag() const { return object_->tag(); }
const std::string& Component::typeName() const { return type_->name; }

void Component::setEnabled(bool enabled) {
    // A repeated value stops here, so the engine hears of real changes only.
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    object_->engine().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return object_->engine().routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { object_->engine().routines().Stop(handle); }
void Component::StopAllRoutines() { object_->engine().routines().StopAllOf(*this); }

}  // namespace engine
