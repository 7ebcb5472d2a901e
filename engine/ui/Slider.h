#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A value between `minValue` and `maxValue`, set by pressing or dragging along the
/// element from left to right. Every change of the value, by the pointer or by code, runs
/// `onValueChanged` with the new value; SetValueWithoutNotify changes it silently.
class Slider : public Selectable {
    KESTRO_COMPONENT(Slider)
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;    ///< stretched from the left edge to the value
    Ref<RectTransform> handleRect;  ///< placed at the value

    static void Describe(Fields<Slider>& f);
    void onCreate() override;
    void onPointerDown(const PointerEventData& e) override { follow(e); }
    void onPointerDrag(const PointerEventData& e) override { follow(e); }

    float value() const { return value_; }
    /// Clamped to the range (a value that is not a number becomes the minimum).
    void setValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0..1.
    float normalizedValue() const;

  private:
    float clamp(float v) const;
    void follow(const PointerEventData& e);
    void showValue();
    float value_ = 0;
};

}  // namespace engine
