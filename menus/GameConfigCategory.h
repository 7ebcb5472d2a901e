#pragma once
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

/// One thing a game setting acts on: a scene object, a component, or a component switched
/// on and off (a script), named by its object and its registered type name.
struct ObjectData {
    enum class Type { SceneObject = 0, Component = 1, Script = 2 };
    enum class Actions1 { NONE = 0, Destroy = 1, Enable = 2, Disable = 3 };
    enum class Actions2 { NONE = 0, Destroy = 1 };

    Type type = Type::SceneObject;
    std::string name;  ///< the object's name, or the component's type name
    engine::Ref<engine::GameObject> objectFound;
    engine::Ref<engine::Component> componentFound;
    engine::Ref<engine::Component> scriptFound;
    std::string gameObjectWithTheComponent;
    Actions1 action1OnEnable = Actions1::NONE;
    Actions1 action1OnDisable = Actions1::NONE;
    Actions2 action2OnEnable = Actions2::NONE;
    Actions2 action2OnDisable = Actions2::NONE;

    static void Describe(engine::Fields<ObjectData>& f);
};

/// An on/off option of the game with its toggle; saved as "toggleValue" + its name.
struct GameConfigCategory {
    enum class DefaultValue { Enabled = 0, Disabled = 1 };

    std::string categoryName = "NAME";
    DefaultValue defaultValueOfThisCategory = DefaultValue::Enabled;
    std::vector<ObjectData> objects;
    engine::Ref<engine::Toggle> toggle;

    static void Describe(engine::Fields<GameConfigCategory>& f);

    std::string ToggleKey() const { return "toggleValue" + categoryName; }
};
