/*
 * Drives the player sounds manager frame by frame and counts what reaches the recording backend.
 * LoadSounds turns a list of Sound entries into the manager's parallel JSON lists, with one
 * emitter object per entry; the tests then set player states, keys or the weapon in use and step
 * frames. States changed between two frames are seen by the next one, so the order of Set and
 * Frame calls is part of what is tested.
 */
#include "audio/PlayerSoundsManager.h"

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "saved/WeaponInventory.h"
#include "tests/audio/SoundTestSupport.h"

using engine::Input;
using Kind = engine::RecordingAudioBackend::Kind;
using State = KestroEnumerations::PlayerStatesEnum;
using playertest::kJump;

namespace {

/// One sound entry of the manager: its conditions as JSON, its control (-1: none), loop.
struct Sound {
    std::string conditions;  // {"playerStates": [...], "playWhenIs": [...]}
    int control = -1;
    bool loop = false;
};

class PlayerSoundsManagerTest : public SoundSceneTest {
  protected:
    // Entry i of every list belongs to the object "Emitter" plus i, so the first sound plays on
    // Emitter0. All lists grow in the same loop, which keeps them equally long as the manager
    // requires.
    void LoadSounds(const std::vector<Sound>& sounds) {
        std::string sources, conditions, use, controls, clips, loops, emitters;
        for (size_t i = 0; i < sounds.size(); ++i) {
            const std::string sep = i ? ", " : "";
            const std::string emitter = "Emitter" + std::to_string(i);
            sources += sep + "\"" + emitter + "\"";
            conditions += sep + sounds[i].conditions;
            use += sep + (sounds[i].control >= 0 ? "true" : "false");
            // A sound without a control still needs an entry here to keep the lists aligned; 0
            // fills the place while useInputControl is false.
            controls += sep + std::to_string(sounds[i].control < 0 ? 0 : sounds[i].control);
            clips += sep + "\"beep\"";
            loops += sep + (sounds[i].loop ? "true" : "false");
            // The comma comes first because the emitters follow the PlayerSounds object in the
            // scene's list.
            emitters += ", " + Emitter(emitter);
        }
        Load(R"({"objects": [
            {"name": "Events", "components": [{"type": "EventSystem"}]},
            {"name": "Controls", "components": [{"type": "InputControls"}]},
            {"name": "PlayerSounds", "components": [{"type": "PlayerSoundsManager",
              "audioSource": [)" +
             sources + R"(], "conditionsOfStates": [)" + conditions + R"(],
              "useInputControl": [)" +
             use + R"(], "inputControl": [)" + controls + R"(],
              "audioClip": [)" +
             clips + R"(], "playLikeLoop": [)" + loops + R"(]}]})" + emitters + "]}");
        // Lets the manager start before the test sets its first state or steps a frame.
        engine().RunPendingStarts();
    }
    static void Set(State s, bool v) { PlayerStates::SetPlayerStateValue(s, v); }
    void Frame() { SoundSceneTest::Frame(0.02f); }
    int Plays() const { return static_cast<int>(audio.plays().size()); }
};

const std::string kGrounded = R"({"playerStates": [6], "playWhenIs": [true]})";
// The numbers are states: the tests drive 6 as PlayerIsGrounded and 7 as PlayerIsMovingInXAxis.
// playWhenIs pairs with playerStates by position, and both must match.
const std::string kRunning = R"({"playerStates": [7, 6], "playWhenIs": [true, true]})";
const std::string kAttack = R"({"playerStates": [26], "playWhenIs": [false]})";

TEST_F(PlayerSoundsManagerTest, AControlSoundPlaysOnThePressOnlyWhileItsStatesHold) {
    LoadSounds({{kGrounded, kJump}});
    Set(State::PlayerIsGrounded, false);
    Input::KeyDown(Input::KeyCode("space"));
    Frame();
    EXPECT_EQ(Plays(), 0) << "pressed in the air";
    // The release needs a frame of its own, so that the next KeyDown counts as a new press and not
    // as the old one still held.
    Input::KeyUp(Input::KeyCode("space"));
    Frame();
    Set(State::PlayerIsGrounded, true);
    Frame();
    EXPECT_EQ(Plays(), 0) << "grounded without a press";
    Input::KeyDown(Input::KeyCode("space"));
    Frame();
    EXPECT_EQ(Plays(), 1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Plays(), 1) << "holding the control does not repeat it";
    EXPECT_FALSE(audio.plays()[0].loop);
}

TEST_F(PlayerSoundsManagerTest, ASoundStartsOnceWhenItsStatesBecomeTrueAndAgainOnlyAfterAFalseFrame) {
    LoadSounds({{kGrounded}, {R"({"playerStates": [], "playWhenIs": []})"}});
    Set(State::PlayerIsGrounded, true);
    for (int i = 0; i < 5; ++i) Frame();
    // The first frame starts both sounds and the other four add nothing. Later only the grounded
    // one goes through a false frame, so the total rises from 2 to 3 and not to 4.
    EXPECT_EQ(Plays(), 2) << "each once; a sound without conditions is due from the start";
    Set(State::PlayerIsGrounded, false);
    Frame();
    Set(State::PlayerIsGrounded, true);
    Frame();
    EXPECT_EQ(Plays(), 3);
}

TEST_F(PlayerSoundsManagerTest, ALoopedRunningSoundStopsInTheFrameEitherStateTurnsFalse) {
    for (State falls : {State::PlayerIsMovingInXAxis, State::PlayerIsGrounded}) {
        SCOPED_TRACE(static_cast<int>(falls));
        // Player states outlive a scene load, so the state left true by the first pass would
        // otherwise carry over into the second.
        PlayerStates::ResetForTests();
        LoadSounds({{kRunning, -1, true}});
        Set(State::PlayerIsMovingInXAxis, true);
        Set(State::PlayerIsGrounded, true);
        // Drops what the first pass recorded; the counts of one play and one stop are per pass.
        audio.clear();
        Frame();
        ASSERT_EQ(Plays(), 1);
        EXPECT_TRUE(audio.plays()[0].loop);
        auto& emitter = Get<engine::AudioSource>("Emitter0");
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_TRUE(emitter.isPlaying());
        EXPECT_EQ(Plays(), 1);
        Set(falls, false);
        Frame();
        EXPECT_FALSE(emitter.isPlaying());
        EXPECT_EQ(audio.count(Kind::Stop), 1);
    }
}

TEST_F(PlayerSoundsManagerTest, AnAttackSoundNeedsAWeaponInUseAndItsCategoryAttacking) {
    using KestroSavedData::WeaponInventory::Weapons;
    LoadSounds({{kAttack}});
    Weapons::SetWeaponThatIsUsing(-1);
    // The conditions are met one at a time: first the right category without a weapon, then the
    // weapon with the wrong category, and finally both together.
    PlayerStates::SetAttackCategoryStateValue(1, true);
    Frame();
    EXPECT_EQ(Plays(), 0) << "no weapon in hand";
    Weapons::SetWeaponThatIsUsing(1);  // a gun: category 1 of the fixture catalogue
    PlayerStates::SetAttackCategoryStateValue(1, false);
    PlayerStates::SetAttackCategoryStateValue(0, true);
    Frame();
    EXPECT_EQ(Plays(), 0) << "another category attacks; playWhenIs false does not count";
    PlayerStates::SetAttackCategoryStateValue(1, true);
    Frame();
    EXPECT_EQ(Plays(), 1);
}

TEST_F(PlayerSoundsManagerTest, ASavedWeaponTheCatalogueDoesNotHoldIsAnEmptyHand) {
    using KestroSavedData::WeaponInventory::Weapons;
    LoadSounds({{kAttack}});
    // Captures from after the load, so just the frames with the unknown weapon are judged. 99 must
    // act like the -1 of an empty hand, without an error.
    engine::LogCapture log;
    Weapons::SetWeaponThatIsUsing(99);
    PlayerStates::SetAttackCategoryStateValue(1, true);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Plays(), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// The clip list sets the expected length: two clips against one audio source. The error must name
// the list and both counts, and no sound may play, not even the first, whose entries are complete.
TEST_F(PlayerSoundsManagerTest, AShortParallelListIsNamedAndTheSoundsStayOff) {
    engine::LogCapture log;
    Load(R"({"objects": [
        {"name": "PlayerSounds", "components": [{"type": "PlayerSoundsManager",
          "audioSource": ["Emitter0"], "conditionsOfStates": [{"playerStates": [], "playWhenIs": []}],
          "useInputControl": [false], "inputControl": [0], "audioClip": ["beep", "beep"],
          "playLikeLoop": [false, false]}]}, )" +
         Emitter("Emitter0") + "]}");
    engine().RunPendingStarts();
    Frame();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"audioSource\" has 1 entries for 2 clips"));
    EXPECT_EQ(Plays(), 0);
}

}  // namespace
