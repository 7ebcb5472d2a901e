#include "levelflow/ShowNumberOfLevelsCleared.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "saved/Levels.h"

using KestroSavedData::Levels;

void ShowNumberOfLevelsCleared::Describe(engine::Fields<ShowNumberOfLevelsCleared>& f) {
    f(KESTRO_FIELD(ShowNumberOfLevelsCleared, showTotalOfLevelsCleared))(KESTRO_FIELD(
        ShowNumberOfLevelsCleared, worldNumber))(KESTRO_FIELD(ShowNumberOfLevelsCleared, textFormat));
}

void ShowNumberOfLevelsCleared::onEnable() {
    engine::Text* text = gameObject().GetComponent<engine::Text>();
    thisText = engine::Ref<engine::Text>(text);
    if (!text) {
        engine::Log::Error("ShowNumberOfLevelsCleared on \"" + gameObject().name() +
                           "\": there is no Text on the object to show the number of cleared levels");
        return;
    }
    const int cleared = showTotalOfLevelsCleared ? Levels::GetTotalOfLevelsCleared()
                                                 : Levels::GetNumberOfLevelsClearedOfWorld(worldNumber.Index);
    text->text = engine::FormatNumber(cleared, textFormat);
}

KESTRO_REGISTER(ShowNumberOfLevelsCleared)
