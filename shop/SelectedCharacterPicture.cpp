/*
 * Writes the sprite name listed for the selected character into an Image each time the component
 * is enabled. Without an Image, or with a selection the list does not cover, it logs an error and
 * leaves the picture as it was.
 */
#include "shop/SelectedCharacterPicture.h"

#include "engine/Log.h"
#include "saved/PlayerProgress.h"

using KestroSavedData::Player::PlayerSelection;

KESTRO_REGISTER(SelectedCharacterPicture)

void SelectedCharacterPicture::Describe(engine::Fields<SelectedCharacterPicture>& f) {
    f(KESTRO_FIELD(SelectedCharacterPicture, pictures))(KESTRO_FIELD(SelectedCharacterPicture, image));
}

void SelectedCharacterPicture::onEnable() {
    engine::Image* target = image ? image.get() : gameObject().GetComponent<engine::Image>();
    if (!target) {
        engine::Log::Error("object \"" + gameObject().name() +
                           "\": SelectedCharacterPicture: image: not set and no Image on the object");
        return;
    }
    const int chosen = PlayerSelection::GetPlayerSelected();
    // Both ends are tested before the casts to size_t: with three pictures, -1 and 3 stop here and
    // 0 to 2 go on.
    if (chosen < 0 || chosen >= static_cast<int>(pictures.size())) {
        engine::Log::Error("object \"" + gameObject().name() + "\": SelectedCharacterPicture: pictures: " +
                           "no picture for character " + std::to_string(chosen));
        return;
    }
    // An empty entry keeps the picture the scene drew.
    if (!pictures[static_cast<size_t>(chosen)].empty())
        target->sprite = pictures[static_cast<size_t>(chosen)];
}
