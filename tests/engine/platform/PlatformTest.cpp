#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"

using namespace engine;

namespace {

class RecordingPlatform : public PlatformBackend {
  public:
    bool OpenURL(const std::string& url) override {
        opened.push_back(url);
        return answer;
    }
    std::vector<std::string> opened;
    bool answer = true;
};

/// A store that counts its commits.
class CountingStore : public KeyValueStore {
  public:
    // The count lives with the caller because the store itself is handed over to InstallStore; the
    // int must outlive any commit made on this store.
    explicit CountingStore(int* commits) : commits_(commits) {}
    std::optional<int> GetInt(std::string_view k) const override { return inner_->GetInt(k); }
    std::optional<float> GetFloat(std::string_view k) const override { return inner_->GetFloat(k); }
    std::optional<std::string_view> GetString(std::string_view k) const override {
        return inner_->GetString(k);
    }
    std::optional<bool> GetBool(std::string_view k) const override { return inner_->GetBool(k); }
    bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
    void SetInt(std::string_view k, int v) override { inner_->SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { inner_->SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { inner_->SetString(k, v); }
    void SetBool(std::string_view k, bool v) override { inner_->SetBool(k, v); }
    void DeleteKey(std::string_view k) override { inner_->DeleteKey(k); }
    void PrepareKey(std::string_view k) override { inner_->PrepareKey(k); }
    // Counts the call and reports success without passing it on to the inner store.
    bool Commit() override { return ++*commits_, true; }
    bool HasUncommittedWrites() const override { return false; }

  private:
    int* commits_;
    std::unique_ptr<KeyValueStore> inner_ = MakeMemoryStore();
};

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override { Platform::ClearOpenedURLs(); }
    void TearDown() override {
        // The backend is a local of the test body and has already been destroyed here, so Platform
        // must let go of the pointer before the next test.
        Platform::SetBackend(nullptr);
        Platform::ClearOpenedURLs();
        Platform::ClearQuitRequest();
        Platform::SetIdentifier(RuntimePlatform::Desktop);
        InstallStore(MakeMemoryStore());
    }
};

TEST_F(PlatformTest, WebAndStoreAddressesReachTheDeviceOthersAreRefused) {
    RecordingPlatform device;
    Platform::SetBackend(&device);
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/kestro", true},
        {"http://example.org", true},
        {"market://details?id=org.kestro", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/\n; rm -rf ~", false},
        {"https://", false},
        {"", false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Platform::OpenURL(c.url), c.opens);
    }
    EXPECT_EQ(device.opened, (std::vector<std::string>{"https://example.org/kestro", "http://example.org",
                                                       "market://details?id=org.kestro"}));
    // Platform's own list holds just what was passed to the backend, so refused addresses must
    // appear in neither.
    EXPECT_EQ(Platform::openedURLs(), device.opened);
    EXPECT_EQ(log.count(LogLevel::Error), 5);
}

TEST_F(PlatformTest, AnAddressTheDeviceCannotOpenIsReported) {
    RecordingPlatform device;
    // The address itself is acceptable, so the failure can come from the backend's answer alone.
    device.answer = false;
    Platform::SetBackend(&device);
    LogCapture log;
    EXPECT_FALSE(Platform::OpenURL("https://example.org"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "could not open"));
}

TEST_F(PlatformTest, QuitRaisesTheFlagTheFrontEndReads) {
    EXPECT_FALSE(Platform::quitRequested());
    Platform::Quit();
    EXPECT_TRUE(Platform::quitRequested());
}

TEST_F(PlatformTest, IdentifierIsDesktopUnlessTheFrontEndSaysOtherwise) {
    EXPECT_EQ(Platform::Identifier(), RuntimePlatform::Desktop);
    Platform::SetIdentifier(RuntimePlatform::Phone);
    EXPECT_EQ(Platform::Identifier(), RuntimePlatform::Phone);
}

TEST_F(PlatformTest, SuspendAndCloseCommitTheSavedProgress) {
    int commits = 0;
    InstallStore(std::make_unique<CountingStore>(&commits));
    // The counting store says it has no uncommitted writes, yet a commit is expected, so suspend
    // and close must not skip it on that answer.
    Platform::NotifySuspend();
    EXPECT_EQ(commits, 1);
    Platform::NotifyClose();
    EXPECT_EQ(commits, 2);
}

}  // namespace
