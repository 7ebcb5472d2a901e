#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// An on/off switch: a click flips it. Every change of the value, by a click or by
/// code, runs `onValueChanged` with the new value; SetIsOnWithoutNotify changes it silently.
class Toggle : public Selectable {
    KESTRO_COMPONENT(Toggle)
  public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  ///< the check mark: enabled exactly while the toggle is on

    static void Describe(Fields<Toggle>& f);
    void onCreate() override { showState(); }
    void onPointerClick(const PointerEventData&) override;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

  private:
    void showState();
    bool isOn_ = true;
};

}  // namespace engine
