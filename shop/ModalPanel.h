#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// One answer of a request: the button's label and what a click on it does.
struct EventButtonDetails {
    std::string buttonTitle;
    std::function<void()> action;

    EventButtonDetails(std::string title, std::function<void()> onClick)
        : buttonTitle(std::move(title)), action(std::move(onClick)) {}
};

/// One question put to the player: its text, an optional icon (a sprite name, empty for
/// none) and one or two answers.
struct ModalPanelDetails {
    std::string question;
    std::string iconImage;
    EventButtonDetails button1Details;
    std::optional<EventButtonDetails> button2Details;

    ModalPanelDetails(std::string text, std::string icon, EventButtonDetails first,
                      std::optional<EventButtonDetails> second = std::nullopt)
        : question(std::move(text)),
          iconImage(std::move(icon)),
          button1Details(std::move(first)),
          button2Details(std::move(second)) {}
};

/// The scene's one confirmation panel: every shop button asks the player through it. Its own
/// object stays active (that is how Instance finds it); only modalPanelObject is shown and hidden.
class ModalPanel : public engine::Component {
    KESTRO_COMPONENT(ModalPanel)
  public:
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> button1;
    engine::Ref<engine::Button> button2;
    engine::Ref<engine::Text> button1Text;
    engine::Ref<engine::Text> button2Text;
    engine::Ref<engine::GameObject> modalPanelObject;

    /// Process-wide: the panel Instance() found last; empty at program start.
    static inline engine::Ref<ModalPanel> modalPanel;

    static void Describe(engine::Fields<ModalPanel>& f);

    /// The panel to use: the cached one while its object exists, else the first active one in
    /// the scene (cached); empty, with an error, when the scene has none.
    static engine::Ref<ModalPanel> Instance();
    /// Shows the request; it replaces the open one whole, also from inside a panel button's click.
    void NewChoice(const ModalPanelDetails& details);
    /// Hides modalPanelObject; texts and callbacks stay until the next request.
    void ClosePanel();
    /// How many requests have been opened (a click closes the panel only for its own request).
    uint64_t requests() const { return requests_; }

    static void ResetForTests() { modalPanel.reset(); }

  private:
    void Answer(engine::Button* button, engine::Text* label, const EventButtonDetails& details);

    uint64_t requests_ = 0;
};
