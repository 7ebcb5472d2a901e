#pragma once
#include "engine/ComponentRegistry.h"

/// A spring: whatever body lands on it is thrown upward at a fixed speed.
class AddForceToUp : public engine::Component {
    KESTRO_COMPONENT(AddForceToUp)
  public:
    float jumpForceToAdd = 20;  ///< vertical velocity given, units per second

    static void Describe(engine::Fields<AddForceToUp>& f) { f(KESTRO_FIELD(AddForceToUp, jumpForceToAdd)); }

    void onContactBegin(const engine::Collision& other) override;
};
