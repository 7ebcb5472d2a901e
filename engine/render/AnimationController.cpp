/*
 * Reads an animation file into a controller in which names have become indexes, and caches the
 * result by name. Load checks the name, reads the text, parses the JSON and hands it to Parse,
 * which fills parameters, then states, then transitions, because transitions look up the other two
 * by name. Problems are logged through a Reader, and the parts that remain usable are kept.
 */
#include "engine/render/AnimationController.h"
#include "engine/ContentJson.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/SpriteAssets.h"

namespace engine {
namespace {
using nlohmann::json;

// std::less<> lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>> cache;
    return cache;
}

/// Collects problems of one file; the controller still loads what is usable.
struct Reader {
    std::string file;
    bool ok = true;
    void error(const std::string& what) {
        Log::Error(file + ": " + what);
        ok = false;
    }
};

// Names and defaults are pushed together, so one index serves both lists. A parameter with a bad
// default is logged but kept as false, so that conditions naming it still resolve.
void ReadParameters(const json& j, AnimationController& c, Reader& r) {
    if (!j.is_object()) return r.error("\"parameters\": expected an object of name: default value");
    for (const auto& [name, value] : j.items()) {
        if (!value.is_boolean()) r.error("parameter \"" + name + "\": expected true or false");
        c.parameterNames.push_back(name);
        c.parameterDefaults.push_back(value.is_boolean() && value.get<bool>());
    }
}

// Without a frame list the state is dropped; with one it is kept, even if no frame in it turns out
// usable. contains() has to come before the lookup, as operator[] on a const json must not be
// given a missing key.
void ReadState(const std::string& name, const json& j, AnimationController& c, Reader& r) {
    AnimationController::State s;
    s.name = name;
    const std::string where = "state \"" + name + "\": ";
    if (!j.is_object() || !j.contains("frames") || !j["frames"].is_array())
        return r.error(where + "expected an object with a list \"frames\"");
    // A frame that cannot be resolved is left out and the later ones move up: with the second of
    // three names bad, the state plays two frames.
    for (const auto& frame : j["frames"]) {
        std::string err;
        int id = frame.is_string() ? SpriteAssets::Find(frame.get<std::string>(), &err) : -1;
        if (id < 0)
            r.error(where + "frame " + BriefJson(frame) + ": " +
                    (err.empty() ? "expected a sprite name" : err));
        else
            s.frames.push_back(id);
    }
    // A missing or rejected rate leaves the default of the State struct in place.
    if (j.contains("framesPerSecond")) {
        constexpr double kFastest = 1e4;  // frames per second
        const json& rate = j["framesPerSecond"];
        if (rate.is_number() && rate.get<double>() > 0 && rate.get<double>() <= kFastest)
            s.framesPerSecond = j["framesPerSecond"].get<float>();
        else
            r.error(where + "\"framesPerSecond\": expected a number above 0 and at most 10000");
    }
    if (j.contains("loop")) {
        if (j["loop"].is_boolean())
            s.loop = j["loop"].get<bool>();
        else
            r.error(where + "\"loop\": expected true or false");
    }
    c.states.push_back(std::move(s));
}

// The transition is appended at the very end, so any error that returns early drops it whole.
// Keeping it without a bad condition would let it fire more often than the content asks.
void ReadTransition(size_t index, const json& j, AnimationController& c, Reader& r) {
    const std::string where = "transitions[" + std::to_string(index) + "]: ";
    if (!j.is_object() || !j.contains("from") || !j.contains("to") || !j["from"].is_string() ||
        !j["to"].is_string())
        return r.error(where + "expected \"from\" and \"to\" state names");
    AnimationController::Transition t;
    const std::string from = j["from"].get<std::string>(), to = j["to"].get<std::string>();
    // Both "*" and an unknown name give -1 here, so the check below looks at the text again to
    // tell them apart.
    t.from = from == "*" ? -1 : c.StateIndex(from);
    t.to = c.StateIndex(to);
    if (from != "*" && t.from < 0) return r.error(where + "unknown state \"" + from + "\"");
    if (t.to < 0) return r.error(where + "unknown state \"" + to + "\"");
    if (j.contains("when")) {
        if (!j["when"].is_object())
            return r.error(where + "\"when\": expected an object of parameter: value");
        for (const auto& [name, value] : j["when"].items()) {
            int p = c.ParameterIndex(name);
            if (p < 0 || !value.is_boolean())
                return r.error(where + "\"when\": \"" + name + "\" is not a parameter set to true or false");
            t.conditions.push_back({p, value.get<bool>()});
        }
    }
    if (j.contains("whenFinished"))
        t.whenFinished = j["whenFinished"].is_boolean() && j["whenFinished"].get<bool>();
    c.transitions.push_back(std::move(t));
}

// Returns null when there is no usable state; otherwise the controller has at least one, so index
// 0 is valid.
std::shared_ptr<const AnimationController> Parse(const json& j, const std::string& name, Reader& r) {
    auto c = std::make_shared<AnimationController>();
    c->name = name;
    if (!j.is_object() || !j.contains("states") || !j["states"].is_object() || j["states"].empty()) {
        r.error("expected an object with \"states\"");
        return nullptr;
    }
    if (j.contains("parameters")) ReadParameters(j["parameters"], *c, r);
    // nlohmann::json iterates object keys in sorted order, so state indexes follow the names and
    // not the file: "run" written before "idle" still gives idle 0 and run 1. Without
    // "defaultState" the first name in that order is the starting state.
    for (const auto& [state, value] : j["states"].items()) ReadState(state, value, *c, r);
    if (c->states.empty()) return nullptr;
    if (j.contains("defaultState")) {
        int d = j["defaultState"].is_string() ? c->StateIndex(j["defaultState"].get<std::string>()) : -1;
        if (d < 0) r.error("\"defaultState\": " + BriefJson(j["defaultState"]) + " is not a state");
        // An unknown default is logged as -1 and then raised to state 0.
        c->defaultState = std::max(d, 0);
    }
    if (j.contains("transitions")) {
        if (j["transitions"].is_array())
            for (size_t i = 0; i < j["transitions"].size(); ++i)
                ReadTransition(i, j["transitions"][i], *c, r);
        else
            r.error("\"transitions\": expected a list");
    }
    return c;
}
}  // namespace

int AnimationController::ParameterIndex(std::string_view parameter) const {
    for (size_t i = 0; i < parameterNames.size(); ++i)
        if (parameterNames[i] == parameter) return static_cast<int>(i);
    return -1;
}

// Compares names one by one; -1 means not found, which callers must test before using the result
// as an index.
int AnimationController::StateIndex(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimationController> AnimationController::Load(std::string_view name,
                                                                     const std::string& user) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    Reader r{"animations/" + std::string(name) + ".json"};
    std::shared_ptr<const AnimationController> result;
    std::optional<std::string> text;
    // The name is checked before it becomes part of a path. The steps are chained so that the
    // first failure logs its own message and skips the rest; `error`, declared in the last
    // condition, is still in scope in the final else.
    if (!Content::IsSafeRelativeName(name))
        Log::Error("object \"" + user + "\": Animator: \"" + std::string(name) +
                   "\" is not a plain animation name");
    else if (!(text = ReadTextFile(Content::Root() + "/" + r.file)))
        Log::Error("object \"" + user + "\": Animator: no animation file " + r.file);
    else if (std::string error; auto j = ParseContentJson(*text, error))
        result = Parse(*j, std::string(name), r);
    else
        r.error(error);
    // Failures are cached as null too, so a broken or missing file is read and reported once, not
    // for each object that uses it.
    cache.emplace(std::string(name), result);
    return result;
}

// Animators that hold a controller keep it alive through their shared_ptr; the next Load reads the
// file again.
void AnimationController::ClearCaches() { Cache().clear(); }

}  // namespace engine
