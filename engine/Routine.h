#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/RoutineFrames.h"

namespace engine {

/// A timed routine owned by a component: a C++20 coroutine that waits in game time.
///   Routine Blink() { while (true) { co_await WaitSeconds{0.1f}; ... } }
class Routine {
  public:
    struct promise_type {
        enum class WaitKind { None, GameSeconds, RealSeconds, Frame };
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;  // game or real seconds
        std::exception_ptr error;

        // Frames come from kept ones: starting a routine while playing does not reach the heap.
        static void* operator new(std::size_t bytes) { return RoutineFrames::Take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            RoutineFrames::Give(frame, bytes);
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_{};
};

/// Identifies a running routine; stopping a finished one does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

double GameTimeNow();
double RealTimeNow();

/// Waits this many seconds of game time (a wait of 0 resumes in the next frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::WaitKind::GameSeconds;
        h.promise().wakeAt = GameTimeNow() + seconds;
    }
    void await_resume() const noexcept {}
};

/// Waits this many seconds of real time, also while the game is paused.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::WaitKind::RealSeconds;
        h.promise().wakeAt = RealTimeNow() + seconds;
    }
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::WaitKind::Frame;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
