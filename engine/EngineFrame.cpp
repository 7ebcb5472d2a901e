// The frame: start hooks, physics steps, the per-phase hook lists and contact dispatch.
#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RoutineFrames.h"
#include "engine/RoutineScheduler.h"
#include "engine/UnsetReferences.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {
// Runs one frame in a fixed order: input and frame systems, waiting start hooks, as many physics
// steps as the elapsed game time pays for, update hooks, routines and after-frame hooks, then
// deferred destroys and scene switches. Components sit in one sorted list per phase; a newly
// enabled one waits in that phase's pending list and is merged in when the phase is next
// dispatched. Disabling only clears a flag, and the next pass over the list drops the entry.
// Contact hooks take no list: they go straight through the components of the object that was
// touched.
constexpr uint32_t kPhaseHook[] = {kHookPhysicsStep, kHookUpdate, kHookAfterFrame};
// Indexed by the enum value, like kPhaseHook, so the entries must stand in the order of Phase;
// otherwise an error names the wrong hook.
const char* const kPhaseName[] = {"physics step", "frame", "after frame"};
const char* const kContactHookName[] = {"contact begin", "contact stay", "contact end",
                                        "trigger enter", "trigger stay", "trigger exit"};
// Two samples tie the enum to the hook bits at compile time: if either side is reordered so that
// one of these no longer agrees, the build stops here.
static_assert(Engine::ContactHookBit(Engine::ContactHook::TriggerExit) == kHookTriggerExit &&
              Engine::ContactHookBit(Engine::ContactHook::ContactStay) == kHookContactStay);

void CallPhaseHook(Component& c, Phase phase) {
    switch (phase) {
        case Phase::PhysicsStep:
            c.onPhysicsStep();
            break;
        case Phase::Update:
            c.onUpdate();
            break;
        case Phase::AfterFrame:
            c.onAfterFrame();
            break;
        case Phase::Count:
            break;
    }
}

void CallContactHook(Component& c, Engine::ContactHook hook, const Collision& other) {
    switch (hook) {
        case Engine::ContactHook::ContactBegin:
            c.onContactBegin(other);
            break;
        case Engine::ContactHook::ContactStay:
            c.onContactStay(other);
            break;
        case Engine::ContactHook::ContactEnd:
            c.onContactEnd(other);
            break;
        case Engine::ContactHook::TriggerEnter:
            c.onTriggerEnter(other);
            break;
        case Engine::ContactHook::TriggerStay:
            c.onTriggerStay(other);
            break;
        case Engine::ContactHook::TriggerExit:
            c.onTriggerExit(other);
            break;
    }
}
}  // namespace

void Engine::Frame(float realDelta) {
    inFrame_ = true;
    // With a maximum of 0.1, a hitch of 2 seconds counts as 0.1 and a negative delta as 0, so one
    // slow frame cannot demand a long run of physics steps. The unscaled clock uses the clamped
    // value too.
    float dt = std::clamp(realDelta, 0.f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;

    Input::BeginFrame();
    runFrameSystems(&FrameSystem::beginFrame, "begin frame");
    RunPendingStarts();
    runPhysicsSteps();
    dispatch(Phase::Update);
    routines_->Resume();
    dispatch(Phase::AfterFrame);
    runFrameSystems(&FrameSystem::endFrame, "end frame");

    // Destroying and freeing wait until the phase loops are over, because those loops hold plain
    // pointers to components.
    processDelayedDestroys();
    freeDestroyed();
    if (asyncLoad_ && !asyncLoad_->isDone && !asyncLoad_->failed) finishAsyncLoad();
    if (!requestedScene_.empty()) {
        // The request is emptied before the switch, so a LoadScene call from a hook of the new
        // scene is kept for the next frame instead of being wiped.
        std::string name = std::exchange(requestedScene_, {});
        performSceneSwitch(name);
    }
    ActiveStore().Commit();
    inFrame_ = false;
}

// Pays out game time in steps of fixed length. With a step of 0.02, a frame of 0.05 runs two steps
// and leaves 0.01 in accumulator_; a following frame of 0.01 completes the third. At time scale 0
// nothing is added and no step runs.
void Engine::runPhysicsSteps() {
    if (time_.timeScale <= 0) return;
    accumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // The small tolerance lets a sum that rounding left a hair below a full step still count as
    // one. The step must be above 0 or the loop would not end; Time::setFixedDeltaTime checks for
    // that.
    while (accumulator_ + 1e-9 >= step) {
        // Taken off before the hooks run: if a hook switches the scene, unloadSceneObjects sets
        // the accumulator to 0, and the loop ends after this step.
        accumulator_ -= step;
        // While this is set, Time::deltaTime() answers with the fixed step, for the step hooks and
        // for whatever DispatchEvents calls.
        time_.inPhysicsStep = true;
        dispatch(Phase::PhysicsStep);
        physics_->Step(time_.fixedDeltaTime);
        physics_->DispatchEvents();
        time_.inPhysicsStep = false;
    }
}

// Drawing and event systems run content too: one that fails loses its turn, like a hook.
void Engine::runFrameSystems(void (FrameSystem::*call)(), const char* what) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        // The try block sits inside the loop, so the systems after a failing one still get their
        // turn.
        try {
            (systems_[i]->*call)();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame system ") + what + ": " + e.what());
        }
    }
}

// Runs start hooks in batches until none wait. A component enabled by a start hook lands in
// pendingStarts_ and forms the next batch, so it still starts within this call. Within a batch,
// the lower type order goes first, then the older component.
void Engine::runPendingStartsNow() {
    // Batches are reused (a start hook that runs starts stacks its batch above and takes it off
    // again), so starting allocates nothing once the list has grown.
    std::vector<Component*>& batches = startBatches_;
    while (!pendingStarts_.empty()) {
        // Entries below base belong to an outer call that is still looping, so this call sorts,
        // runs and removes only what lies above.
        const size_t base = batches.size();
        batches.insert(batches.end(), pendingStarts_.begin(), pendingStarts_.end());
        pendingStarts_.clear();
        // Creation numbers differ, so this order is total and a plain sort is deterministic.
        std::sort(batches.begin() + static_cast<long>(base), batches.end(),
                  [](const Component* a, const Component* b) {
                      if (a->type().order != b->type().order) return a->type().order < b->type().order;
                      return a->sequence_ < b->sequence_;
                  });
        // Goes by index, since a nested call may grow the vector and move its storage.
        for (size_t i = base; i < batches.size(); ++i) {
            Component* c = batches[i];
            // Cleared even for a component that is skipped below; enableComponent queues only
            // those without the flag, so otherwise it could never be queued again.
            c->pendingStart_ = false;
            if (c->started_ || !c->liveEnabled_) continue;  // a disabled one starts at its next enabling
            // Set before the hook, so a start hook that fails is not tried again.
            c->started_ = true;
            Guarded(*c, "start", [c] { c->onStart(); });
        }
        batches.resize(base);
    }
}

// Keeps items sorted by type order, then by the object's sequence, then by the component's. Only
// the additions are sorted; the merge then moves existing entries at most once.
void Engine::mergePending(PhaseList& list) {
    if (list.pending.empty()) return;
    auto key = [](const Component* c) { return c->type().order; };
    auto before = [&](const Component* a, const Component* b) {
        if (key(a) != key(b)) return key(a) < key(b);
        uint64_t sa = a->gameObject().sequence(), sb = b->gameObject().sequence();
        if (sa != sb) return sa < sb;
        return a->sequence_ < b->sequence_;
    };
    std::sort(list.pending.begin(), list.pending.end(), before);
    // Merged from the back into the room made at the end: no buffer of its own, unlike inplace_merge.
    size_t i = list.items.size(), j = list.pending.size(), k = i + j;
    list.items.resize(k);
    // With items of order 1 and 4 and a pending 2, the 4 moves to the last slot, the 2 takes the
    // slot before it, and the loop ends. Once pending is used up, the remaining items already
    // stand in place.
    while (j > 0) {
        if (i > 0 && before(list.pending[j - 1], list.items[i - 1]))
            list.items[--k] = list.items[--i];
        else
            list.items[--k] = list.pending[--j];
    }
    list.pending.clear();
}

// Calls one phase's hook on each live component and closes the gaps left by disabled ones in the
// same pass. For A, B, C with B disabled, C moves to slot 1 and the last slot is erased.
void Engine::dispatch(Phase phase) {
    RunPendingStarts();
    const int p = static_cast<int>(phase);
    PhaseList& list = phases_[p];
    mergePending(list);
    const size_t n = list.items.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        if (!c->liveEnabled_) {
            // Clearing the flag lets addToPhaseLists queue the component again later. One that is
            // disabled and enabled again before this pass still has its flag and simply keeps its
            // place.
            c->inPhaseList_[p] = false;
            continue;
        }
        // Kept before its hook runs; if the hook disables the component, the entry leaves at the
        // next dispatch.
        list.items[kept++] = c;
        Guarded(*c, kPhaseName[p], [c, phase] { CallPhaseHook(*c, phase); });
    }
    // Entries past n were never there: additions wait in `pending`.
    list.items.erase(list.items.begin() + static_cast<long>(kept), list.items.begin() + static_cast<long>(n));
}

// The inPhaseList_ flag covers both pending and items, so a component enabled repeatedly still has
// a single entry per phase and gets one call.
void Engine::addToPhaseLists(Component& c) {
    for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
        if (!(c.type().hooks & kPhaseHook[p]) || c.inPhaseList_[p]) continue;
        c.inPhaseList_[p] = true;
        phases_[p].pending.push_back(&c);
    }
}

namespace {
template <typename T>
void ReserveAtLeast(std::vector<T>& list, size_t count) {
    if (list.capacity() < count) list.reserve(count);
}
}  // namespace

// The inactive parts count too (a window opened at the level's end): enabling, starting or
// destroying them later during play then finds room in the lists already.
void Engine::reserveForScene() {
    size_t inPhase[static_cast<int>(Phase::Count)] = {};
    size_t components = 0, bodies = 0, colliders = 0;
    for (const GameObject* o : objects_)
        for (const auto& c : o->components()) {
            ++components;
            bodies += c->as<Body2D>() != nullptr;
            colliders += c->as<Collider2D>() != nullptr;
            for (int p = 0; p < static_cast<int>(Phase::Count); ++p)
                if (c->type().hooks & kPhaseHook[p]) ++inPhase[p];
        }
    for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
        ReserveAtLeast(phases_[p].items, inPhase[p]);
        ReserveAtLeast(phases_[p].pending, inPhase[p]);
    }
    // The pendingStart_ flag admits a component to this list once at a time, so the component
    // count is room enough for the scene as it stands.
    ReserveAtLeast(pendingStarts_, components);
    ReserveAtLeast(startBatches_, components);
    ReserveAtLeast(deadComponentOwners_, components);
    ReserveAtLeast(delayedDestroys_, objects_.size());
    ReserveAtLeast(dueDestroys_, objects_.size());
    ReserveAtLeast(dead_, objects_.size());
    physics_->ReserveForMoves(bodies, colliders);
    RoutineFrames::Warm();
}

void Engine::ReportHookError(Component& c, const char* hook, const char* what) {
    // A hook that fails the same way every frame is reported once, not sixty times a second.
    const size_t failure = std::hash<std::string_view>{}(what) ^ std::hash<std::string_view>{}(hook);
    // Only the last failure of a component is remembered: one that fails as A, A, B, A logs three
    // lines.
    if (failure == c.lastHookError_) return;
    c.lastHookError_ = failure;
    std::string text = what;
    // Which reference: the designer's fields that point at nothing.
    if (text.starts_with("a required reference is not set"))
        if (const std::string unset = UnsetReferences(c); !unset.empty()) text += " (not set: " + unset + ")";
    Log::Error("object \"" + c.name() + "\": " + c.typeName() + " " + hook + ": " + text);
}

void Engine::DispatchContact(GameObject& self, ContactHook hook, const Collision& other) {
    // Relies on the enum listing the trigger hooks after the contact hooks.
    const bool trigger = hook >= ContactHook::TriggerEnter;
    const uint32_t bit = trigger ? kHookTriggers : kHookContacts;
    const uint32_t own = ContactHookBit(hook);
    const auto& comps = self.components();
    const size_t n = comps.size();
    // Components added by a hook lie past n and are not called for this contact; the second bound
    // covers a list that became shorter.
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i].get();
        const uint32_t hooks = c->type().hooks;
        // Tested anew for each component, because the hook of an earlier one may have disabled
        // this one or deactivated the object.
        if (!(hooks & bit) || !c->liveEnabled_ || !self.activeInHierarchy()) continue;
        RunPendingStarts();
        if (!(hooks & own)) continue;  // the type keeps the empty hook
        Guarded(*c, kContactHookName[static_cast<int>(hook)],
                [c, hook, &other] { CallContactHook(*c, hook, other); });
    }
}

// Goes by liveEnabled_, so a component that is enabled but sits on an inactive object does not
// count.
bool Engine::anyLiveComponentWith(const GameObject& self, uint32_t hookBit) const {
    for (const auto& c : self.components())
        if ((c->type().hooks & hookBit) && c->liveEnabled_) return true;
    return false;
}

}  // namespace engine
