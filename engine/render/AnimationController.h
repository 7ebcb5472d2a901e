#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sprite-frame animation set: content/animations/<name>.json. See docs/CONTENT.md.
struct AnimationController {
    struct State {
        std::string name;
        std::vector<int> frames;  ///< SpriteAssets numbers
        float framesPerSecond = 10;
        bool loop = true;
    };
    struct Condition {
        int parameter;
        bool value;
    };
    struct Transition {
        int from;  ///< state index, -1 for any state
        int to;
        std::vector<Condition> conditions;
        bool whenFinished = false;  ///< also waits for the last frame of a state that does not loop
    };

    std::string name;
    std::vector<std::string> parameterNames;
    std::vector<bool> parameterDefaults;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;
    /// Unknown parameter names already warned about (one warning per name).
    mutable std::set<std::string, std::less<>> warnedParameters;

    int ParameterIndex(std::string_view parameter) const;
    int StateIndex(std::string_view state) const;

    /// The controller of that name (read once), or null with every problem logged as
    /// "animations/<name>.json: ..." lines. `user` names the object for the log.
    static std::shared_ptr<const AnimationController> Load(std::string_view name, const std::string& user);
    static void ClearCaches();
};

}  // namespace engine
