/*
 * Provides a menu scene with a confirmation panel for the shop tests. PanelObject holds the panel
 * as scene text, StartShop joins it with a test's own objects, writes the scene "Shop" and starts
 * it, and the accessors then look objects up by name on each call. They are therefore of use only
 * after a scene holding those names has started.
 */
#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ModalPanel.h"
#include "tests/menus/MenuSceneTest.h"

/// A menu with the confirmation panel: the holder "Confirm" stays active and the panel itself,
/// "Panel", starts hidden with its question, icon and the answers "Yes" and "No".
inline std::string PanelObject() {
    // The fields of ModalPanel refer to the "id" values below, while tests find objects by "name",
    // so both must be kept in step. The captions of the two buttons have raycastTarget off, which
    // leaves the click to the button beneath the text.
    return R"({"name": "Confirm", "components": [{"type": "RectTransform"},
        {"type": "ModalPanel", "question": "question", "iconImage": "icon", "button1": "yes", "button2": "no",
         "button1Text": "yesText", "button2Text": "noText", "modalPanelObject": "panel"}],
      "children": [{"id": "panel", "name": "Panel", "active": false, "components": [{"type": "RectTransform"}],
        "children": [
          {"id": "question", "name": "Question", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"id": "icon", "name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
          {"id": "yes", "name": "Yes", "components": [{"type": "RectTransform", "anchoredPosition": [-100, 0]},
             {"type": "Image"}, {"type": "Button"}],
           "children": [{"id": "yesText", "name": "YesText", "components": [{"type": "RectTransform"},
             {"type": "Text", "raycastTarget": false}]}]},
          {"id": "no", "name": "No", "components": [{"type": "RectTransform", "anchoredPosition": [100, 0]},
             {"type": "Image"}, {"type": "Button"}],
           "children": [{"id": "noText", "name": "NoText", "components": [{"type": "RectTransform"},
             {"type": "Text", "raycastTarget": false}]}]}]}]})";
}

class ShopSceneTest : public MenuSceneTest {
  protected:
    /// Writes and starts a menu holding the panel and `canvasChildren`.
    engine::Engine& StartShop(const std::string& canvasChildren, const std::string& otherObjects = "") {
        // The comma is added only when there are more children, since a trailing one would make
        // the scene invalid JSON.
        content.WriteScene(
            "Shop",
            UiScene(PanelObject() + (canvasChildren.empty() ? "" : ",") + canvasChildren, otherObjects));
        return Start("Shop");
    }
    ModalPanel& Panel() const { return *Object("Confirm").GetComponent<ModalPanel>(); }
    std::string TextOf(const std::string& name) const {
        return Object(name).GetComponent<engine::Text>()->text;
    }
    // Also asked while the panel is closed, so the lookup has to find hidden objects.
    bool Open() const { return Object("Panel").activeInHierarchy(); }
    bool Visible(const std::string& name) const { return Object(name).activeInHierarchy(); }
};
