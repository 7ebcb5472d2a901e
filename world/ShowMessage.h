#pragma once
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Text;
}

/// A message board: shows a box with a text when the player touches, enters, leaves or at
/// start, and hides it again when the player goes or after a moment.
class ShowMessage : public engine::Component {
    KESTRO_COMPONENT(ShowMessage)
  public:
    enum class ActivatorOfAction : int {
        ContactBegin = 0,
        ContactEnd = 1,
        ContactStay = 2,
        TriggerEnter = 3,
        TriggerExit = 4,
        TriggerStay = 5,
        WhenObjectStart = 6,
    };

    ActivatorOfAction howToShowMessage = ActivatorOfAction::ContactBegin;
    engine::Ref<engine::GameObject> objectToEnable;
    engine::Ref<engine::Text> textToChange;
    std::string textToShow;
    bool showForAMoment = false;
    float timeToDisable = 0;  ///< seconds shown with `showForAMoment`
    bool startTimer = false;
    float timer = 0;

    static void Describe(engine::Fields<ShowMessage>& f);
    void AppearMessage();
    void HideMessage();

    void onPrepare() override;
    void onStart() override;
    void onUpdate() override;
    void onContactBegin(const engine::Collision& other) override;
    void onContactEnd(const engine::Collision& other) override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;

  private:
    /// An arrival shows it for the begin, stay and (for the end event) leave modes named here.
    void Arrived(const engine::Collision& other, ActivatorOfAction begin, ActivatorOfAction stay);
    void Left(const engine::Collision& other, ActivatorOfAction end, ActivatorOfAction begin,
              ActivatorOfAction stay);
};
