#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {

namespace ui {

/// A value handed to a designer-bound method: the record's fixed argument or the event's own value.
using BindValue = std::variant<std::monostate, bool, int, float, std::string>;
enum class BindParam : uint8_t { None, Bool, Int, Float, String };

template <typename T>
constexpr BindParam BindParamOf() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
        return BindParam::Bool;
    else if constexpr (std::is_same_v<D, int>)
        return BindParam::Int;
    else if constexpr (std::is_same_v<D, float>)
        return BindParam::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return BindParam::String;
    else
        return BindParam::None;
}

/// A method that scene data may bind to a UI event, by component type name and method name.
struct BindableMethod {
    std::string component;
    std::string method;
    BindParam param = BindParam::None;
    /// Called with the target's component of that type (or, for "GameObject", see below).
    std::function<void(Component&, const BindValue&)> call;
    /// Set instead of `call` for methods of the target object itself ("GameObject", "SetActive").
    std::function<void(GameObject&, const BindValue&)> objectCall;
};

/// Registers a method under ("ComponentType", "Method"); false (with an error) for a duplicate.
bool RegisterBindable(BindableMethod method);
const BindableMethod* FindBindableMethod(std::string_view component, std::string_view method);

namespace detail {
template <typename F>
struct CallTraits : CallTraits<decltype(&F::operator())> {};
template <typename C, typename R, typename... A>
struct CallTraits<R (C::*)(A...) const> {
    using Args = std::tuple<A...>;
};
template <typename C, typename R, typename... A>
struct CallTraits<R (C::*)(A...)> {
    using Args = std::tuple<A...>;
};
template <typename R, typename... A>
struct CallTraits<R (*)(A...)> {
    using Args = std::tuple<A...>;
};
}  // namespace detail

/// `fn` takes (Component&) or (Component&, P) with P one of bool, int, float, std::string.
template <typename Fn>
bool RegisterBindableMethod(std::string_view component, std::string_view method, Fn fn) {
    using Args = typename detail::CallTraits<Fn>::Args;
    constexpr size_t arity = std::tuple_size_v<Args>;
    static_assert(arity == 1 || arity == 2, "a bindable method takes the component and at most one value");
    BindableMethod m;
    m.component = std::string(component);
    m.method = std::string(method);
    if constexpr (arity == 1) {
        m.call = [fn](Component& c, const BindValue&) { fn(c); };
    } else {
        using P = std::decay_t<std::tuple_element_t<1, Args>>;
        static_assert(BindParamOf<P>() != BindParam::None,
                      "bindable values are bool, int, float or std::string");
        m.param = BindParamOf<P>();
        m.call = [fn](Component& c, const BindValue& v) { fn(c, std::get<P>(v)); };
    }
    return RegisterBindable(std::move(m));
}

/// Registers a member function of a component type under its registered type name:
///   ui::RegisterBindableMember<LevelLoader>(KESTRO_FIELD(LevelLoader, LoadLevel));
template <typename T, typename R, typename... P>
bool RegisterBindableMember(std::string_view method, R (T::*fn)(P...)) {
    static_assert(sizeof...(P) <= 1, "a bindable method takes at most one value");
    return RegisterBindableMethod(T::kTypeName, method, [fn](Component& c, P... p) {
        T* typed = dynamic_cast<T*>(&c);
        if (!typed) Violation(std::string("bound method target is not a ") + T::kTypeName);
        (typed->*fn)(p...);
    });
}

template <typename T, typename R, typename... P>
bool RegisterBindableMember(std::string_view method, R (T::*fn)(P...) const) {
    static_assert(sizeof...(P) <= 1, "a bindable method takes at most one value");
    return RegisterBindableMethod(T::kTypeName, method, [fn](Component& c, P... p) {
        const T* typed = dynamic_cast<const T*>(&c);
        if (!typed) Violation(std::string("bound method target is not a ") + T::kTypeName);
        (typed->*fn)(p...);
    });
}

/// One designer-bound listener as read from scene data.
struct BoundCall {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    BindValue argument;             ///< the record's fixed argument, empty when none was given
    bool passesEventValue = false;  ///< no argument given: the method takes the event's value
    const BindableMethod* bindable = nullptr;
    Ref<Component> cached;  ///< the target's component, found on first use
};

/// Reads a listener list; `eventParam` is the event's own value type.
bool ReadBoundCalls(const nlohmann::json& j, BindParam eventParam, FieldContext& ctx,
                    std::vector<BoundCall>& out, std::string& err);
nlohmann::json WriteBoundCalls(const std::vector<BoundCall>& calls);

template <typename... Args>
constexpr BindParam EventParam() {
    if constexpr (sizeof...(Args) == 1)
        return BindParamOf<std::tuple_element_t<0, std::tuple<Args...>>>();
    else
        return BindParam::None;
}

}  // namespace ui

/// Listener lists of UI events (clicks, value changes). Listeners bound in scene data
/// run first and stay for the object's life; listeners added at run time follow in the
/// order they were added, and RemoveAllListeners clears only those. An invocation runs
/// the listeners present when it started: ones added meanwhile wait for the next one, and
/// ones removed meanwhile still run this time.
class UIEventBase {
  public:
    UIEventBase() = default;
    // Its calls name objects of the copy it belongs to: an event is never copied (a component
    // with one is never reused as another copy).
    UIEventBase(const UIEventBase&) = delete;
    UIEventBase& operator=(const UIEventBase&) = delete;
    const std::vector<ui::BoundCall>& boundCalls() const { return bound_; }
    void setBoundCalls(std::vector<ui::BoundCall> calls) { bound_ = std::move(calls); }
    int boundListenerCount() const { return static_cast<int>(bound_.size()); }

  protected:
    void invokeBound(const ui::BindValue& eventValue);
    std::vector<ui::BoundCall> bound_;
};

template <typename... Args>
class UIEvent : public UIEventBase {
  public:
    using Listener = std::function<void(Args...)>;

    // Room for the listeners a button usually gets, made with the button at scene load, so a
    // window whose buttons start listening while playing does not allocate.
    UIEvent() { listeners_.reserve(kUsualListeners); }

    /// Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        // While an invocation runs the entries must stay put: the new one waits beside them.
        auto& into = depth_ == 0 ? listeners_ : addedWhileInvoking_;
        into.push_back(Entry{nextId_, std::move(listener), 0});
        return nextId_++;
    }
    bool RemoveListener(int id) {
        for (auto* list : {&listeners_, &addedWhileInvoking_})
            for (auto& e : *list)
                if (e.id == id && e.removedAt == 0) {
                    e.removedAt = ++removals_;
                    compact();
                    return true;
                }
        return false;
    }
    /// Clears the run-time listeners; the ones bound in scene data stay.
    void RemoveAllListeners() {
        for (auto* list : {&listeners_, &addedWhileInvoking_})
            for (auto& e : *list)
                if (e.removedAt == 0) e.removedAt = ++removals_;
        compact();
    }
    /// Run-time listeners still attached.
    int listenerCount() const {
        int n = 0;
        for (const auto* list : {&listeners_, &addedWhileInvoking_})
            for (const auto& e : *list) n += e.removedAt == 0;
        return n;
    }

    void Invoke(Args... args) {
        if (!bound_.empty()) invokeBound(ToBindValue(args...));
        const size_t count = listeners_.size();
        const uint64_t start = removals_;
        DispatchDepth depth(*this);
        for (size_t i = 0; i < count; ++i) {
            Entry& e = listeners_[i];  // no entry moves while any invocation runs
            if (e.removedAt != 0 && e.removedAt <= start) continue;
            e.fn(args...);
        }
    }

  private:
    static constexpr size_t kUsualListeners = 2;
    struct Entry {
        int id;
        Listener fn;
        uint64_t removedAt;  // 0 while attached; else the removal count when it was removed
    };
    struct DispatchDepth {
        explicit DispatchDepth(UIEvent& e) : event(e) { ++event.depth_; }
        ~DispatchDepth() {
            --event.depth_;
            event.compact();
        }
        UIEvent& event;
    };
    static ui::BindValue ToBindValue(const std::remove_cvref_t<Args>&... args) {
        if constexpr (sizeof...(Args) == 1 && ui::EventParam<Args...>() != ui::BindParam::None)
            return ui::BindValue(args...);
        else
            return ui::BindValue{};
    }
    void compact() {
        if (depth_ != 0) return;
        std::erase_if(listeners_, [](const Entry& e) { return e.removedAt != 0; });
        for (Entry& e : addedWhileInvoking_)
            if (e.removedAt == 0) listeners_.push_back(std::move(e));
        addedWhileInvoking_.clear();
    }

    std::vector<Entry> listeners_;
    std::vector<Entry> addedWhileInvoking_;
    uint64_t removals_ = 0;
    int nextId_ = 1;
    int depth_ = 0;
};

/// Scene field format: a list of {"target": object, "component": type, "method": name,
/// "argument": optional string, number or bool}.
template <typename... Args>
struct FieldCodec<UIEvent<Args...>> {
    static const char* Kind() { return "event"; }
    static bool Read(const nlohmann::json& j, UIEvent<Args...>& v, FieldContext& ctx, std::string& err) {
        std::vector<ui::BoundCall> calls;
        if (!ui::ReadBoundCalls(j, ui::EventParam<Args...>(), ctx, calls, err)) return false;
        v.setBoundCalls(std::move(calls));
        return true;
    }
    static nlohmann::json Write(const UIEvent<Args...>& v) { return ui::WriteBoundCalls(v.boundCalls()); }
};

}  // namespace engine
