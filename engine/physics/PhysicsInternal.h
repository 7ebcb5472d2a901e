#pragma once
// Shared by the physics sources only: Box2D stays out of the public headers.
#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Body2D;
class Collider2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(f->GetUserData().pointer) : nullptr;
}
inline bool IsDynamic(const b2Body* b) { return b->GetType() == b2_dynamicBody; }
/// A number for a log line: "0.5", "-1", "nan".
std::string NumberText(float v);

/// Where a body sits for a transform: the world position and the angle of its up axis, so a
/// mirror by rotation about y (a turned character) leaves the angle alone.
void PoseOf(const Transform& t, b2Vec2& position, float& angle);

/// Two colliders that touch (or overlap, for triggers) and what each side has been told.
struct ContactPair {
    Ref<Collider2D> a, b;
    int contacts = 0;  // touching Box2D contacts between the two (a chain may give several)
    bool trigger = false;
    bool began = false;   // a Box2D touch began since the last report, so brief touches count
    bool sensed = false;  // the trigger pass saw them overlap in the last step
    bool sensedNow = false;
    bool inSensedList = false;
    bool toldA = false, toldB = false;  // each side has had its begin or enter
    bool dead = false;
    bool touching() const { return contacts > 0 || sensed; }
};

/// The pairs in a pool with a free list; each collider lists the pairs it is in.
class ContactTable {
  public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    /// Room for `pairs` pairs, so a level's touches do not grow the lists while it is played.
    void Reserve(size_t pairs);
    uint32_t Find(const Collider2D& a, const Collider2D& b) const;
    uint32_t Create(Collider2D& a, Collider2D& b, bool trigger);
    /// Forgets the pair at once; its data stays readable until the next Compact.
    void Kill(uint32_t id);
    void Compact();
    ContactPair& operator[](uint32_t id) { return pool_[id]; }
    const std::vector<uint32_t>& live() const { return live_; }
    std::vector<uint32_t>& sensedList() { return sensed_; }
    size_t size() const { return live_.size(); }

  private:
    std::vector<ContactPair> pool_;
    std::vector<uint32_t> live_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> sensed_;
    size_t deadInLive_ = 0;
};

/// A pair ended while one collider left: kept by value, the hooks may change the table.
struct EndingPair {
    Ref<Collider2D> a, b;
    bool trigger, toldA, toldB;
};

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    explicit Impl(Engine& e);

    // Box2D callbacks: they only record, the hooks run in DispatchEvents.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool PairAllowed(const Collider2D& a, const Collider2D& b) const;

    void ApplyQueued();
    void StartMoves(float dt);
    void EndMoves();
    void SenseTriggers();
    void SenseAround(b2Body* kinematic);
    void ApplyTouches();
    void ReportPairs();
    /// Ends every pair of a collider that leaves; `tellOwnSide` is false when it is destroyed.
    void EndPairsOf(Collider2D& leaving, bool tellOwnSide);
    void WakeAround(const b2AABB& box);
    void AddMoving(Body2D& body);
    void RemoveMoving(Body2D& body);
    /// Keeps `kinematicBodies` right after a body joined, left or changed type.
    void CountKinematic(Body2D& body);
    /// A shared static body for a collider without a Body2D; returns its position in `statics`.
    int TakeStaticHost();
    void ReleaseStaticHost(int host);

    /// Box2D walks every body several times per step, so body-less static colliders share a
    /// few static bodies at the origin; a host holds a bounded number of them because removing
    /// a fixture walks its body's fixture and contact lists.
    struct StaticHost {
        b2Body* body;
        int colliders;
    };
    static constexpr int kCollidersPerStaticHost = 256;

    struct Touch {
        Ref<Collider2D> a, b;
        int delta;
        bool trigger;
    };

    Engine& engine;
    b2World world;
    bool muted = false;  // fixtures we remove on purpose: their pairs were ended already
    std::vector<Touch> touches;
    ContactTable pairs;
    std::vector<Body2D*> moving;  // live dynamic and kinematic bodies
    int kinematicBodies = 0;      // of them
    std::vector<Ref<Body2D>> queuedBodies;
    std::vector<Ref<Collider2D>> queuedColliders;
    std::vector<Ref<Body2D>> queuedMoves;
    std::vector<Ref<Body2D>> runningMoves;
    std::vector<EndingPair> ending;
    std::vector<const b2Fixture*> seen;
    std::vector<StaticHost> statics;
    size_t roomyStatic = 0;  // no host before this one has room
};

PhysicsWorld::Impl& WorldOf(const Component& c);

}  // namespace engine
