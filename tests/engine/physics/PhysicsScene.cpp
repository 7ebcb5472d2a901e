/*
 * Builds small physics scenes for tests and keeps a log of the contacts their objects report. Box
 * and Circle create an object, give it a body if a type was passed, then add a sized collider;
 * Steps moves the engine on. ContactLog turns each hook call into a text note, which count and
 * changes read back.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/GameObject.h"

namespace physicstest {

using namespace engine;

KESTRO_REGISTER(ContactLog)

void ContactLog::Note(const char* what, const Collision& c) {
    events.push_back(std::string(what) + " " + (c.gameObject ? c.gameObject->name() : "?"));
    last.push_back(c);
    // Runs after both lists have grown, so a reaction finds its own note at the back of them. An
    // empty function must be skipped, as calling it would throw.
    if (react) react(*this, what, c);
}

int ContactLog::count(std::string_view event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event;
    return n;
}

std::string ContactLog::changes() const {
    std::string out;
    for (const std::string& e : events) {
        // rfind with position 0 tests for a prefix, so "stay Crate" is dropped and "begin Crate"
        // kept.
        if (e.rfind("stay ", 0) == 0 || e.rfind("inside ", 0) == 0) continue;
        out += (out.empty() ? "" : ", ") + e;
    }
    return out;
}

void PhysicsScene::AddBody(GameObject* o, std::optional<BodyType> type) {
    if (!type) return;
    o->AddComponent<Body2D>()->setBodyType(*type);
}

GameObject* PhysicsScene::Box(const std::string& name, Vec2 at, Vec2 size, std::optional<BodyType> type,
                              bool trigger) {
    GameObject* o = engine.CreateObject(name, at);
    AddBody(o, type);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->setSize(size);
    box->setTrigger(trigger);
    return o;
}

GameObject* PhysicsScene::Circle(const std::string& name, Vec2 at, float radius, std::optional<BodyType> type,
                                 bool trigger) {
    GameObject* o = engine.CreateObject(name, at);
    AddBody(o, type);
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->setRadius(radius);
    circle->setTrigger(trigger);
    return o;
}

void PhysicsScene::Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(engine.time().fixedDeltaTime);
}

}  // namespace physicstest
