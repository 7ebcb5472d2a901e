#pragma once
#include "engine/ComponentRegistry.h"

/// Marks the current level cleared when its object is shown. An endless run is never won, so its
/// end window carries this: a run played to its end counts among the cleared levels.
class ClearLevelWhenShown : public engine::Component {
    KESTRO_COMPONENT(ClearLevelWhenShown)
  public:
    static void Describe(engine::Fields<ClearLevelWhenShown>& f);
    void onEnable() override;
};
