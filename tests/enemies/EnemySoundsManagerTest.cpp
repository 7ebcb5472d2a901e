/*
 * Checks when an enemy's sounds start and stop as its state flags change. Each test gives
 * LoadSounds a table of conditions, which becomes one monster with a child emitter for each sound,
 * and then changes flags between frames of 0.02 s. The outcome is read from the audio backend's
 * record, as plays counted by clip name and stops counted by kind. A flag change has to be
 * followed by Step() before the record can show its effect.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyLifeManager.h"
#include "enemies/EnemyLifeReductor.h"
#include "enemies/EnemySoundsManager.h"
#include "engine/Log.h"
#include "game/ProcessState.h"
#include "tests/audio/SoundTestSupport.h"
#include "tests/enemies/EnemyTestSupport.h"

using Kind = engine::RecordingAudioBackend::Kind;
using enemytest::EnemyState;
using enemytest::json;

namespace {

// Row i of a test's table becomes entry i of the manager's four lists and the child object
// "Emitter<i>".
struct Sound {
    // The two inner lists run in parallel: playWhenIs[k] is the value that the flag numbered
    // enemyStates[k] must have.
    json condition;  // {"enemyStates": [...], "playWhenIs": [...]}
    const char* clip;
    bool loop;
};

class EnemySoundsManagerTest : public SoundSceneTest {
  protected:
    void SetUp() override {
        SoundSceneTest::SetUp();
        ResetProcessState();
    }
    void LoadSounds(const std::vector<Sound>& sounds) {
        // The four lists are filled in step, one entry in each per sound, because the manager
        // pairs them by index.
        json manager = {{"type", "EnemySoundsManager"},
                        {"audioSource", json::array()},
                        {"conditionsOfStates", json::array()},
                        {"audioClip", json::array()},
                        {"playLikeLoop", json::array()}};
        json emitters = json::array();
        for (size_t i = 0; i < sounds.size(); ++i) {
            const std::string emitter = "Emitter" + std::to_string(i);
            manager["audioSource"].push_back(emitter);
            manager["conditionsOfStates"].push_back(sounds[i].condition);
            manager["audioClip"].push_back(sounds[i].clip);
            manager["playLikeLoop"].push_back(sounds[i].loop);
            // With playOnAwake off an emitter stays silent by itself, so a recorded play comes
            // from the manager.
            emitters.push_back(
                {{"name", emitter}, {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}}}});
        }
        // Ten health against one per hit keeps the monster alive through the two hits of the hurt
        // test.
        json monster = {{"name", "Monster"},
                        {"components",
                         {{{"type", "Enemy"}},
                          {{"type", "EnemyLifeManager"}, {"health", 10}, {"timeToDestroyObjWhenDie", 5}},
                          {{"type", "EnemyLifeReductor"}, {"healthToReduce", 1}},
                          manager}},
                        {"children", emitters}};
        Load(enemytest::SceneOf({monster}));
    }
    Enemy& Flags() { return Get<Enemy>("Monster"); }
    void Step() { Frame(0.02f); }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& e : audio.plays()) n += e.clip == clip;
        return n;
    }
};

// With nothing to check, the condition holds from the first frame and never falls, so three frames
// give one play.
TEST_F(EnemySoundsManagerTest, AnEmptyConditionPlaysOnceAtTheFirstFrame) {
    LoadSounds({{{{"enemyStates", json::array()}, {"playWhenIs", json::array()}}, "beep", false}});
    Step();
    Step();
    Step();
    EXPECT_EQ(Plays("beep"), 1);
}

// The hurt flag is never lowered, so the hurt sound plays at the first hit only.
TEST_F(EnemySoundsManagerTest, TheHurtSoundPlaysAtTheFirstHitOnly) {
    LoadSounds({{{{"enemyStates", {2}}, {"playWhenIs", {true}}}, "beep", false}});
    Step();
    auto& reductor = Get<EnemyLifeReductor>("Monster");
    reductor.ReduceFixedLenthLifeToMonster(&Get<EnemyLifeManager>("Monster"), &Flags());
    Step();
    EXPECT_EQ(Plays("beep"), 1);
    reductor.ReduceFixedLenthLifeToMonster(&Get<EnemyLifeManager>("Monster"), &Flags());
    Step();
    Step();
    EXPECT_EQ(Plays("beep"), 1);
}

// Three attacks of five frames each must give 3 plays, not 15: a held flag does not repeat the
// clip.
TEST_F(EnemySoundsManagerTest, AOneShotPlaysOncePerRisingEdge) {
    LoadSounds({{{{"enemyStates", {6}}, {"playWhenIs", {true}}}, "click", false}});
    Step();
    for (int attack = 0; attack < 3; ++attack) {
        Flags().SetStateValue(EnemyState::EnemyAttack, true);
        for (int i = 0; i < 5; ++i) Step();  // the attack flag is up for about 0.1 s
        Flags().SetStateValue(EnemyState::EnemyAttack, false);
        // The manager has to see one frame with the flag down. Without it the next attack would
        // look like the same one going on, and no new edge would be found.
        Step();
    }
    EXPECT_EQ(Plays("click"), 3);
}

// A walk loop needs both flags; it stops in the first frame in which either is false.
TEST_F(EnemySoundsManagerTest, ALoopPlaysWhileItsConditionHolds) {
    LoadSounds({{{{"enemyStates", {1, 0}}, {"playWhenIs", {true, true}}}, "beep", true}});
    Step();
    Flags().SetStateValue(EnemyState::EnemyIsMoving, true);
    Step();
    EXPECT_EQ(Plays("beep"), 0);
    Flags().SetStateValue(EnemyState::EnemyIsGrounded, true);
    Step();
    // An assertion that ends the test, since the next line reads element 0.
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_TRUE(audio.plays()[0].loop);
    Step();
    // A further frame with the condition still true must not stop the loop.
    EXPECT_EQ(audio.count(Kind::Stop), 0);
    Flags().SetStateValue(EnemyState::EnemyIsGrounded, false);
    Step();
    EXPECT_GE(audio.count(Kind::Stop), 1);
    EXPECT_FALSE(Get<engine::AudioSource>("Emitter0").isPlaying());
}

TEST_F(EnemySoundsManagerTest, ShortListsSwitchTheSoundsOffWithOneError) {
    engine::LogCapture log;
    LoadSounds({{{{"enemyStates", json::array()}, {"playWhenIs", json::array()}}, "beep", false}});
    // Leaves this list with 0 entries against 1 in the others. It is cleared before the first
    // Step(), because an empty condition would already play there.
    Get<EnemySoundsManager>("Monster").playLikeLoop.clear();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(Plays("beep"), 0);
    // Five frames ran with the short list, yet the error is logged once.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"playLikeLoop\""));
}

}  // namespace
