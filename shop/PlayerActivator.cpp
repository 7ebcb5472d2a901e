/*
 * Settles which character plays a level. It first decides the wanted identification, then collects
 * the characters below this object, and removes those that do not match before it detaches and
 * activates the rest. That order matters because characters publish shared values, and the kept
 * one has to publish last.
 */
#include "shop/PlayerActivator.h"

#include <algorithm>

#include "data/PlayersManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "player/Player.h"
#include "saved/PlayerProgress.h"

KESTRO_REGISTER(PlayerActivator)

void PlayerActivator::Describe(engine::Fields<PlayerActivator>& f) {
    f(KESTRO_FIELD(PlayerActivator, whatActivate))(KESTRO_FIELD(PlayerActivator, playerToActivate));
}

void PlayerActivator::DecideCharacter() {
    switch (whatActivate) {
        case WhatActivate::SpecificPlayer:
            // The number set by hand is used as it stands.
            break;
        case WhatActivate::SavedPlayer:
            playerToActivate = KestroSavedData::Player::PlayerSelection::GetPlayerSelected();
            break;
        case WhatActivate::AleatoryPlayer: {
            // Any character of the catalogue, owned or not.
            const int count = static_cast<int>(PlayersManager::instance().playerNames.size());
            // With an empty catalogue no number is drawn and playerToActivate keeps its present
            // value.
            if (count > 0) playerToActivate = engine::Random::Range(0, count);
            break;
        }
    }
}

std::vector<Player*> PlayerActivator::Kept(const std::vector<Player*>& characters) const {
    // More than one character can be kept: with identifications 0, 1, 1 and playerToActivate 1,
    // the second and third both stay.
    std::vector<Player*> kept;
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(kept),
                 [this](const Player* p) { return p->playerIdentification == playerToActivate; });
    if (kept.empty() && !characters.empty()) {
        engine::Log::Error("PlayerActivator on \"" + name() + "\": no character has the identification " +
                           std::to_string(playerToActivate) + "; \"" + characters.front()->name() +
                           "\" plays instead");
        kept.push_back(characters.front());
    }
    return kept;
}

void PlayerActivator::onCreate() {
    DecideCharacter();
    // Inactive objects have to be included, since the characters are authored inactive.
    const std::vector<Player*> characters = gameObject().GetComponentsInChildren<Player>(true);
    if (characters.empty()) {
        engine::Log::Error("PlayerActivator on \"" + name() + "\": there is no character below it");
        return;
    }
    const std::vector<Player*> kept = Kept(characters);
    for (Player* character : characters)
        if (std::find(kept.begin(), kept.end(), character) == kept.end()) {
            // Switched off before Destroy, so a discarded character is already inactive while it
            // is being removed.
            character->gameObject().SetActive(false);
            engine::Engine::Current().Destroy(&character->gameObject());
        }
    for (Player* character : kept) {
        // Detached before it is activated, so the character is already a top-level object when it
        // becomes active.
        character->gameObject().SetParent(nullptr, true);
        character->gameObject().SetActive(true);
        // A character authored active published its parts before a discarded one overwrote them.
        character->SetValuesOfStaticVariables();
    }
}
