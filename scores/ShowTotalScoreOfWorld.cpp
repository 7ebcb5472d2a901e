#include "scores/ShowTotalScoreOfWorld.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Text.h"
#include "levelflow/WinWithScore.h"
#include "saved/Scores.h"
#include "scores/ScoreRewards.h"

KESTRO_REGISTER(ShowTotalScoreOfWorld)

void ShowTotalScoreOfWorld::Describe(engine::Fields<ShowTotalScoreOfWorld>& f) {
    using S = ShowTotalScoreOfWorld;
    f("indexOfScoreselected", &S::indexOfScoreselected)("format", &S::format)(
        "worldToShowTotalScore", &S::worldToShowTotalScore)("activateObjects", &S::activateObjects)(
        "valuesToActivate", &S::valuesToActivate)("objectsToActivate", &S::objectsToActivate)("thisText",
                                                                                              &S::thisText);
}

void ShowTotalScoreOfWorld::onCreate() {
    thisText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    if (!thisText)
        engine::Log::Error("ShowTotalScoreOfWorld on \"" + gameObject().name() +
                           "\": there is no Text on the object to show the score");
}

void ShowTotalScoreOfWorld::onEnable() { RefreshScores(); }

void ShowTotalScoreOfWorld::onUpdate() {
    if (!refreshScores.TakeNew(drawn_)) return;
    RefreshScores();
    drewOnRequest_ = true;
}

void ShowTotalScoreOfWorld::onAfterFrame() {
    if (!drewOnRequest_) return;
    drewOnRequest_ = false;
    refreshScores = false;
    WinWithScore::verificateIfWin = true;
}

void ShowTotalScoreOfWorld::RefreshScores() {
    drawn_ = refreshScores.requests();
    const float value =
        KestroSavedData::Scores::Score::GetTotalBestScoreOfWorld(worldToShowTotalScore, indexOfScoreselected);
    if (engine::Text* text = thisText.get()) text->text = engine::FormatNumber(value, format);
    if (activateObjects) ScoreRewards::SwitchOn(objectsToActivate, valuesToActivate, value, nullptr);
}
