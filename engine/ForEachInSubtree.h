#pragma once
#include "engine/GameObject.h"

namespace engine {

/// Calls `fn` on `root`, then on each of its descendants, depth first in child order.
template <typename Fn>
void ForEachInSubtree(GameObject& root, Fn&& fn) {
    fn(root);
    // Index loop: hooks may add children while we walk.
    for (size_t i = 0; i < root.children().size(); ++i) ForEachInSubtree(*root.children()[i], fn);
}

}  // namespace engine
