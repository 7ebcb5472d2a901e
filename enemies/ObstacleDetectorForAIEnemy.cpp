/*
 * Narrows the contacts of a trigger area down to obstacles and hands them to an enemy movement.
 * The start hook finds that mover and folds the layer names into a bit mask; each trigger stay
 * then only reads both, so a later change to layersToDetect has no effect, while tagsToDetect is
 * read afresh.
 */
#include "enemies/ObstacleDetectorForAIEnemy.h"

#include <algorithm>

#include "enemies/AIEnemyMovement.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using Detector = ObstacleDetectorForAIEnemy;

KESTRO_REGISTER(ObstacleDetectorForAIEnemy)

void Detector::Describe(engine::Fields<Detector>& f) {
    f(KESTRO_FIELD(Detector, layersToDetect))(KESTRO_FIELD(Detector, tagsToDetect));
}

void Detector::onStart() {
    iAEnemy = engine::Ref<AIEnemyMovement>(gameObject().GetComponentInParent<AIEnemyMovement>());
    if (!iAEnemy)
        engine::Log::Warning(
            "object \"" + gameObject().name() +
            "\": ObstacleDetectorForAIEnemy: no AIEnemyMovement on it or above it; it reports "
            "nothing");
    // Layer names are looked up once here so that a physics step compares bits only.
    const engine::Project& project = gameObject().engine().project();
    layerMask_ = 0;
    for (const std::string& name : layersToDetect) {
        const int layer = project.NameToLayer(name);
        // An unknown name gives a negative number and is skipped, since a shift by it is
        // undefined. Layers 1 and 3 give the mask 2 + 8 = 10.
        if (layer >= 0) layerMask_ |= 1u << layer;
    }
}

bool Detector::IsObstacle(const engine::Collision& other) const {
    if (!other.gameObject) return false;
    if (layerMask_ & (1u << other.gameObject->layer())) return true;
    return std::find(tagsToDetect.begin(), tagsToDetect.end(), other.tag()) != tagsToDetect.end();
}

void Detector::onTriggerStay(const engine::Collision& other) {
    AIEnemyMovement* enemy = iAEnemy.get();
    if (enemy && IsObstacle(other)) enemy->ObstacleDetection(other);
}
