/*
 * Keeps the list of enabled graphics. Each appends itself when enabled and is erased when
 * disabled, which leaves the others in enabling order.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<Graphic*>& EnabledList() {
    static std::vector<Graphic*> list;
    return list;
}
}  // namespace

void Graphic::onEnable() { EnabledList().push_back(this); }

void Graphic::onDisable() { std::erase(EnabledList(), this); }

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

const std::vector<Graphic*>& Graphic::Enabled() { return EnabledList(); }

void Graphic::Reserve(size_t count) {
    // Growing ahead of time lets later onEnable calls append without reallocating.
    if (EnabledList().capacity() < count) EnabledList().reserve(count);
}

}  // namespace engine
