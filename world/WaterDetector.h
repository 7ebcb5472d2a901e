#pragma once
#include "engine/ComponentRegistry.h"

/// On each trigger strip of a Water2D (its parent): a body entering the strip pushes the
/// surface there, by its vertical momentum.
class WaterDetector : public engine::Component {
    KESTRO_COMPONENT(WaterDetector)
  public:
    void onTriggerEnter(const engine::Collision& other) override;
};
