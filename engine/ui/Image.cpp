/*
 * Cuts an image's screen rectangle and texture rectangle with the same fill settings, so both lose
 * the same fraction and the visible part of the sprite is cropped, not squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

KESTRO_REGISTER(Image)

void Image::Describe(Fields<Image>& f) {
    DescribeGraphic(f);
    f(KESTRO_FIELD(Image, sprite))("fillAmount", &Image::fillAmount_)(KESTRO_FIELD(Image, fillMethod))(
        KESTRO_FIELD(Image, fillOrigin))(KESTRO_FIELD(Image, uvRect));
}

namespace {
Rect Cut(Rect r, float amount, FillMethod method, int origin) {
    if (method == FillMethod::Horizontal) {
        const float keep = r.width * amount;
        // Origin 1 keeps the far edge in place: a width of 200 at amount 0.25 keeps 50 and moves x
        // by 150.
        if (origin == 1) r.x += r.width - keep;
        r.width = keep;
    } else {
        const float keep = r.height * amount;
        if (origin == 1) r.y += r.height - keep;
        r.height = keep;
    }
    return r;
}
}  // namespace

Rect Image::filledScreenRect() const {
    const RectTransform* rt = rectTransform();
    return Cut(rt ? rt->screenRect() : Rect{}, fillAmount(), fillMethod, fillOrigin);
}

Rect Image::filledUvRect() const { return Cut(uvRect, fillAmount(), fillMethod, fillOrigin); }

}  // namespace engine
