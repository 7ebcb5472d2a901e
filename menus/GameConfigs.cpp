/*
 * Applies saved on/off options to objects and components of the scene. SetUp resolves the targets
 * by name and brings the toggles in line with the store, then attaches the listeners and applies
 * everything through ToggleChangedValue, which also runs on later toggle changes. Where a category
 * has a toggle, the toggle decides and the store follows it; without one, the stored value
 * decides. The pass runs at the start and again on a change to a scene other than originalScene,
 * so references and wiring are renewed instead of being expected to survive a scene change.
 */
#include "menus/GameConfigs.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "saved/ProgressStore.h"

KESTRO_REGISTER(GameConfigs)

void ObjectData::Describe(engine::Fields<ObjectData>& f) {
    f(KESTRO_FIELD(ObjectData, type))(KESTRO_FIELD(ObjectData, name))(KESTRO_FIELD(ObjectData, objectFound))(
        KESTRO_FIELD(ObjectData, componentFound))(KESTRO_FIELD(ObjectData, scriptFound))(
        KESTRO_FIELD(ObjectData, gameObjectWithTheComponent))(KESTRO_FIELD(ObjectData, action1OnEnable))(
        KESTRO_FIELD(ObjectData, action1OnDisable))(KESTRO_FIELD(ObjectData, action2OnEnable))(
        KESTRO_FIELD(ObjectData, action2OnDisable));
}

void GameConfigCategory::Describe(engine::Fields<GameConfigCategory>& f) {
    f(KESTRO_FIELD(GameConfigCategory, categoryName))(
        KESTRO_FIELD(GameConfigCategory, defaultValueOfThisCategory))(
        KESTRO_FIELD(GameConfigCategory, objects))(KESTRO_FIELD(GameConfigCategory, toggle));
}

void GameConfigs::Describe(engine::Fields<GameConfigs>& f) {
    f(KESTRO_FIELD(GameConfigs, configCategories))(KESTRO_FIELD(GameConfigs, originalScene));
}

void GameConfigs::onCreate() { KeptOptionObject::StartKeeping(*this, sceneChanges_); }

void GameConfigs::onStart() { SetUp(); }

void GameConfigs::onDestroy() {
    sceneChanges_.Unsubscribe();
    // A toggle may outlive this component, so listeners are taken off the ones still alive; a
    // toggle that is gone gives null and is passed over.
    for (ToggleWiring& w : wiredToggles_)
        if (engine::Toggle* t = w.toggle.get()) t->onValueChanged.RemoveListener(w.listener);
}

void GameConfigs::SceneChanged(const std::string&, const std::string& newScene) {
    // Arriving in the scene it was created in triggers nothing here; the set-up there is the one
    // made by onStart.
    if (newScene != originalScene) SetUp();
}

void GameConfigs::SetUp() {
    // Resizing keeps the existing entries, so WireToggle can still see by category index what an
    // earlier set-up wired.
    wiredToggles_.resize(configCategories.size());
    for (GameConfigCategory& category : configCategories) {
        for (ObjectData& target : category.objects) Resolve(target);
        SetToggle(category);
    }
    // Wiring waits until the toggles are set. On a first set-up, a change event raised by setIsOn
    // would otherwise run ToggleChangedValue too early and save later toggles before their stored
    // values had been read.
    for (size_t i = 0; i < configCategories.size(); ++i) WireToggle(i);
    ToggleChangedValue();
}

void GameConfigs::Resolve(ObjectData& target) const {
    // Cleared first, so a name that is not found in this scene leaves the target without effect
    // instead of pointing at a find from the previous one.
    target.objectFound.reset();
    target.componentFound.reset();
    target.scriptFound.reset();
    engine::Engine& engine = gameObject().engine();
    if (target.type == ObjectData::Type::SceneObject) {
        // Inactive objects count: a setting may be the one thing that shows them.
        if (engine::GameObject* o = engine.FindObjectByName(target.name, true)) target.objectFound = o->ref();
        return;
    }
    // Targets are named by their registered type only; nothing is ever looked up as code.
    const engine::ComponentType* type = engine::ComponentRegistry::Get().Find(target.name);
    if (!type) {
        engine::Log::Error("GameConfigs on \"" + gameObject().name() + "\": \"" + target.name +
                           "\" is not a component type, so the setting cannot act on it");
        return;
    }
    // A holder or component absent from this scene is passed over quietly, since the same settings
    // serve several scenes; only an unknown type name is reported.
    engine::GameObject* holder = engine.FindObjectByName(target.gameObjectWithTheComponent, true);
    engine::Component* found = holder ? holder->GetComponentByName(type->name) : nullptr;
    if (!found) return;
    // Every Kestro component can be switched on and off, so a script target keeps any of them.
    if (target.type == ObjectData::Type::Component)
        target.componentFound = found->ref();
    else
        target.scriptFound = found->ref();
}

// The default counts only while the key is missing, and it is stored at once. With Disabled and no
// key, 0 is saved and the toggle goes off; with a stored 1 the toggle goes on, whatever the
// default says.
void GameConfigs::SetToggle(GameConfigCategory& category) {
    const std::string key = category.ToggleKey();
    engine::Toggle* toggle = category.toggle.get();
    if (!ProgressStore::HasKey(key)) {
        const bool on = category.defaultValueOfThisCategory == GameConfigCategory::DefaultValue::Enabled;
        ProgressStore::SetInt(key, on ? 1 : 0);
        if (toggle) toggle->setIsOn(on);
    } else if (toggle) {
        toggle->setIsOn(ProgressStore::GetInt(key) == 1);
    }
}

void GameConfigs::WireToggle(size_t index) {
    engine::Toggle* toggle = configCategories[index].toggle.get();
    ToggleWiring& wiring = wiredToggles_[index];
    if (!toggle || wiring.toggle.get() == toggle) return;  // one listener per toggle, however many set-ups
    // The slot is about to get another toggle. The old one, if still alive, must be released
    // first, because its listener id is overwritten below.
    if (engine::Toggle* previous = wiring.toggle.get())
        previous->onValueChanged.RemoveListener(wiring.listener);
    wiring.toggle = configCategories[index].toggle;
    // The callback holds a reference instead of a bare pointer, so a toggle that fires after this
    // component is gone does nothing.
    wiring.listener = toggle->onValueChanged.AddListener([self = ref<GameConfigs>()](bool) {
        if (GameConfigs* c = self.get()) c->ToggleChangedValue();
    });
}

// The listener does not say which toggle moved, so one change applies and saves all categories
// again.
void GameConfigs::ToggleChangedValue() {
    for (GameConfigCategory& category : configCategories) {
        const std::string key = category.ToggleKey();
        if (const engine::Toggle* toggle = category.toggle.get()) {
            RefreshObjectsStates(toggle->isOn(), category);
            ProgressStore::SetInt(key, toggle->isOn() ? 1 : 0);
        } else {
            RefreshObjectsStates(ProgressStore::GetInt(key) == 1, category);
        }
    }
}

// The value picks the "on enable" or "on disable" actions, and the target's type picks which
// action counts: action1 for scene objects and scripts, action2 for components. A script with
// Enable for on and Disable for off follows its toggle, while a component can only be destroyed or
// left alone. NONE changes nothing.
void GameConfigs::RefreshObjectsStates(bool toggleValue, GameConfigCategory& category) {
    using Actions1 = ObjectData::Actions1;
    engine::Engine& engine = gameObject().engine();
    for (ObjectData& target : category.objects) {
        const Actions1 action1 = toggleValue ? target.action1OnEnable : target.action1OnDisable;
        const ObjectData::Actions2 action2 = toggleValue ? target.action2OnEnable : target.action2OnDisable;
        if (engine::GameObject* o = target.objectFound.get();
            o && target.type == ObjectData::Type::SceneObject) {
            // Enable and Disable can be reversed by the next change; Destroy cannot, as nothing
            // here creates the object again.
            if (action1 == Actions1::Enable || action1 == Actions1::Disable)
                o->SetActive(action1 == Actions1::Enable);
            else if (action1 == Actions1::Destroy)
                engine.Destroy(o);
        } else if (engine::Component* s = target.scriptFound.get();
                   s && target.type == ObjectData::Type::Script) {
            if (action1 == Actions1::Enable || action1 == Actions1::Disable)
                s->setEnabled(action1 == Actions1::Enable);
            else if (action1 == Actions1::Destroy)
                engine.DestroyComponent(s);
        } else if (engine::Component* c = target.componentFound.get();
                   c && target.type == ObjectData::Type::Component &&
                   action2 == ObjectData::Actions2::Destroy) {
            engine.DestroyComponent(c);
        }
    }
}
