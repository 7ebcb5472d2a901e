/*
 * Draws the sum of a world's best scores into the Text on the same object and, if asked to,
 * switches reward objects on from that sum. A draw happens on enabling and then in each update
 * where the redraw helper reports one as due. The end of each frame is passed on to that helper
 * too.
 */
#include "scores/ShowTotalScoreOfWorld.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Text.h"
#include "saved/Scores.h"
#include "scores/ScoreRewards.h"

KESTRO_REGISTER(ShowTotalScoreOfWorld)

void ShowTotalScoreOfWorld::Describe(engine::Fields<ShowTotalScoreOfWorld>& f) {
    using S = ShowTotalScoreOfWorld;
    f(KESTRO_FIELD(S, indexOfScoreselected))(KESTRO_FIELD(S, format))(KESTRO_FIELD(S, worldToShowTotalScore))(
        KESTRO_FIELD(S, activateObjects))(KESTRO_FIELD(S, valuesToActivate))(
        KESTRO_FIELD(S, objectsToActivate))(KESTRO_FIELD(S, thisText));
}

void ShowTotalScoreOfWorld::onCreate() {
    thisText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    if (!thisText)
        engine::Log::Error("ShowTotalScoreOfWorld on \"" + gameObject().name() +
                           "\": there is no Text on the object to show the score");
}

void ShowTotalScoreOfWorld::onEnable() { RefreshScores(); }

void ShowTotalScoreOfWorld::onUpdate() {
    if (redraw_.Due()) RefreshScores();
}

void ShowTotalScoreOfWorld::onAfterFrame() { redraw_.AfterFrame(); }

void ShowTotalScoreOfWorld::RefreshScores() {
    // Stands in the draw itself, so that a draw from onEnable is reported to the helper just as
    // one from onUpdate is.
    redraw_.Drawn();
    const float value =
        KestroSavedData::Scores::Score::GetTotalBestScoreOfWorld(worldToShowTotalScore, indexOfScoreselected);
    // Without a Text only this step is skipped; the rewards below are still tested against the
    // sum.
    if (engine::Text* text = thisText.get()) text->text = engine::FormatNumber(value, format);
    if (activateObjects) ScoreRewards::SwitchOn(objectsToActivate, valuesToActivate, value, nullptr);
}
