/*
 * Maps a pointer position along the element to a value, and the value back to the anchors of the
 * fill and handle. Both setters store through clamp and then refresh the anchors; setValue also
 * compares old and new, so only a real change reaches the listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

KESTRO_REGISTER(Slider)

void Slider::Describe(Fields<Slider>& f) {
    DescribeSelectable(f);
    f(KESTRO_FIELD(Slider, minValue))(KESTRO_FIELD(Slider, maxValue))(KESTRO_FIELD(Slider, wholeNumbers))(
        "value", &Slider::value_)(KESTRO_FIELD(Slider, fillRect))(KESTRO_FIELD(Slider, handleRect))(
        KESTRO_FIELD(Slider, onValueChanged));
}

// Describe exposes value_ directly, so it is brought into range and shown here, without an event.
void Slider::onCreate() { SetValueWithoutNotify(value_); }

float Slider::clamp(float v) const {
    // Ordered first because std::clamp requires low <= high, and minValue may exceed maxValue.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    if (std::isnan(v)) v = low;
    if (wholeNumbers) v = std::round(v);
    return std::clamp(v, low, high);
}

void Slider::setValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = clamp(value);
    showValue();
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    // Also works for a reversed range: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
    return range == 0 ? 0.f : Clamp01((value_ - minValue) / range);
}

void Slider::follow(const PointerEventData& e) {
    if (!IsInteractable()) return;
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !ScreenPointToLocalPointInRectangle(*rt, e.position, local)) return;
    const Rect r = rt->rect();
    if (!(r.width > 0)) return;
    // With width 200 and a centred pivot, r.x is -100; local x -40 gives 60 / 200 = 0.3, which is
    // 3 on a 0 to 10 range.
    const float t = Clamp01((local.x - r.x) / r.width);
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::showValue() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace engine
