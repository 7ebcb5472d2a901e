#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"
#include "player/InputControls.h"

namespace engine {
class Image;
}

/// An on-screen stick: dragging the knob away from the centre beyond the dead zone holds
/// the control of that direction; pushing the other way releases it; lifting the finger
/// releases every direction that was pushed.
class VirtualJoystick : public engine::Component, public engine::IPointerHandler {
    KESTRO_COMPONENT(VirtualJoystick)
  public:
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> joystickImg;
    /// Stick deflection: x horizontal, z vertical, y always 0; length at most 1.
    engine::Vec3 inputVector{};
    float joystickDeadZone = 0;
    bool useAxisXPositive = false;
    bool useAxisXNegative = false;
    bool useAxisYPositive = false;
    bool useAxisYNegative = false;
    int inputControlUp = 0;
    int inputControlDown = 0;
    int inputControlRight = 0;
    int inputControlLeft = 0;
    // A direction is armed while it is not pushed, so that its next push raises down.
    bool enterInDownJoystickAxisXPositive = true;
    bool enterInDownJoystickAxisXNegative = true;
    bool enterInDownJoystickAxisYPositive = true;
    bool enterInDownJoystickAxisYNegative = true;

    static void Describe(engine::Fields<VirtualJoystick>& f);

    void onStart() override;
    void onUpdate() override;
    void onPointerDown(const engine::PointerEventData& data) override { OnDrag(data.position); }
    void onPointerDrag(const engine::PointerEventData& data) override { OnDrag(data.position); }
    void onPointerUp(const engine::PointerEventData& data) override;

    void OnDrag(engine::Vec2 screenPosition);

  private:
    enum class Way { Right, Left, Upward, Downward };
    struct Direction {
        bool active;
        bool& armed;
        int control;
        InputSource source;
    };
    Direction Towards(Way way);
    void StepAxis(float deflection, Direction positive, Direction negative);
    static void Release(Direction d);
};
