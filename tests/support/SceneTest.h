#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "game/ProcessState.h"

namespace testsupport {

/// Thrown by a lookup that already failed the test, so that the test stops there instead of
/// using an object that is not there; the test framework reports it and goes on.
class MissingInScene : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A fresh device for every test (an empty memory store, every process-wide value as at
/// program start) and one engine that plays the test's scene headlessly. Lookups fail the
/// test when the object or component is missing.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FreshDevice();
        engine::EventSystem::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        engine_.reset();
        FreshDevice();
    }
    /// An empty store and the process-wide values of a new run.
    static void FreshDevice() {
        engine::InstallStore(engine::MakeMemoryStore());
        ResetProcessState();
    }

    /// A new engine (the previous one ends first) in which `scene` is loaded now.
    bool StartEngine(const std::string& scene) {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        return engine_->LoadSceneNow(scene);
    }
    engine::Engine& engine() const {
        if (!engine_) Missing("no engine is running");
        return *engine_;
    }

    /// The object of that name, inactive ones included; null when there is none.
    engine::GameObject* FindObject(const std::string& name) const {
        return engine_ ? engine_->FindObjectByName(name, true) : nullptr;
    }
    /// The object of that name; fails the test and stops it when there is none.
    engine::GameObject& Object(const std::string& name) const {
        engine::GameObject* o = FindObject(name);
        if (!o) Missing("no object " + name);
        return *o;
    }
    /// The component T of the object of that name; fails the test and stops it when missing.
    template <typename T>
    T& Get(const std::string& objectName) const {
        T* c = Object(objectName).GetComponent<T>();
        if (!c) Missing(objectName + " has no " + T::kTypeName);
        return *c;
    }

    [[noreturn]] static void Missing(const std::string& what) {
        ADD_FAILURE() << what;
        throw MissingInScene(what);
    }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
