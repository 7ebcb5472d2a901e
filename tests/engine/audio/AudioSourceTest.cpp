/*
 * Drives audio sources against a recording backend and checks the events that reach it: plays,
 * stops, pauses, resumes and the master volume. MakeSource builds a silent emitter, a test then
 * calls it directly, and Step advances the engine so that sounds can run out. Timing rests on the
 * length of 1 second that the fixture gives the beep in the backend, with steps of 0.02 seconds.
 * The last tests look at clip lengths, lookup errors and a source loaded from a scene.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using Kind = RecordingAudioBackend::Kind;

namespace {

class AudioSourceTest : public DrawingContentTest {
  protected:
    void SetUp() override {
        // The backend goes in before the base fixture sets up and is taken out after it tears
        // down, so it is there for all the engine's work in a test.
        InstallAudioBackend(&audio);
        DrawingContentTest::SetUp();
        beep = AudioClip::Find("beep");
        click = AudioClip::Find("click");
        // Differs on purpose from the 0.5 seconds in the file header, which
        // ClipLengthsComeFromTheFileHeaders checks; the play time follows the backend's figure.
        audio.SetClipLength("beep", 1.0f);
    }
    void TearDown() override {
        DrawingContentTest::TearDown();
        InstallAudioBackend(nullptr);
        // The listener volume is static and would carry over into the next test.
        AudioListener::setVolume(1);
    }
    /// An emitter that does not start by itself, with the beep as its clip.
    AudioSource* MakeSource(const std::string& name = "Speaker") {
        GameObject* o = engine().CreateObject(name);
        // Adding the component to an active object would enable it at once, before playOnAwake
        // could be turned off.
        o->SetActive(false);
        AudioSource* s = o->AddComponent<AudioSource>();
        s->clip = beep;
        s->playOnAwake = false;
        o->SetActive(true);
        return s;
    }
    RecordingAudioBackend audio;
    AudioClip beep, click;
};

TEST_F(AudioSourceTest, PlayStartsTheClipWithItsVolumeAndLoop) {
    AudioSource* s = MakeSource();
    s->setVolume(0.25f);
    s->setLoop(true);
    s->Play();
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].clip, "beep");
    EXPECT_FLOAT_EQ(audio.plays()[0].volume, 0.25f);
    EXPECT_TRUE(audio.plays()[0].loop);
    EXPECT_TRUE(s->isPlaying());
    s->Play();
    EXPECT_EQ(audio.count(Kind::Stop), 1) << "playing again restarts the clip";
}

TEST_F(AudioSourceTest, ASoundStopsPlayingAfterItsLengthUnlessItLoops) {
    AudioSource* once = MakeSource("Once");
    AudioSource* looped = MakeSource("Looped");
    looped->setLoop(true);
    once->Play();
    looped->Play();
    // 45 steps make 0.9 seconds, just short of the beep's length; the 10 below bring it to 1.1.
    Step(45, 0.02f);
    EXPECT_TRUE(once->isPlaying());
    Step(10, 0.02f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
}

TEST_F(AudioSourceTest, SoundsKeepTheirRealTimeLengthWhileTheGameIsPaused) {
    AudioSource* s = MakeSource();
    s->Play();
    engine().time().timeScale = 0;
    // 1.2 seconds of frames pass with game time standing still, so the end of a sound must be
    // measured in unscaled time.
    Step(60, 0.02f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopEndsThemAll) {
    AudioSource* s = MakeSource();
    s->setVolume(0.5f);
    s->setLoop(true);
    s->Play();
    // The one-shot's own volume is multiplied by the source's, 0.5 times 0.5 giving 0.25, and it
    // ignores the source's loop flag. It neither stops nor replaces the clip, so Stop later has
    // two sounds to end.
    s->PlayOneShot(click, 0.5f);
    ASSERT_EQ(audio.plays().size(), 2u);
    EXPECT_EQ(audio.plays()[1].clip, "click");
    EXPECT_FLOAT_EQ(audio.plays()[1].volume, 0.25f);
    EXPECT_FALSE(audio.plays()[1].loop);
    EXPECT_EQ(audio.count(Kind::Stop), 0);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_EQ(audio.count(Kind::Stop), 2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, UnPauseResumesOnlyWhatPauseHeld) {
    AudioSource* s = MakeSource();
    s->UnPause();
    EXPECT_TRUE(audio.events().empty()) << "nothing was paused, nothing starts";
    s->Play();
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Two seconds held, twice the length of the beep. If they counted, the sound would be over
    // before UnPause.
    Step(100, 0.02f);  // paused time does not count against the length
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(audio.count(Kind::Pause), 1);
    EXPECT_EQ(audio.count(Kind::Resume), 1);
    s->UnPause();
    EXPECT_EQ(audio.count(Kind::Resume), 1);
    // 1.1 seconds after resuming, the sound has run out, so the Pause below finds nothing to hold.
    Step(55, 0.02f);
    EXPECT_FALSE(s->isPlaying());
    s->Pause();
    EXPECT_EQ(audio.count(Kind::Pause), 1) << "a finished sound is not paused";
}

TEST_F(AudioSourceTest, ADisabledEmitterIsSilentAndPlaysNothing) {
    AudioSource* s = MakeSource();
    s->setLoop(true);
    s->Play();
    s->setEnabled(false);
    EXPECT_EQ(audio.count(Kind::Stop), 1);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->PlayOneShot(click);
    EXPECT_EQ(audio.count(Kind::Play), 1);
    // The object is made inactive first, so enabling the component again still leaves it unable to
    // play.
    s->gameObject().SetActive(false);
    s->setEnabled(true);
    s->Play();
    EXPECT_EQ(audio.count(Kind::Play), 1) << "an inactive object does not play either";
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtEveryEnabling) {
    GameObject* o = engine().CreateObject("Music");
    o->SetActive(false);
    // playOnAwake is left at its default here, and the play counted below shows that the default
    // is on.
    AudioSource* s = o->AddComponent<AudioSource>();
    s->clip = beep;
    o->SetActive(true);
    EXPECT_EQ(audio.count(Kind::Play), 1);
    s->setEnabled(false);
    s->setEnabled(true);
    EXPECT_EQ(audio.count(Kind::Play), 2);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndListenerVolumeReachTheDevice) {
    AudioSource* s = MakeSource();
    s->setLoop(true);
    s->Play();
    s->setVolume(2);
    EXPECT_FLOAT_EQ(s->volume(), 1) << "volumes are clamped to 0..1";
    s->setMute(true);
    // Muting reaches the device as volume 0 on the sound, whereas the listener volume below goes
    // out as a separate master event.
    EXPECT_FLOAT_EQ(audio.events().back().volume, 0);
    AudioListener::setVolume(0.3f);
    EXPECT_EQ(audio.events().back().kind, Kind::Master);
    EXPECT_FLOAT_EQ(audio.events().back().volume, 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
}

TEST_F(AudioSourceTest, ClipLengthsComeFromTheFileHeaders) {
    EXPECT_FLOAT_EQ(AudioClips::Get(beep.id).length, 0.5f);
    EXPECT_NEAR(AudioClips::Get(click.id).length, 0.25f, 1e-3);
    AudioClip music = AudioClip::Find("music");
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(AudioClips::Get(music.id).length, 2.0f);
}

TEST_F(AudioSourceTest, SceneFieldsNameClipsAndAMissingOneIsReported) {
    std::string error;
    EXPECT_FALSE(AudioClip::Find("silence", &error));
    EXPECT_NE(error.find("no sound file sounds/silence.wav or .ogg"), std::string::npos);
    // A name that climbs out of the sounds folder is refused, although beep itself exists.
    EXPECT_FALSE(AudioClip::Find("../beep", &error));
    // Field values from the scene must be in place before the source is enabled, since it plays on
    // awake with the clip and loop flag given there.
    ASSERT_TRUE(engine().LoadSceneNow("Drawing"));
    AudioSource* speaker = engine().FindObjectOfType<AudioSource>();
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->clip.name, "beep");
    EXPECT_FLOAT_EQ(speaker->volume(), 0.5f);
    ASSERT_EQ(audio.plays().size(), 1u) << "played on awake";
    EXPECT_TRUE(audio.plays()[0].loop);
}

}  // namespace
