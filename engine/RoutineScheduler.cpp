/*
 * Owns the coroutine frames of started routines and resumes each when its wait is over. Start runs
 * a routine up to its first wait, and Resume later steps those that are ready. Stopping just marks
 * an entry dead; compact destroys the frames, and the stop methods call it only when no routine is
 * being resumed.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

using WaitKind = Routine::promise_type::WaitKind;

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

// The frame belongs to this scheduler once released, so a refused start must destroy it. A handle
// is returned even if the routine already ended in its first step.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.destroyed()) {
        Log::Warning("object \"" + owner.name() + "\": " + owner.typeName() +
                     " cannot start a routine while its object is inactive");
        h.destroy();
        return {};
    }
    uint64_t id = nextId_++;
    entries_.push_back(Entry{id, h, owner.ref(), engine_.time().frameCount, false});
    step(entries_.size() - 1);
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.dead = true;
    // A routine may stop itself or another: destroying a running frame or moving entries under
    // step would break it, so removal then waits for a later compact.
    if (resumeDepth_ == 0) compact();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner.get() == &owner) e.dead = true;
    if (resumeDepth_ == 0) compact();
}

void RoutineScheduler::StopInactive() {
    for (auto& e : entries_)
        if (!ownerAlive(e)) e.dead = true;
    if (resumeDepth_ == 0) compact();
}

bool RoutineScheduler::ownerAlive(const Entry& e) const {
    Component* c = e.owner.get();
    return c && c->gameObject().activeInHierarchy();
}

// A routine is not resumed twice in one frame, even after a wait of 0. The small tolerance absorbs
// rounding in the summed time.
bool RoutineScheduler::ready(const Entry& e) const {
    const auto& p = e.handle.promise();
    const TimeState& t = engine_.time();
    if (t.frameCount <= e.suspendedInFrame) return false;
    switch (p.wait) {
        case WaitKind::GameSeconds:
            return t.time >= p.wakeAt - 1e-9;
        case WaitKind::RealSeconds:
            return t.unscaledTime >= p.wakeAt - 1e-9;
        case WaitKind::Frame:
        case WaitKind::None:
            return true;
    }
    return true;
}

// Takes an index and not a reference, because the routine may start others and make the vector
// reallocate.
void RoutineScheduler::step(size_t index) {
    Routine::Handle h = entries_[index].handle;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    Entry& e = entries_[index];  // the vector may have grown while the routine ran
    e.suspendedInFrame = engine_.time().frameCount;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            if (Component* c = e.owner.get()) engine_.ReportHookError(*c, "routine", ex.what());
        }
        e.dead = true;
    } else if (h.done()) {
        e.dead = true;
    }
}

// The count is fixed up front, so routines started during this pass are left for a later frame.
void RoutineScheduler::Resume() {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead) continue;
        if (!ownerAlive(entries_[i])) {
            entries_[i].dead = true;
            continue;
        }
        if (ready(entries_[i])) step(i);
    }
    compact();
}

// Moves live entries forward over dead ones, keeping their order, and is the one place where dead
// entries lose their frames.
void RoutineScheduler::compact() {
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead)
            entries_[i].handle.destroy();
        else
            entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
}

size_t RoutineScheduler::running() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
}

}  // namespace engine
