#pragma once
#include <string>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

/// Base of the two power displays: while enabled, redraws the Text on its object every few
/// tenths of a second with a saved number of a power, in the pattern " " + format.
class ShowPowerStat : public engine::Component {
  public:
    std::string format = "0";

    void onEnable() override;
    void onDisable() override;

  protected:
    virtual double Value() const = 0;
    virtual float RefreshSeconds() const = 0;

  private:
    engine::Routine Refresh();
    void Redraw();

    engine::Ref<engine::Text> thisText;
    engine::RoutineHandle refresh_;
    std::string pattern_;
    double shown_ = 0;
    bool drawn_ = false;
};

/// Shows a power's stored uses.
class ShowQuantityOfPower : public ShowPowerStat {
    KESTRO_COMPONENT(ShowQuantityOfPower)
  public:
    KestroEnumerations::PowersEnum powerToShowQuantity = KestroEnumerations::PowersEnum::FlyingPower;
    static void Describe(engine::Fields<ShowQuantityOfPower>& f);

  protected:
    double Value() const override;
    float RefreshSeconds() const override { return 0.33f; }
};

/// Shows a power's duration in seconds.
class ShowMaxTimeOfPower : public ShowPowerStat {
    KESTRO_COMPONENT(ShowMaxTimeOfPower)
  public:
    KestroEnumerations::PowersEnum powerToShowTime = KestroEnumerations::PowersEnum::FlyingPower;
    static void Describe(engine::Fields<ShowMaxTimeOfPower>& f);

  protected:
    double Value() const override;
    float RefreshSeconds() const override { return 0.25f; }
};
