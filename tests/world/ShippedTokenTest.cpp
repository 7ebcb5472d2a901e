// The shipped one-time token: taken by the player, it is remembered and stays gone when the
// showcase is played again.
#include <string>

#include "engine/Engine.h"
#include "saved/ObjectsInGame.h"
#include "tests/support/ShippedContentTest.h"
#include "world/DestroyIfWasObtainedBefore.h"

namespace {
class ShippedTokenTest : public ShippedContentTest {};

TEST_F(ShippedTokenTest, ATakenTokenIsRememberedAndGoneNextTime) {
    Start("MechanismsShowcase");
    Frame();
    const std::string code = Get<DestroyIfWasObtainedBefore>("Token").objectCode();
    const engine::Vec3 at = Object("Token").transform().position();
    Object("Player").transform().setPosition(at);
    Run(0.3f);
    EXPECT_EQ(FindObject("Token"), nullptr);
    EXPECT_TRUE(KestroSavedData::ObjectsInGame::IsThisObjectObtainedBefore(code));
    Start("MechanismsShowcase");
    Frame();
    EXPECT_EQ(FindObject("Token"), nullptr);
}
}  // namespace
