/*
 * Loads small JSON scenes holding sound components, sends them contacts or clicks, and checks the
 * clips recorded by audio together with the errors in the log. The tests share one order: load the
 * scene, run the pending starts, then fire events, so that the components have started before the
 * first event arrives. Failure tests repeat the event or the frames to prove that an error is
 * logged once and not on each attempt.
 */
#include "audio/SoundOnContact.h"
#include "audio/SoundOnPressButton.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "tests/audio/SoundTestSupport.h"

namespace {

using engine::LogLevel;

class SoundTriggersTest : public SoundSceneTest {
  protected:
    // Only gameObject is filled in; it points into the loaded scene, so Load must run first and
    // the contact must not outlive that scene.
    engine::Collision Touch(const std::string& name) {
        engine::Collision c;
        c.gameObject = &Object(name);
        return c;
    }
    // The fields text is pasted directly behind the tag list, so it must be empty or start with a
    // comma, as in , "audioSource": "Speaker". Otherwise the scene is not valid JSON.
    static std::string Pickup(const std::string& type, const std::string& fields,
                              const std::string& name = "Pickup") {
        return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"(", "clipToPlay": "beep",
                   "tagsThatCanActivateTheClip": ["Player", "Mount"])" +
               fields + "}]}";
    }
    // Hero carries one of the tags that Pickup lists. Rock has neither a tag nor components, so it
    // serves both as the contact to ignore and as an object without an emitter.
    static constexpr const char* kOthers = R"({"name": "Hero", "tag": "Player"}, {"name": "Rock"})";
};

TEST_F(SoundTriggersTest, OnlyListedTagsOnTheirOwnEventPlayTheClipOnTheNamedEmitter) {
    Load(
        R"({"objects": [)" +
        Pickup("SoundOnTrigger", R"(, "findAudioSourceWithName": true, "objectWithAudioSource": "Speaker")") +
        ", " + Pickup("SoundOnCollision", R"(, "audioSource": "Speaker")", "Bumper") + ", " +
        Emitter("Speaker") + ", " + kOthers + "]}");
    engine().RunPendingStarts();
    auto& trigger = Get<SoundOnTrigger>("Pickup");
    auto& collision = Get<SoundOnCollision>("Bumper");
    // The unlisted object goes first and the empty list is checked before Hero arrives, so the two
    // beeps below can only come from Hero's contacts, one per component.
    trigger.onTriggerEnter(Touch("Rock"));
    collision.onContactBegin(Touch("Rock"));
    EXPECT_TRUE(audio.plays().empty());
    trigger.onTriggerEnter(Touch("Hero"));
    collision.onContactBegin(Touch("Hero"));
    EXPECT_EQ(Played(), (std::vector<std::string>{"beep", "beep"}));
    EXPECT_EQ(trigger.audioSource.get(), &Get<engine::AudioSource>("Speaker"));
}

TEST_F(SoundTriggersTest, AMissingNamedObjectOrEmitterIsReportedOnceAndNothingPlays) {
    struct Case {
        const char* name;
        const char* objectWithAudioSource;
        const char* message;
    };
    const Case cases[] = {
        {"no such object", "Nowhere", "SoundOnTrigger on \"Pickup\": cannot find the object \"Nowhere\""},
        {"no emitter on it", "Rock", "SoundOnTrigger on \"Pickup\": the object \"Rock\" has no AudioSource"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases and has to be emptied, while the log capture is new
        // in each pass; both counts therefore belong to one case.
        audio.clear();
        engine::LogCapture log;
        Load(R"({"objects": [)" +
             Pickup("SoundOnTrigger",
                    std::string(R"(, "findAudioSourceWithName": true, "objectWithAudioSource": ")") +
                        c.objectWithAudioSource + "\"") +
             ", " + Emitter("Speaker") + ", " + kOthers + "]}");
        engine().RunPendingStarts();
        // Frames and a matching contact follow the failed start, so a component that searched or
        // complained again would push the error count above 1.
        for (int i = 0; i < 3; ++i) Frame(0.02f);
        Get<SoundOnTrigger>("Pickup").onTriggerEnter(Touch("Hero"));
        EXPECT_TRUE(log.contains(LogLevel::Error, c.message));
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(audio.plays().empty());
    }
}

TEST_F(SoundTriggersTest, AClickFindsAnyEmitterOnceAndPlaysItsClip) {
    Load(R"({"objects": [{"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}, {"type": "Image"},
            {"type": "SoundOnPressButton", "findAnyAudioSource": true, "clipToPlay": "click"}]}]}, )" +
         Emitter("Speaker") + "]}");
    engine().RunPendingStarts();
    ASSERT_TRUE(engine::EventSystem::Click(Object("Ok")));
    ASSERT_TRUE(engine::EventSystem::Click(Object("Ok")));
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "click"}));
    // The flag shows that the search succeeded and its result was kept.
    EXPECT_TRUE(Get<SoundOnPressButton>("Ok").wasAsigned);
}

TEST_F(SoundTriggersTest, AClickInASceneWithoutEmittersComplainsOnTheFirstClickOnly) {
    engine::LogCapture log;
    Load(R"({"objects": [{"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}, {"type": "Image"},
            {"type": "SoundOnPressButton", "findAnyAudioSource": true, "clipToPlay": "click"}]}]}]})");
    engine().RunPendingStarts();
    // The results of the clicks don't matter here; three clicks must still leave a single error.
    for (int i = 0; i < 3; ++i) engine::EventSystem::Click(Object("Ok"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "SoundOnPressButton on \"Ok\": there is no sound emitter"));
    EXPECT_TRUE(audio.plays().empty());
}

}  // namespace
