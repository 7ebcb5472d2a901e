#include "scores/ShowScore.h"

#include "engine/Contract.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Text.h"
#include "levelflow/WinWithScore.h"
#include "saved/Levels.h"
#include "saved/Scores.h"
#include "scores/ScoreRewards.h"
#include "scores/ShowTotalScoreOfWorld.h"

KESTRO_REGISTER(ShowScore)

using KestroSavedData::Levels;
using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;

void ShowScore::Describe(engine::Fields<ShowScore>& f) {
    using S = ShowScore;
    f("dontShowText", &S::dontShowText)("whatToShowSelected", &S::whatToShowSelected)(
        "indexOfScoreselected", &S::indexOfScoreselected)("format", &S::format)(
        "showScoreOfThisLevel", &S::showScoreOfThisLevel)("levelToShowScore", &S::levelToShowScore);
    f("activateObjects", &S::activateObjects)("valuesToActivate", &S::valuesToActivate)(
        "objectsToActivate", &S::objectsToActivate)("thisText", &S::thisText);
}

void ShowScore::onCreate() {
    if (dontShowText) return;
    thisText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    if (!thisText)
        engine::Log::Error("ShowScore on \"" + gameObject().name() +
                           "\": there is no Text on the object to show the score");
}

void ShowScore::onEnable() { RefreshScores(); }

void ShowScore::onUpdate() {
    if (!refreshScores.TakeNew(drawn_)) return;
    RefreshScores();
    drewOnRequest_ = true;
}

void ShowScore::onAfterFrame() {
    if (!drewOnRequest_) return;
    drewOnRequest_ = false;
    refreshScores = false;
    WinWithScore::verificateIfWin = true;
}

void ShowScore::RefreshScores() {
    drawn_ = refreshScores.requests();
    float value = 0;
    switch (whatToShowSelected) {
        case 0:
            value = Accumulated::GetAccumulated(indexOfScoreselected);
            break;
        case 1:
            value = Score::GetScoreOfLevel(indexOfScoreselected);
            break;
        case 2:
            value = Score::GetBestScoreOfLevel(
                indexOfScoreselected, showScoreOfThisLevel
                                          ? Levels::GetLevelIdentificationOfCurrentScene()
                                          : Levels::GetLevelIdentificationOfNumberOfList(levelToShowScore));
            break;
        default:
            ShowTotalScoreOfWorld::refreshScores = true;
            return;
    }
    if (!dontShowText)
        if (engine::Text* text = thisText.get()) text->text = engine::FormatNumber(value, format);
    if (activateObjects)
        ScoreRewards::SwitchOn(objectsToActivate, valuesToActivate, value,
                               whatToShowSelected == 1 ? this : nullptr);
    ShowTotalScoreOfWorld::refreshScores = true;
}
