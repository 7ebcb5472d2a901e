/*
 * Draws the player's health and lives and applies the costs of running out of either. onStart
 * publishes the defaults to PlayerStats, finds the level end controller and draws the first state;
 * after that, code that changes PlayerStats calls RefreshLife to have the change shown and judged.
 * RefreshLife draws, applies the health rule, then the lives rule, and draws again if a rule
 * restored a value. The rules take lives, refill health and leave the configured consequences to
 * ActivateAction, which may end the level, clear level progress or delete the save point.
 */
#include "life/PlayerLifeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Contract.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "life/PlayerLifeIncrease_OnEnter.h"
#include "player/ImmunityTime.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "saved/Levels.h"
#include "saved/PlayerProgress.h"
#include "saved/SavePoints.h"
#include "world/DismountOfPlayer.h"

KESTRO_REGISTER(PlayerLifeManager)

using KestroSavedData::Levels;
using KestroSavedData::SavePoints;
using KestroSavedData::Player::PlayerStats;
using State = KestroEnumerations::PlayerStatesEnum;

namespace {

/// The consequences configured for one of the two actions.
struct ActionSettings {
    // ActivateAction fills these members by position, so a new order here must be repeated in its
    // two lists; five bools in the wrong order would still compile.
    bool kill;
    bool clearAllLevels;
    bool clearLevelsOfWorld;
    bool deleteSavePoint;
    bool showContinue;
};

/// Icons for a health: the health rounded up, none for 0 or less, at most `limit`.
int HealthIconCount(float health, int limit) {
    if (!(health > 0)) return 0;
    // Comparing before the cast keeps a huge stored health from overflowing int. With a limit of
    // 100, 2.1 gives 3 and 250 gives 100.
    if (health >= static_cast<float>(limit)) return limit;
    return static_cast<int>(std::ceil(health));
}

}  // namespace

void PlayerLifeManager::Describe(engine::Fields<PlayerLifeManager>& f) {
    using P = PlayerLifeManager;
    f(KESTRO_FIELD(P, killPlayerWhenHealth0))(KESTRO_FIELD(P, deleteAllLevelsClearedWhenHealth0))(
        KESTRO_FIELD(P, deleteAllLevelsClearedOfCurrentWorldWhenHealth0))(
        KESTRO_FIELD(P, deleteSavePointsOfCurrentLevelWhenHealth0));
    f(KESTRO_FIELD(P, killPlayerWhenLives0))(KESTRO_FIELD(P, deleteAllLevelsClearedWhenLives0))(
        KESTRO_FIELD(P, deleteAllLevelsClearedOfCurrentWorldWhenLives0))(
        KESTRO_FIELD(P, deleteSavePointsOfCurrentLevelWhenLives0));
    f(KESTRO_FIELD(P, defaultTotalLives))(KESTRO_FIELD(P, defaultHealth))(KESTRO_FIELD(P, immunityTime))(
        KESTRO_FIELD(P, countLive0))(KESTRO_FIELD(P, countHealth0));
    f(KESTRO_FIELD(P, useHealthFilling))(KESTRO_FIELD(P, healthFillerImage))(
        KESTRO_FIELD(P, useHealthCounter))(KESTRO_FIELD(P, healthCounterParent))(
        KESTRO_FIELD(P, healthIconForLifeCounter))(KESTRO_FIELD(P, fillLenghtOfLife));
    f(KESTRO_FIELD(P, showTotalLives))(KESTRO_FIELD(P, totalLivesText))(KESTRO_FIELD(P, formatTotalLives))(
        KESTRO_FIELD(P, usePlayerIcon))(KESTRO_FIELD(P, uIOfPlayerIcon))(KESTRO_FIELD(P, playerIcon));
    f(KESTRO_FIELD(P, showContinueIfHealth0))(KESTRO_FIELD(P, showContinueIfLives0))(KESTRO_FIELD(
        P, initialLife))(KESTRO_FIELD(P, timerOfImmunity))(KESTRO_FIELD(P, finishLevelController));
}

void PlayerLifeManager::onStart() {
    // With 0 default lives that do not count, the lives rule would restore a stock that is itself
    // exhausted.
    if (defaultTotalLives == 0 && !countLive0)
        engine::Log::Error("Error: The player should have at less one live point or should count the live 0");
    PlayerStats::_defaultTotalLives = defaultTotalLives;
    PlayerStats::_defaultHealth = defaultHealth;
    // Found before the first RefreshLife, because a saved health that is already exhausted can end
    // the level there.
    finishLevelController =
        engine::Ref<LevelEndController>(engine::Engine::Current().FindObjectOfType<LevelEndController>());
    livesPattern_ = " " + formatTotalLives;
    if (fillLenghtOfLife) PlayerStats::SetHealth(defaultHealth);
    if (useHealthFilling) {
        // Taken before RefreshLife, which may refill the health, so the bar's full mark is the
        // health the level started with.
        initialLife = PlayerStats::GetHealth();
        RefreshLife();
    } else if (useHealthCounter) {
        // The refresh comes first: it fills icons_, and MakeSpareIcons counts those before it
        // makes more.
        RefreshLife();
        MakeSpareIcons();
    }
    if (usePlayerIcon)
        if (engine::Image* portrait = uIOfPlayerIcon.get()) portrait->sprite = playerIcon;
}

void PlayerLifeManager::onUpdate() { KeepImmunityTime(timerOfImmunity, immunityTime); }

// The health rule runs first because it takes a life, and the lives rule must see that loss. With
// health 0, lives 1 and neither zero counted, lives drop to 0, health is refilled, the "health0"
// action is skipped and the lives rule runs "lives0"; with lives 3 they drop to 2 and "health0"
// runs.
void PlayerLifeManager::RefreshLife() {
    RefreshDisplays();
    const bool healthRestored = ApplyHealthExhausted();
    const bool livesRestored = ApplyLivesExhausted();
    // The rules above wrote new values: the displays must not keep showing the exhausted ones.
    if (healthRestored || livesRestored) RefreshDisplays();
}

void PlayerLifeManager::RefreshDisplays() {
    if (useHealthFilling && healthFillerImage)
        RefreshHealthBar();
    else if (useHealthCounter)
        RefreshHealthIcons();
    RefreshLivesText();
}

void PlayerLifeManager::RefreshHealthBar() {
    // The bar is measured against the health at level start; a start at 0 would divide by 0.
    float full = initialLife > 0 ? initialLife : PlayerStats::_defaultHealth;
    // Started at 4, a health of 3 fills 0.75 of the bar; a heal to 5 gives 1.25 and is clamped to
    // 1.
    float fraction = full > 0 ? PlayerStats::GetHealth() / full : 0.f;
    healthFillerImage->setFillAmount(engine::Clamp01(fraction));
}

void PlayerLifeManager::RefreshHealthIcons() {
    engine::GameObject& row = *healthCounterParent;
    const int count = HealthIconCount(PlayerStats::GetHealth(), kMaxHealthIcons);
    // Rebuilding an unchanged row would copy templates every frame of a drain.
    bool unchanged = row.children().size() == icons_.size() && static_cast<int>(icons_.size()) == count;
    // Icons are compared by identity, so a foreign child or a destroyed icon also forces a
    // rebuild. A drain from 2.9 to 2.1 keeps 3 icons and stops here.
    for (size_t i = 0; unchanged && i < icons_.size(); ++i) unchanged = icons_[i].get() == row.children()[i];
    if (unchanged) return;

    engine::Engine& engine = engine::Engine::Current();
    if (spareIcons_.capacity() == 0) spareIcons_.reserve(kMaxHealthIcons), icons_.reserve(kMaxHealthIcons);
    // Every child leaves the row; the icons this display made are kept for the next rows.
    while (!row.children().empty()) {
        engine::GameObject* child = row.children().back();
        // Detaching precedes the ownership test so that both kinds of child leave the row and the
        // loop can end.
        child->SetParent(nullptr, false);
        const bool own =
            std::any_of(icons_.begin(), icons_.end(), [&](const auto& r) { return r.get() == child; });
        if (!own) {
            engine.Destroy(child);
            continue;
        }
        child->SetActive(false);
        spareIcons_.push_back(child->ref());
    }
    // Cleared after the loop, which needs the old list to recognise its own icons.
    icons_.clear();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* icon = TakeSpareIcon(row);
        if (!icon) icon = engine.InstantiateAsChild(healthIconForLifeCounter, row);
        if (!icon) break;  // the missing template has been reported
        icons_.push_back(icon->ref());
    }
}

// Icons for the most health the level can show are made now and kept hidden, so that a heal
// above the icons shown takes one instead of copying the template during play.
void PlayerLifeManager::MakeSpareIcons() {
    engine::GameObject* row = healthCounterParent.get();
    if (!row) return;
    // With a default of 5, a pick-up worth 2 and 3 icons shown, the most is 7, so 4 spares are
    // made.
    const size_t most = static_cast<size_t>(HealthIconCount(MostHealthOfLevel(), kMaxHealthIcons));
    engine::Engine& engine = engine::Engine::Current();
    while (icons_.size() + spareIcons_.size() < most) {
        engine::GameObject* icon = engine.InstantiateAsChild(healthIconForLifeCounter, *row);
        if (!icon) return;  // the missing template has been reported
        // Taken off the row at once, so that the row's children still match icons_ at the next
        // refresh.
        icon->SetParent(nullptr, false);
        icon->SetActive(false);
        spareIcons_.push_back(icon->ref());
    }
}

// A heal pick-up raises only a health below the default, so no more than the default and its gain.
float PlayerLifeManager::MostHealthOfLevel() const {
    float most = std::max(PlayerStats::GetHealth(), PlayerStats::_defaultHealth);
    for (const PlayerLifeIncrease_OnEnter* heal :
         engine::Engine::Current().FindObjectsOfType<PlayerLifeIncrease_OnEnter>(true))
        if (heal->whatIncrease == PlayerLifeIncrease_OnEnter::WhatIncrease::Health)
            most = std::max(most, PlayerStats::_defaultHealth + heal->howManyIncrease);
    return most;
}

engine::GameObject* PlayerLifeManager::TakeSpareIcon(engine::GameObject& row) {
    // Works from the end of the list and drops references whose icon is gone; null tells the
    // caller to copy the template.
    while (!spareIcons_.empty()) {
        engine::GameObject* icon = spareIcons_.back().get();
        spareIcons_.pop_back();
        if (!icon) continue;  // destroyed meanwhile
        icon->SetParent(&row, false);
        icon->SetActive(true);
        return icon;
    }
    return nullptr;
}

void PlayerLifeManager::RefreshLivesText() {
    if (!showTotalLives) return;
    engine::Text* text = totalLivesText.get();
    if (!text) return;
    const int lives = PlayerStats::GetTotalLives();
    // livesShown_ is empty until the first write, so that one is not skipped; a text emptied
    // elsewhere is written again too.
    if (livesShown_ == lives && !text->text.empty()) return;
    text->text = engine::FormatNumber(lives, livesPattern_);
    livesShown_ = lives;
}

// With countLive0 a stored 0 counts as 1, so the stock is exhausted only below 0.
int PlayerLifeManager::LivesCounted() const { return PlayerStats::GetTotalLives() + (countLive0 ? 1 : 0); }

bool PlayerLifeManager::ApplyHealthExhausted() {
    // With countHealth0 the limit moves from 0 to -1: a health of -0.5 counts as 0.5 and is not
    // exhausted.
    const float health = PlayerStats::GetHealth() + (countHealth0 ? 1.f : 0.f);
    if (health > 0) return false;
    // Set anew for the action below: a continue is offered unless the save point is to be deleted.
    showContinueIfHealth0 = !deleteSavePointsOfCurrentLevelWhenHealth0;
    PlayerStats::AddTotalLives(-1);
    PlayerStates::SetPlayerStateValue(State::PlayerLoseOneLive, true);
    PlayerStats::SetHealth(PlayerStats::_defaultHealth);
    // When no life is left, the lives rule runs next with its own consequences, so the health
    // action is left out to keep the level from being lost twice.
    if (LivesCounted() >= 1) {
        DismountIfRiding();
        ActivateAction("health0");
    }
    return true;
}

bool PlayerLifeManager::ApplyLivesExhausted() {
    if (LivesCounted() > 0) return false;
    showContinueIfLives0 = !deleteSavePointsOfCurrentLevelWhenLives0;
    PlayerStates::SetPlayerStateValue(State::PlayerLoseAllLives, true);
    DismountIfRiding();
    // Without this refill the next refresh would find the lives exhausted again and repeat the
    // action.
    PlayerStats::SetTotalLives(defaultTotalLives);
    ActivateAction("lives0");
    return true;
}

void PlayerLifeManager::DismountIfRiding() {
    if (!PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount)) return;
    if (gameObject().GetComponent<DismountOfPlayer>()) DismountOfPlayer::DismountPlayer();
}

void PlayerLifeManager::ActivateAction(std::string_view actionFor) {
    ActionSettings settings{};
    if (actionFor == "health0")
        settings = {killPlayerWhenHealth0, deleteAllLevelsClearedWhenHealth0,
                    deleteAllLevelsClearedOfCurrentWorldWhenHealth0,
                    deleteSavePointsOfCurrentLevelWhenHealth0, showContinueIfHealth0};
    else if (actionFor == "lives0")
        settings = {killPlayerWhenLives0, deleteAllLevelsClearedWhenLives0,
                    deleteAllLevelsClearedOfCurrentWorldWhenLives0, deleteSavePointsOfCurrentLevelWhenLives0,
                    showContinueIfLives0};
    else
        return;
    // The level end comes first: it decides about the continue before the save point goes.
    if (settings.kill) LoseLevel(settings.showContinue);
    if (settings.clearAllLevels) Levels::DisableAllLevelsCleared();
    if (settings.clearLevelsOfWorld)
        Levels::DisableAllLevelsClearedOfAWorld(
            Levels::SceneNameToWorldNumber(engine::Engine::Current().activeSceneName()));
    if (settings.deleteSavePoint) SavePoints::DeleteSavePoint();
}

void PlayerLifeManager::LoseLevel(bool showContinue) {
    LevelEndController* controller = finishLevelController.get();
    if (!controller) {
        engine::Log::Error("PlayerLifeManager on \"" + gameObject().name() +
                           "\": the level cannot be lost because the scene has no GameOverManager");
        // The other consequences in ActivateAction still run after this return.
        return;
    }
    controller->FinishTheGame("lose", showContinue);
}
