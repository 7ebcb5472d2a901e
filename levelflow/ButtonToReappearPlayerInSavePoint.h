#pragma once
#include "engine/ComponentRegistry.h"
#include "shared/ButtonClicks.h"

class GameOverManager;

/// The continue button of the continue window: puts the lost player back at the save point.
class ButtonToReappearPlayerInSavePoint : public engine::Component {
    KESTRO_COMPONENT(ButtonToReappearPlayerInSavePoint)
  public:
    engine::Ref<GameOverManager> finishLevelController;

    static void Describe(engine::Fields<ButtonToReappearPlayerInSavePoint>& f);
    void OnClicked();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    ButtonClicks clicks_;
};
