#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "world/LadderSettings.h"

class LadderControls;

/// A ladder's trigger area: inside it, up or down attaches the player on foot to the ladder
/// (its physics and running are switched off and a LadderControls moves it); leaving the
/// area, or stepping sideways on the ground, lets go.
class Ladders : public engine::Component, public LadderSettings {
    KESTRO_COMPONENT(Ladders)
  public:
    bool centerCharacterInLadder = false;
    bool isInTrigger = false;
    engine::Ref<engine::GameObject> player;

    static void Describe(engine::Fields<Ladders>& f);

    void SetIntoLadder();
    void GetOutOfLadder();
    void SetValuesOfVariables(LadderControls& controls) const;

    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;

  private:
    bool Climbing() const;
    void CenterOnTheLadder();
};
