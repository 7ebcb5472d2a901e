#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/TempContent.h"

namespace physicstest {

/// Notes every contact and trigger hook as "begin Other", "stay Other", "end Other",
/// "enter Other", "inside Other" and "exit Other"; `react` runs after each note.
class ContactLog : public engine::Component {
    KESTRO_COMPONENT(ContactLog)
  public:
    std::vector<std::string> events;
    std::vector<engine::Collision> last;  // the Collision of each note, pointers not kept valid
    std::function<void(ContactLog&, std::string_view what, const engine::Collision&)> react;

    void onContactBegin(const engine::Collision& c) override { Note("begin", c); }
    void onContactStay(const engine::Collision& c) override { Note("stay", c); }
    void onContactEnd(const engine::Collision& c) override { Note("end", c); }
    void onTriggerEnter(const engine::Collision& c) override { Note("enter", c); }
    void onTriggerStay(const engine::Collision& c) override { Note("inside", c); }
    void onTriggerExit(const engine::Collision& c) override { Note("exit", c); }

    int count(std::string_view event) const;
    /// The notes without the stays, joined by ", ".
    std::string changes() const;
    void clear() { events.clear(), last.clear(); }

  private:
    void Note(const char* what, const engine::Collision& c);
};

/// A small headless scene: a temp content folder, an engine, helpers to place bodies.
class PhysicsScene : public ::testing::Test {
  protected:
    using BodyType = engine::Body2D::BodyType;

    /// A box collider on a new object, with a body when `type` is given.
    engine::GameObject* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                            std::optional<BodyType> type = std::nullopt, bool trigger = false);
    engine::GameObject* Circle(const std::string& name, engine::Vec2 at, float radius,
                               std::optional<BodyType> type = std::nullopt, bool trigger = false);
    ContactLog* Listen(engine::GameObject* o) { return o->AddComponent<ContactLog>(); }
    /// Frames of one physics step each.
    void Steps(int n);
    void NoGravity() { engine.physics().setGravity({0, 0}); }
    static engine::Body2D* BodyOf(engine::GameObject* o) { return o->GetComponent<engine::Body2D>(); }
    static engine::Collider2D* ColliderOf(engine::GameObject* o) {
        return o->GetComponent<engine::Collider2D>();
    }

    testsupport::TempContent content;
    engine::Engine engine;

  private:
    void AddBody(engine::GameObject* o, std::optional<BodyType> type);
};

}  // namespace physicstest
