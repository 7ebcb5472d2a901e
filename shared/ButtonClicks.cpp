/*
 * Ties one callback to the Button of an object and keeps the button together with its listener
 * number, so that the tie can be undone later.
 */
#include "shared/ButtonClicks.h"

#include "engine/Log.h"

void ButtonClicks::Listen(const engine::Component& owner, engine::GameObject& buttonObject,
                          std::function<void()> onClick) {
    // Drops the earlier tie first, so a repeated Listen replaces the callback instead of running
    // both on one click.
    Stop();
    engine::Button* b = buttonObject.GetComponent<engine::Button>();
    if (!b) {
        engine::Log::Warning(owner.typeName() + " on \"" + owner.gameObject().name() +
                             "\": there is no Button on \"" + buttonObject.name() +
                             "\", so it cannot be clicked");
        return;
    }
    button_ = engine::Ref<engine::Button>(b);
    listener_ = b->onClick.AddListener(std::move(onClick));
}

void ButtonClicks::Stop() {
    // A second Stop finds the reference empty and leaves the stale listener number unused.
    if (engine::Button* b = button_.get()) b->onClick.RemoveListener(listener_);
    button_.reset();
}
