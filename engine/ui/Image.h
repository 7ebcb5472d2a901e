#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod {
    Horizontal = 0,
    Vertical = 1,
};

/// A sprite drawn in the element's rectangle, tinted by `color`. `fillAmount` shows only
/// that fraction of it (a health bar), cut along `fillMethod` from `fillOrigin`.
class Image : public Graphic {
    KESTRO_COMPONENT(Image)
  public:
    std::string sprite;  ///< sprite name; empty draws a plain rectangle of the colour
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;       ///< 0 fills from the left (or bottom), 1 from the right (or top)
    Rect uvRect{0, 0, 1, 1};  ///< the part of the texture shown, in texture fractions

    static void Describe(Fields<Image>& f);

    /// In [0, 1]; a value that is not a number reads as 0.
    float fillAmount() const { return Clamp01(fillAmount_); }
    void setFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    /// The drawn part: the screen rectangle and the texture rectangle cut by the fill.
    Rect filledScreenRect() const;
    Rect filledUvRect() const;

  private:
    float fillAmount_ = 1;
};

}  // namespace engine
