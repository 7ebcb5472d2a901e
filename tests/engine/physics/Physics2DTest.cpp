/*
 * Checks the static Physics2D queries against a small scene whose distances can be worked out by
 * hand. The fixture places a ground box, a crate and a trigger coin before each test, and the
 * tests query at once, without running a frame. Ground and coin share one layer while the crate
 * stays on another, which lets the tests tell a mask that filters from one that is ignored.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physicstest;

namespace {

class Physics2DTest : public PhysicsScene {
  protected:
    void SetUp() override {
        groundLayer = engine.project().NameToLayer("Ground");
        // The ground covers x -2 to 2 and y -0.5 to 0.5, the crate x 4.5 to 5.5, the coin y 2.5 to
        // 3.5; the expected values below rest on these edges.
        Box("Ground", {0, 0}, {4, 1})->setLayer(groundLayer);  // top edge at y = 0.5
        Box("Crate", {5, 0}, {1, 1});
        Circle("Coin", {0, 3}, 0.5f, std::nullopt, true)->setLayer(groundLayer);
    }
    int groundLayer = 0;
    uint32_t GroundMask() const { return 1u << groundLayer; }
};

struct Overlap {
    Vec2 center;
    float radius;
    bool groundOnly;
    const char* found;  // "" for none
};

TEST_F(Physics2DTest, OverlapCircleFindsCollidersOnTheMaskedLayersOnly) {
    const Overlap cases[] = {
        {{0, 0.8f}, 0.3f, true, "Ground"},  // touches the top edge with its rim
        {{0, 0.9f}, 0.3f, true, ""},        // 10 cm above
        {{5, 0.8f}, 0.4f, true, ""},        // the crate is on Default
        {{5, 0.8f}, 0.4f, false, "Crate"},   {{0, 3.6f}, 0.2f, true, "Coin"},  // triggers count
        {{-2.3f, 0}, 0.31f, true, "Ground"},                                   // the side
    };
    for (const Overlap& c : cases) {
        Collider2D* hit =
            Physics2D::OverlapCircle(c.center, c.radius, c.groundOnly ? GroundMask() : Physics2D::kAllLayers);
        EXPECT_EQ(hit ? hit->gameObject().name() : "", c.found) << c.center.x << ", " << c.center.y;
    }
}

TEST_F(Physics2DTest, OverlapsAnswerForTheShapeAsAuthoredNotBox2DsSkin) {
    GameObject* floor = engine.CreateObject("Floor");
    floor->setLayer(groundLayer);
    floor->AddComponent<ChainCollider2D>()->setPoints({{10, 0}, {20, 0}});
    struct Case {
        Vec2 center;
        bool touches;
    };
    // A ground checker of radius 0.15: touching at its rim, not 5 mm above (inside the 1 cm skin).
    const Case cases[] = {{{0, 0.5f + 0.149f}, true}, {{0, 0.5f + 0.155f}, false},  // box top
                          {{15, 0.149f}, true},       {{15, 0.155f}, false},        // chain
                          {{-2 - 0.155f, 0}, false},  {{-2 - 0.149f, 0}, true}};    // box side
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.center.x << ", " << c.center.y);
        EXPECT_EQ(Physics2D::OverlapCircle(c.center, 0.15f, GroundMask()) != nullptr, c.touches);
    }
    // Rays too meet the surface itself.
    EXPECT_NEAR(Physics2D::Raycast({1, 3}, {0, -1}, 3, GroundMask()).distance, 2.5f, 1e-4);
    // The chain lies at y = 0, so a ray stopped 1 cm early by the skin would read 2.99 and fail
    // the tolerance.
    EXPECT_NEAR(Physics2D::Raycast({15, 3}, {0, -1}, 5, GroundMask()).distance, 3.f, 1e-4);
}

TEST_F(Physics2DTest, OverlapCircleAllListsEachColliderOnce) {
    Circle("Bead", {0, 1.5f}, 0.3f, BodyType::Kinematic);
    std::vector<Collider2D*> found;
    // The circle spans y 0 to 3 and meets ground, bead and coin, while the crate is out of reach.
    // The bead was left off the ground layer, so the mask brings the count down to 2.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 1.5f}, 1.5f, found), 3);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 1.5f}, 1.5f, GroundMask()).size(), 2u);
}

TEST_F(Physics2DTest, QueriesSeeAMoveMadeInTheSameFrame) {
    GameObject* crate = engine.FindObjectByName("Crate");
    crate->transform().setPosition({20, 0});
    // No step lies between the move and these queries, so they must take up the new position
    // themselves and find nothing at the old one.
    EXPECT_EQ(Physics2D::OverlapCircle({20, 0}, 0.1f), ColliderOf(crate));
    EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.1f), nullptr);
}

TEST_F(Physics2DTest, RaycastHitsTheNearestColliderOnTheMask) {
    // The coin's top is at 3.5, so the ray meets it after 1.5, before the ground; triggers stop
    // rays too.
    RaycastHit2D down = Physics2D::Raycast({0, 5}, {0, -1}, 10, GroundMask());
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider->gameObject().name(), "Coin");
    EXPECT_NEAR(down.distance, 1.5f, 1e-3);
    EXPECT_NEAR(down.normal.y, 1, 1e-3);

    // The ground's left side at x = -2 lies 8 units along a line of 20, hence the fraction 8 / 20
    // = 0.4.
    RaycastHit2D side = Physics2D::Linecast({-10, 0}, {10, 0});
    ASSERT_TRUE(side);
    EXPECT_EQ(side.collider->gameObject().name(), "Ground");
    EXPECT_NEAR(side.point.x, -2, 1e-3);
    EXPECT_NEAR(side.fraction, 0.4f, 1e-3);

    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 1}, 10));
    EXPECT_FALSE(Physics2D::Raycast({-10, 0}, {1, 0}, 5)) << "too short";
}

TEST_F(Physics2DTest, ARayThatStartsInsideAColliderHitsItAtOnce) {
    RaycastHit2D hit = Physics2D::Raycast({5, 0}, {1, 0}, 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Crate");
    EXPECT_EQ(hit.distance, 0);
}

}  // namespace
