/*
 * Carries one panel name across a scene change in a static string, from the clicked button to the
 * component that switches panels at its start.
 */
#include "menus/MenuPanelOnArrival.h"

bool MenuPanelRequest::Take(const std::string& panelName) {
    // An empty name is refused, or a component without a name would match the state in which
    // nothing was asked.
    if (panelName.empty() || asked_ != panelName) return false;
    asked_.clear();
    return true;
}

void AskForMenuPanel::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { MenuPanelRequest::Ask(panelName); });
}

void ShowAskedMenuPanel::Describe(engine::Fields<ShowAskedMenuPanel>& f) {
    f(KESTRO_FIELD(ShowAskedMenuPanel, panelName))(KESTRO_FIELD(ShowAskedMenuPanel, panelsToShow))(
        KESTRO_FIELD(ShowAskedMenuPanel, panelsToHide));
}

void ShowAskedMenuPanel::onStart() {
    if (!MenuPanelRequest::Take(panelName)) return;
    for (const auto& panel : panelsToHide)
        if (engine::GameObject* o = panel.get()) o->SetActive(false);
    // Showing comes after hiding, so a panel in both lists ends up visible.
    for (const auto& panel : panelsToShow)
        if (engine::GameObject* o = panel.get()) o->SetActive(true);
}

KESTRO_REGISTER(AskForMenuPanel)
KESTRO_REGISTER(ShowAskedMenuPanel)
