#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

/// Base of drawn elements (images, texts): a colour, and whether pointers hit it.
/// Pointer hit tests only consider enabled graphics with `raycastTarget` set.
class Graphic : public Component {
  public:
    Color color{};
    bool raycastTarget = true;

    void onEnable() override;
    void onDisable() override;
    /// The element's rectangle (a component on the same object), or null.
    RectTransform* rectTransform() const;
    /// Every enabled graphic on an active object, in the order they were enabled.
    static const std::vector<Graphic*>& Enabled();
    /// Room for `count` enabled graphics, so that a window shown while playing does not allocate.
    static void Reserve(size_t count);

  protected:
    template <typename T>
    static void DescribeGraphic(Fields<T>& f) {
        f("color", static_cast<Color T::*>(&T::color))("raycastTarget",
                                                       static_cast<bool T::*>(&T::raycastTarget));
    }
};

}  // namespace engine
