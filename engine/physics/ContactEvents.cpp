// Contact and trigger events: Box2D's begin/end touches are counted per collider pair during
// the step, then each pair is reported once per step (begin, stay or end) to both sides.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {

using Hook = Engine::ContactHook;

enum class Stage { Begin, Stay, End };

Hook HookFor(Stage stage, bool trigger) {
    switch (stage) {
        case Stage::Begin:
            return trigger ? Hook::TriggerEnter : Hook::ContactBegin;
        case Stage::Stay:
            return trigger ? Hook::TriggerStay : Hook::ContactStay;
        case Stage::End:
            break;
    }
    return trigger ? Hook::TriggerExit : Hook::ContactEnd;
}

uint32_t EndBit(Hook hook) { return hook == Hook::TriggerExit ? kHookTriggerExit : kHookContactEnd; }

/// Whether a component of an object being switched off overrides the end hook it is told.
bool HeardWhileDeactivated(const GameObject& o, Hook hook) {
    for (const auto& c : o.components())
        if ((c->type().hooks & EndBit(hook)) && c->enabled() && !c->destroyed()) return true;
    return false;
}

bool Listens(const GameObject& o, uint32_t bit) {
    for (const auto& c : o.components())
        if ((c->type().hooks & bit) && c->isActiveAndEnabled()) return true;
    return false;
}

/// Normal (from the pair's first collider to its second) and point of a touching contact.
struct ContactInfo {
    bool looked = false;
    bool found = false;
    Vec2 normal{};
    Vec2 point{};
};

void FindContact(const Collider2D& a, const Collider2D& b, ContactInfo& info) {
    info.looked = true;
    b2Body* bodyA = a.box2dBody();
    b2Body* bodyB = b.box2dBody();
    if (!bodyA || !bodyB) return;
    // Walk the moving body's list: a static ground body may touch hundreds of things.
    b2Body* from = bodyA->GetType() == b2_staticBody ? bodyB : bodyA;
    b2Body* to = from == bodyA ? bodyB : bodyA;
    for (b2ContactEdge* e = from->GetContactList(); e; e = e->next) {
        b2Contact* k = e->contact;
        if (e->other != to || !k->IsTouching() || k->GetManifold()->pointCount == 0) continue;
        const Collider2D* ca = ColliderOf(k->GetFixtureA());
        const Collider2D* cb = ColliderOf(k->GetFixtureB());
        float sign = 0;
        if (ca == &a && cb == &b) sign = 1;
        if (ca == &b && cb == &a) sign = -1;
        if (sign == 0) continue;
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        const int n = k->GetManifold()->pointCount;
        b2Vec2 sum(0, 0);
        for (int i = 0; i < n; ++i) sum += wm.points[i];
        info.point = FromB2(sum) * (1.f / static_cast<float>(n));
        info.normal = FromB2(wm.normal) * sign;
        info.found = true;
        return;
    }
}

Vec2 VelocityOf(const Collider2D& c) {
    const b2Body* body = c.box2dBody();
    return body ? FromB2(body->GetLinearVelocity()) : Vec2{};
}

const char* HookName(Hook hook) {
    static const char* names[] = {"contact begin", "contact stay", "contact end",
                                  "trigger enter", "trigger stay", "trigger exit"};
    return names[static_cast<int>(hook)];
}

/// The own side of a collider whose object is being deactivated: its components are already
/// switched off by then, yet they still hear that the touch ended.
void DeliverToDeactivated(Engine& engine, GameObject& self, Hook hook, const Collision& other) {
    const uint32_t bit = EndBit(hook);
    const auto& comps = self.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!(c->type().hooks & bit) || !c->enabled() || c->destroyed()) continue;
        engine.Guarded(*c, HookName(hook), [&] {
            if (hook == Hook::TriggerExit)
                c->onTriggerExit(other);
            else
                c->onContactEnd(other);
        });
    }
}

}  // namespace

// ---------------------------------------------------------------- the pair table

void ContactTable::Reserve(size_t pairs) {
    pool_.reserve(pairs);
    live_.reserve(pairs);
    free_.reserve(pairs);
    sensed_.reserve(pairs);
}

uint32_t ContactTable::Find(const Collider2D& a, const Collider2D& b) const {
    const Collider2D& fewer = a.pairs_.size() <= b.pairs_.size() ? a : b;
    const uint32_t wanted = (&fewer == &a ? b : a).slotIndex();
    const uint32_t own = fewer.slotIndex();
    for (uint32_t id : fewer.pairs_) {
        const ContactPair& p = pool_[id];
        uint32_t other = p.a.slotIndex() == own ? p.b.slotIndex() : p.a.slotIndex();
        if (other == wanted) return id;
    }
    return kNone;
}

uint32_t ContactTable::Create(Collider2D& a, Collider2D& b, bool trigger) {
    uint32_t id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
        pool_[id] = ContactPair{};
    } else {
        id = static_cast<uint32_t>(pool_.size());
        pool_.emplace_back();
    }
    ContactPair& p = pool_[id];
    p.a = a.ref<Collider2D>();
    p.b = b.ref<Collider2D>();
    p.trigger = trigger;
    a.pairs_.push_back(id);
    b.pairs_.push_back(id);
    live_.push_back(id);
    return id;
}

void ContactTable::Kill(uint32_t id) {
    ContactPair& p = pool_[id];
    if (p.dead) return;
    p.dead = true;
    ++deadInLive_;
    for (Collider2D* c : {p.a.get(), p.b.get()})
        if (c) c->pairs_.erase(std::remove(c->pairs_.begin(), c->pairs_.end(), id), c->pairs_.end());
    if (p.inSensedList) {
        sensed_.erase(std::remove(sensed_.begin(), sensed_.end(), id), sensed_.end());
        p.inSensedList = false;
    }
}

void ContactTable::Compact() {
    if (deadInLive_ == 0) return;
    size_t kept = 0;
    for (uint32_t id : live_) {
        if (pool_[id].dead)
            free_.push_back(id);
        else
            live_[kept++] = id;
    }
    live_.resize(kept);
    deadInLive_ = 0;
}

// ---------------------------------------------------------------- counting touches

void PhysicsWorld::Impl::ApplyTouches() {
    for (const Touch& t : touches) {
        Collider2D* a = t.a.get();
        Collider2D* b = t.b.get();
        if (!a || !b || !a->attached_ || !b->attached_) continue;
        uint32_t id = pairs.Find(*a, *b);
        if (t.delta > 0) {
            if (id == ContactTable::kNone) id = pairs.Create(*a, *b, t.trigger);
            ++pairs[id].contacts;
            pairs[id].began = true;
        } else if (id != ContactTable::kNone && pairs[id].contacts > 0) {
            --pairs[id].contacts;
        }
    }
    touches.clear();
}

// ---------------------------------------------------------------- reporting

namespace {

struct Reporter {
    PhysicsWorld::Impl& w;

    Collision Describe(Collider2D& self, Collider2D& other, bool selfIsA, const ContactInfo& info) const {
        Collision c;
        c.gameObject = &other.gameObject();
        c.collider = &other;
        c.body = other.attachedBody();
        if (info.found) {
            c.normal = selfIsA ? info.normal : -info.normal;
            c.point = info.point;
        }
        c.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        return c;
    }
    /// Begin or stay to one side; the contact point is looked up only if someone listens.
    [[gnu::noinline]] void Send(uint32_t id, bool toA, Stage stage, ContactInfo& info) {
        ContactPair& p = w.pairs[id];
        Collider2D* self = (toA ? p.a : p.b).get();
        if (!self) return;
        GameObject& o = self->gameObject();
        const Hook hook = HookFor(stage, p.trigger);
        // Listeners that all keep this hook empty are not told: nothing would happen, unless
        // start hooks are pending, which the delivery runs first.
        const bool heard = w.engine.HearsContact(o, hook);
        if (!heard && !w.engine.hasPendingStarts()) return;
        Collider2D* other = (toA ? p.b : p.a).get();
        if (!other) return;
        if (!Listens(o, p.trigger ? kHookTriggers : kHookContacts)) return;
        if (!p.trigger && !info.looked) {
            // The pair's first and second colliders, both known to exist.
            FindContact(toA ? *self : *other, toA ? *other : *self, info);
        }
        if (!heard) return w.engine.DispatchContact(o, hook, Collision{});
        w.engine.DispatchContact(o, hook, Describe(*self, *other, toA, info));
    }

    [[gnu::noinline]] void SendEnd(const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef,
                                   bool selfIsA, bool trigger) {
        Collider2D* self = selfRef.get();
        Collider2D* other = otherRef.get();
        if (!self || !other) return;
        GameObject& o = self->gameObject();
        const Hook hook = HookFor(Stage::End, trigger);
        const ContactInfo none;
        if (o.activeInHierarchy()) {
            const bool heard = w.engine.HearsContact(o, hook);
            if (!heard && !w.engine.hasPendingStarts()) return;
            if (!Listens(o, trigger ? kHookTriggers : kHookContacts)) return;
            w.engine.DispatchContact(o, hook, heard ? Describe(*self, *other, selfIsA, none) : Collision{});
        } else if (HeardWhileDeactivated(o, hook)) {
            DeliverToDeactivated(w.engine, o, hook, Describe(*self, *other, selfIsA, none));
        }
    }

    void Begin(uint32_t id) {
        ContactInfo info;
        const Hook hook = HookFor(Stage::Begin, w.pairs[id].trigger);
        w.pairs[id].toldA = true;
        if (!Quiet(id, true, hook)) Send(id, true, Stage::Begin, info);
        if (w.pairs[id].dead) return;
        w.pairs[id].toldB = true;
        if (!Quiet(id, false, hook)) Send(id, false, Stage::Begin, info);
    }

    /// Telling that side would do nothing: no one there overrides the hook, no start is pending.
    /// An end still reaches a side whose object is being switched off, by its own path.
    bool Quiet(const Ref<Collider2D>& side, Hook hook) const {
        const Collider2D* self = side.get();
        if (!self) return true;
        const GameObject& o = self->gameObject();
        const bool ending = hook == Hook::ContactEnd || hook == Hook::TriggerExit;
        if (ending && !o.activeInHierarchy()) return false;
        return !w.engine.HearsContact(o, hook) && !w.engine.hasPendingStarts();
    }
    bool Quiet(uint32_t id, bool toA, Hook hook) {
        const ContactPair& p = w.pairs[id];
        return Quiet(toA ? p.a : p.b, hook);
    }

    // Most touches last without anyone listening to their stay: those cost the two tests.
    void Stay(uint32_t id) {
        ContactInfo info;
        const Hook hook = HookFor(Stage::Stay, w.pairs[id].trigger);
        if (!Quiet(id, true, hook)) Send(id, true, Stage::Stay, info);
        if (!w.pairs[id].dead && !Quiet(id, false, hook)) Send(id, false, Stage::Stay, info);
    }

    /// Forgets the pair first, so the end hooks see a table without it.
    void End(uint32_t id) {
        const ContactPair& p = w.pairs[id];
        EndingPair e{p.a, p.b, p.trigger, p.toldA, p.toldB};
        w.pairs.Kill(id);
        const Hook hook = HookFor(Stage::End, e.trigger);
        if (e.toldA && !Quiet(e.a, hook)) SendEnd(e.a, e.b, true, e.trigger);
        if (e.toldB && !Quiet(e.b, hook)) SendEnd(e.b, e.a, false, e.trigger);
    }

    void Report(uint32_t id) {
        ContactPair& p = w.pairs[id];
        if (p.dead) return;
        if (!p.toldA && !p.toldB) {
            if (!p.touching() && !p.began) return w.pairs.Kill(id);
            Begin(id);
            // A touch that began and ended inside one step still gets its end.
            if (!w.pairs[id].dead && !w.pairs[id].touching()) return End(id);
        } else if (p.touching()) {
            Stay(id);
        } else {
            return End(id);
        }
        if (!w.pairs[id].dead) w.pairs[id].began = false;
    }
};

}  // namespace

void PhysicsWorld::Impl::ReportPairs() {
    Reporter r{*this};
    // Hooks may end pairs (marked dead, removed later) but never add any: the list holds still.
    const size_t n = pairs.live().size();
    for (size_t i = 0; i < n; ++i) r.Report(pairs.live()[i]);
}

void PhysicsWorld::Impl::EndPairsOf(Collider2D& leaving, bool tellOwnSide) {
    const size_t base = ending.size();
    while (!leaving.pairs_.empty()) {
        const uint32_t id = leaving.pairs_.back();
        const ContactPair& p = pairs[id];
        if (p.toldA || p.toldB) ending.push_back({p.a, p.b, p.trigger, p.toldA, p.toldB});
        pairs.Kill(id);
    }
    const size_t end = ending.size();
    Reporter r{*this};
    for (size_t k = base; k < end; ++k) {
        const EndingPair e = ending[k];  // a copy: nested ends may grow the list
        const bool aLeaves = e.a.slotIndex() == leaving.slotIndex();
        if (e.toldA && (tellOwnSide || !aLeaves)) r.SendEnd(e.a, e.b, true, e.trigger);
        if (e.toldB && (tellOwnSide || aLeaves)) r.SendEnd(e.b, e.a, false, e.trigger);
    }
    ending.resize(base);
}

}  // namespace engine
