/*
 * Finds a collision's enemy movement through the part lookup shared in Movers.
 */
#include "enemies/SlipperyPlatformForEnemies.h"

#include "world/Movers.h"

KESTRO_REGISTER(SlipperyPlatformForEnemies)

AIEnemyMovement* SlipperyPlatformForEnemies::MoverOf(const engine::Collision& other) {
    return Movers::PartOf<AIEnemyMovement>(other);
}
