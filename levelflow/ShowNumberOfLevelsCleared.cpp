/*
 * Fills the Text on the same object with a count of cleared levels each time the component is
 * enabled. The count is formatted with the pattern first, and a total is then put in place of the
 * marker if the formatted text still holds it. One flag selects both numbers, so the count and the
 * total cover the same range: one world or all of them.
 */
#include "levelflow/ShowNumberOfLevelsCleared.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "saved/Levels.h"

using KestroSavedData::Levels;

namespace {
constexpr std::string_view kTotal = "{total}";
}  // namespace

void ShowNumberOfLevelsCleared::Describe(engine::Fields<ShowNumberOfLevelsCleared>& f) {
    f(KESTRO_FIELD(ShowNumberOfLevelsCleared, showTotalOfLevelsCleared))(KESTRO_FIELD(
        ShowNumberOfLevelsCleared, worldNumber))(KESTRO_FIELD(ShowNumberOfLevelsCleared, textFormat));
}

void ShowNumberOfLevelsCleared::onEnable() {
    engine::Text* text = gameObject().GetComponent<engine::Text>();
    // The reference is refreshed on each enable, and becomes empty when the object has no Text.
    thisText = engine::Ref<engine::Text>(text);
    if (!text) {
        engine::Log::Error("ShowNumberOfLevelsCleared on \"" + gameObject().name() +
                           "\": there is no Text on the object to show the number of cleared levels");
        return;
    }
    // The chosen world is ignored when the total over all worlds is shown.
    const int cleared = showTotalOfLevelsCleared ? Levels::GetTotalOfLevelsCleared()
                                                 : Levels::GetNumberOfLevelsClearedOfWorld(worldNumber.Index);
    text->text = engine::FormatNumber(cleared, textFormat);
    // "{total}" in the pattern is the number of levels counted, so no menu writes it by hand.
    if (const size_t at = text->text.find(kTotal); at != std::string::npos) {
        // For a single world the total is one less than GetNumberOfLevelsOfWorld returns, so a
        // result of 11 is shown as 10. The count over all worlds is used unchanged.
        const int total = showTotalOfLevelsCleared ? Levels::GetNumberOfLevels()
                                                   : Levels::GetNumberOfLevelsOfWorld(worldNumber.Index) - 1;
        // Only the first marker is replaced. This happens after formatting, so the digits of the
        // total are not read as part of the number pattern.
        text->text.replace(at, kTotal.size(), std::to_string(total));
    }
}

KESTRO_REGISTER(ShowNumberOfLevelsCleared)
