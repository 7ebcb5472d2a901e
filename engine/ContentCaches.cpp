/*
 * Empties six content caches one after another; a cache that stores numbers handed out by another
 * belongs ahead of it in that order.
 */
#include "engine/ContentCaches.h"

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/AnimationController.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAssets.h"

namespace engine {

void ResetContentCaches() {
    Material::ClearCaches();
    AnimationController::ClearCaches();
    SpriteAssets::ClearCaches();
    AudioClips::ClearCaches();
    SortingLayers::ClearCaches();
    Resources::ClearCaches();
}

}  // namespace engine
