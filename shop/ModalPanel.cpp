/*
 * Puts one question at a time to the player on a shared panel. NewChoice clears what the last
 * request left visible, fills in the texts and wires each answer through Answer, which runs the
 * caller's action and then closes the panel. A running request number ties each close to the
 * request that created it.
 */
#include "shop/ModalPanel.h"

#include "engine/Contract.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

KESTRO_REGISTER(ModalPanel)

namespace {

void Show(engine::Component* element, bool shown) {
    if (element) element->gameObject().SetActive(shown);
}

// Turns a reference that must be set into a plain one, reporting a violation that names the panel
// and the field when it is empty.
template <typename T>
T& Required(const engine::Ref<T>& reference, const ModalPanel& panel, const char* field) {
    T* target = reference.get();
    if (!target) engine::Violation("ModalPanel on \"" + panel.name() + "\": \"" + field + "\" is not set");
    return *target;
}

}  // namespace

void ModalPanel::Describe(engine::Fields<ModalPanel>& f) {
    f(KESTRO_FIELD(ModalPanel, question))(KESTRO_FIELD(ModalPanel, iconImage))(KESTRO_FIELD(
        ModalPanel, button1))(KESTRO_FIELD(ModalPanel, button2))(KESTRO_FIELD(ModalPanel, button1Text))(
        KESTRO_FIELD(ModalPanel, button2Text))(KESTRO_FIELD(ModalPanel, modalPanelObject));
}

engine::Ref<ModalPanel> ModalPanel::Instance() {
    if (modalPanel) return modalPanel;
    modalPanel = engine::Ref<ModalPanel>(engine::Engine::Current().FindObjectOfType<ModalPanel>());
    if (!modalPanel)
        engine::Log::Error(
            "There needs to be one active ModalPanel component on a GameObject in your scene.");
    return modalPanel;
}

void ModalPanel::NewChoice(const ModalPanelDetails& details) {
    // The parts that each request needs are looked up before anything on the panel changes.
    engine::Button& first = Required(button1, *this, "button1");
    engine::Text& firstLabel = Required(button1Text, *this, "button1Text");
    engine::Text& questionText = Required(question, *this, "question");
    ++requests_;
    if (engine::GameObject* panel = modalPanelObject.get()) panel->SetActive(true);
    // The icon and both buttons start hidden because the previous request may have shown more:
    // after a question with two answers, one with a single answer must not keep the second button.
    Show(iconImage.get(), false);
    Show(&first, false);
    Show(button2.get(), false);
    questionText.text = details.question;
    if (engine::Image* icon = iconImage.get(); icon && !details.iconImage.empty()) {
        icon->sprite = details.iconImage;
        Show(icon, true);
    }
    Answer(&first, &firstLabel, details.button1Details);
    if (!details.button2Details) return;
    // The second button and its label are required only here, so a panel used just for single
    // answers can leave them unset.
    Answer(&Required(button2, *this, "button2"), &Required(button2Text, *this, "button2Text"),
           *details.button2Details);
}

void ModalPanel::Answer(engine::Button* button, engine::Text* label, const EventButtonDetails& details) {
    // Without this, a click would also run the actions of earlier requests.
    button->onClick.RemoveAllListeners();
    if (details.action) button->onClick.AddListener(details.action);
    // A listener removed during a click still runs for that click: an action that opens the
    // next request must not see it closed behind it, so each close belongs to its own request.
    button->onClick.AddListener([panel = ref<ModalPanel>(), request = requests_] {
        // If request 4's action opens request 5, this listener still carries 4 while the counter
        // says 5, so the new question stays open.
        if (ModalPanel* p = panel.get(); p && p->requests_ == request) p->ClosePanel();
    });
    label->text = details.buttonTitle;
    Show(button, true);
}

void ModalPanel::ClosePanel() {
    if (engine::GameObject* panel = modalPanelObject.get()) panel->SetActive(false);
}
