#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Time.h"

/// Ice: while a mover touches the platform it speeds up and slows down with the platform's
/// rates; once it leaves, its own rates come back smoothly after a wait. `Derived` names the
/// movers it accepts (MoverOf) and where it keeps the last one (keptMover); `Movement` is the
/// player's or an enemy's movement, whose rate fields have the same names.
template <typename Derived, typename Movement>
class SlipperyPlatform : public engine::Component {
  public:
    float speedToReduceVelocity = 0.1f;          ///< slow-down rate given to the mover on the ice
    float speedToIncreaseVelocity = 0.15f;       ///< speed-up rate given to the mover on the ice
    float speedToRecoverVelocities = 0.5f;       ///< rate factor of the recovery, per second
    float timeToWaitToRecoverVelocities = 0.5f;  ///< seconds after leaving before it starts
    bool startToRecoverOriginalVelocities = false;
    /// Seconds since a mover left; one clock for every platform of the variant.
    static inline float timerForWaitToRecoverVelocities = 0;

    void onCreate() override { recovering_.reserve(4); }

    void onContactBegin(const engine::Collision& other) override {
        if (Movement* mover = Derived::MoverOf(other)) self().keptMover() = engine::Ref<Movement>(mover);
    }

    void onContactStay(const engine::Collision& other) override {
        Movement* mover = Derived::MoverOf(other);
        if (!mover) return;
        mover->constantReductionOfVelocity = true;
        mover->gradualVelocity = true;
        mover->speedToReduceVelocity = speedToReduceVelocity;
        mover->speedToIncreaseVelocity = speedToIncreaseVelocity;
        std::erase_if(recovering_, [mover](const engine::Ref<Movement>& m) { return m.get() == mover; });
        startToRecoverOriginalVelocities = !recovering_.empty();
        timerForWaitToRecoverVelocities = 0;
    }

    // Each leaving mover recovers on its own: a second one leaving must not cut the first short.
    void onContactEnd(const engine::Collision& other) override {
        Movement* mover = Derived::MoverOf(other);
        if (!mover) return;
        mover->constantReductionOfVelocity = mover->originalConstantReductionOfVelocity;
        mover->gradualVelocity = mover->originalGradualVelocity;
        if (!mover->originalConstantReductionOfVelocity && !mover->originalGradualVelocity) return;
        if (std::none_of(recovering_.begin(), recovering_.end(),
                         [mover](const engine::Ref<Movement>& m) { return m.get() == mover; }))
            recovering_.emplace_back(mover);
        startToRecoverOriginalVelocities = true;
    }

    void onUpdate() override {
        if (!startToRecoverOriginalVelocities) return;
        timerForWaitToRecoverVelocities += engine::Time::deltaTime();
        if (timerForWaitToRecoverVelocities >= timeToWaitToRecoverVelocities) {
            const float t = engine::Time::deltaTime() * speedToRecoverVelocities;
            std::erase_if(recovering_, [t](const engine::Ref<Movement>& m) { return !m || Recover(*m, t); });
        }
        std::erase_if(recovering_, [](const engine::Ref<Movement>& m) { return !m; });
        startToRecoverOriginalVelocities = !recovering_.empty();
    }

    /// Eases both rates of the mover one frame towards its own; true once both are there.
    static bool Recover(Movement& mover, float t) {
        mover.speedToReduceVelocity =
            EaseTowards(mover.speedToReduceVelocity, mover.originalSpeedToReduceVelocity, t);
        mover.speedToIncreaseVelocity =
            EaseTowards(mover.speedToIncreaseVelocity, mover.originalSpeedToIncreaseVelocity, t);
        return mover.speedToReduceVelocity == mover.originalSpeedToReduceVelocity &&
               mover.speedToIncreaseVelocity == mover.originalSpeedToIncreaseVelocity;
    }

    /// Smoothstep from `current` to `target` by the fraction `t` (clamped to 0..1). Close enough
    /// counts as there: in single precision the easing would otherwise never arrive.
    static float EaseTowards(float current, float target, float t) {
        t = engine::Clamp01(t);
        const float s = t * t * (3 - 2 * t);
        const float next = target * s + current * (1 - s);
        return std::fabs(next - target) <= 1e-4f * std::max(1.f, std::fabs(target)) ? target : next;
    }

    /// The movers now recovering their own rates.
    const std::vector<engine::Ref<Movement>>& recovering() const { return recovering_; }

  protected:
    explicit SlipperyPlatform(float defaultSpeedToIncrease)
        : speedToIncreaseVelocity(defaultSpeedToIncrease) {}

    template <typename T>
    static void DescribeCommon(engine::Fields<T>& f) {
        f(KESTRO_FIELD(T, speedToReduceVelocity))(KESTRO_FIELD(T, speedToIncreaseVelocity));
        f(KESTRO_FIELD(T, speedToRecoverVelocities))(KESTRO_FIELD(T, timeToWaitToRecoverVelocities));
    }

  private:
    Derived& self() { return static_cast<Derived&>(*this); }
    std::vector<engine::Ref<Movement>> recovering_;
};
