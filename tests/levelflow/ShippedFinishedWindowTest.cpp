#include "engine/ui/Text.h"
#include "levelflow/GameOverManager.h"
#include "tests/support/ShippedContentTest.h"

namespace {

class ShippedFinishedWindowTest : public ShippedContentTest {};

// A level's time is not kept as a best, so its best reads as nothing rather than a false 0.0 s;
// the coins keep theirs.
TEST_F(ShippedFinishedWindowTest, OnlyScoresThatKeepABestShowOne) {
    Start("World1-Level1");
    Run(0.5f);
    engine_->FindObjectOfType<GameOverManager>()->FinishTheGame("win", true);
    Run(1.5f);
    ASSERT_TRUE(Shown("LevelFinishedWindow"));
    EXPECT_EQ(Object("FinishedTimeBest").GetComponent<engine::Text>()->text, "-");
    EXPECT_EQ(Object("FinishedCoinsBest").GetComponent<engine::Text>()->text, "0");
    EXPECT_EQ(Object("FinishedGemsBest").GetComponent<engine::Text>()->text, "0");
}

}  // namespace
