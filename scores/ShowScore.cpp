/*
 * Draws one chosen score as text and switches on the rewards it has reached. Each frame onUpdate
 * asks redraw_ whether a request is waiting, RefreshScores reads the value and draws it, and
 * onAfterFrame lets redraw_ lower the request. Each refresh also raises the request of
 * ShowTotalScoreOfWorld.
 */
#include "scores/ShowScore.h"

#include "engine/Contract.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Text.h"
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
    f(KESTRO_FIELD(S, dontShowText))(KESTRO_FIELD(S, whatToShowSelected))(
        KESTRO_FIELD(S, indexOfScoreselected))(KESTRO_FIELD(S, format))(
        KESTRO_FIELD(S, showScoreOfThisLevel))(KESTRO_FIELD(S, levelToShowScore));
    f(KESTRO_FIELD(S, activateObjects))(KESTRO_FIELD(S, valuesToActivate))(
        KESTRO_FIELD(S, objectsToActivate))(KESTRO_FIELD(S, thisText));
}

void ShowScore::onCreate() {
    if (dontShowText) return;
    thisText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    if (!thisText)
        engine::Log::Error("ShowScore on \"" + gameObject().name() +
                           "\": there is no Text on the object to show the score");
}

// Draws at once without asking Due, so a redraw from here alone neither lowers the request nor has
// the score conditions tested again.
void ShowScore::onEnable() { RefreshScores(); }

void ShowScore::onUpdate() {
    if (redraw_.Due()) RefreshScores();
}

void ShowScore::onAfterFrame() { redraw_.AfterFrame(); }

void ShowScore::RefreshScores() {
    // Marks the requests as served before the value is read, so one raised later in this refresh
    // still counts as new.
    redraw_.Drawn();
    float value = 0;
    // 0 shows the accumulated total, 1 the score of the level being played, and 2 a saved best
    // score, of this level or of the one in levelToShowScore.
    switch (whatToShowSelected) {
        case 0:
            value = Accumulated::GetAccumulated(indexOfScoreselected);
            break;
        case 1:
            value = Score::GetScoreOfLevel(indexOfScoreselected);
            break;
        case 2:
            // This level's name is kept, so a refresh during play builds no text.
            value =
                showScoreOfThisLevel
                    ? Score::GetBestScoreOfLevel(indexOfScoreselected, Levels::CurrentLevelIdentification())
                    : Score::GetBestScoreOfLevel(
                          indexOfScoreselected,
                          Levels::GetLevelIdentificationOfNumberOfList(levelToShowScore));
            break;
        // Another selection leaves the text and rewards as they are, but still asks for the world
        // total to be redrawn.
        default:
            ShowTotalScoreOfWorld::refreshScores = true;
            return;
    }
    // onCreate only logs a missing Text, so the reference is tested at each draw and the rewards
    // below still work without it.
    if (!dontShowText)
        if (engine::Text* text = thisText.get()) text->text = engine::FormatNumber(value, format);
    // Rewards compare the raw value, not the formatted text. Empty reward entries are logged only
    // for the level score, selection 1.
    if (activateObjects)
        ScoreRewards::SwitchOn(objectsToActivate, valuesToActivate, value,
                               whatToShowSelected == 1 ? this : nullptr);
    ShowTotalScoreOfWorld::refreshScores = true;
}
