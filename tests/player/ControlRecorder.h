#pragma once
#include <cstdint>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "player/InputControls.h"

namespace playertest {

/// What every control answered in one frame, one bit per control index.
struct ControlFrame {
    uint32_t down = 0, up = 0, held = 0;
    bool Down(int c) const { return down >> c & 1u; }
    bool Up(int c) const { return up >> c & 1u; }
    bool Held(int c) const { return held >> c & 1u; }
};

/// Asks every control in each frame, as a consumer does (after the producers).
class TestControlRecorder : public engine::Component {
    KESTRO_COMPONENT(TestControlRecorder)
  public:
    int controls = 9;
    std::vector<ControlFrame> frames;
    static void Describe(engine::Fields<TestControlRecorder>& f) {
        f(KESTRO_FIELD(TestControlRecorder, controls));
    }
    void onUpdate() override {
        ControlFrame f;
        for (int c = 0; c < controls; ++c) {
            f.down |= uint32_t{InputControls::GetControlDown(c)} << c;
            f.up |= uint32_t{InputControls::GetControlUp(c)} << c;
            f.held |= uint32_t{InputControls::GetControl(c)} << c;
        }
        frames.push_back(f);
    }
    const ControlFrame& last() const { return frames.back(); }
};

}  // namespace playertest
