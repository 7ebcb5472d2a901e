#pragma once
#include <string>

#include "engine/ComponentRegistry.h"
#include "levelflow/TimeFormat.h"

namespace engine {
class Text;
}

/// Shows a number that another component wrote into a text (a best time) as a time. The
/// number is read once at start; the text is rewritten every 0.1 seconds.
class ConvertTextOfNumberToTime : public engine::Component {
    KESTRO_COMPONENT(ConvertTextOfNumberToTime)
  public:
    using TimeFormat = LevelTimeFormat;

    TimeFormat timeFormat = TimeFormat::showMinutesAndSeconds;
    engine::Ref<engine::Text> timeCounterText;
    float timeOfCounter = 0;  ///< seconds, read from the text at start

    static void Describe(engine::Fields<ConvertTextOfNumberToTime>& f);

    void RefreshText();
    engine::Routine WaitToRefresh();

    void onStart() override;

  private:
    std::string shown_;
};
