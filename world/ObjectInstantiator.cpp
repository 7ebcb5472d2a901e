/*
 * Spawns the listed templates one at a time on a timer, pauses, and repeats the list for a set
 * number of groups. A start flag, raised at level start or by a collider with a listed tag, opens
 * the per-frame work, and nothing here lowers it again. Each frame then either advances the pause
 * or tries the next spawn, with inTimerToNextGroup choosing between them.
 */
#include "world/ObjectInstantiator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"

KESTRO_REGISTER(ObjectInstantiator)

void ObjectInstantiator::Describe(engine::Fields<ObjectInstantiator>& f) {
    f(KESTRO_FIELD(ObjectInstantiator, instantiateWhenGameStart))(
        KESTRO_FIELD(ObjectInstantiator, whenStartToInstantiate));
    f(KESTRO_FIELD(ObjectInstantiator, whereInstantiate))(KESTRO_FIELD(ObjectInstantiator, tagsToActivate));
    f(KESTRO_FIELD(ObjectInstantiator, objToInstantiate))(
        KESTRO_FIELD(ObjectInstantiator, timeToInstantiate));
    f(KESTRO_FIELD(ObjectInstantiator, timeToNextGroup))(KESTRO_FIELD(ObjectInstantiator, maxGroups));
    f(KESTRO_FIELD(ObjectInstantiator, groupsInstantiated))(
        KESTRO_FIELD(ObjectInstantiator, objsInstantiatedOfList));
    f(KESTRO_FIELD(ObjectInstantiator, inTimerToNextGroup))(
        KESTRO_FIELD(ObjectInstantiator, startToInstantiate));
}

void ObjectInstantiator::onStart() {
    if (instantiateWhenGameStart) startToInstantiate = true;
}

void ObjectInstantiator::onTriggerEnter(const engine::Collision& other) {
    if (whenStartToInstantiate == WhenStart::TriggerEnter) Touched(other);
}

void ObjectInstantiator::onContactBegin(const engine::Collision& other) {
    if (whenStartToInstantiate == WhenStart::ContactBegin) Touched(other);
}

void ObjectInstantiator::Touched(const engine::Collision& other) {
    if (instantiateWhenGameStart) return;
    // An empty tag list matches nothing, so touch alone can then never start the spawner.
    if (std::find(tagsToActivate.begin(), tagsToActivate.end(), other.tag()) != tagsToActivate.end())
        startToInstantiate = true;
}

void ObjectInstantiator::onUpdate() {
    // With maxGroups at 0 nothing is spawned, even after a start.
    if (!startToInstantiate || groupsInstantiated >= maxGroups) return;
    if (inTimerToNextGroup)
        Pause();
    else
        InstantiateNext();
}

void ObjectInstantiator::Pause() {
    timerToNextGroup += engine::Time::deltaTime();
    if (timerToNextGroup <= timeToNextGroup) return;
    timerToNextGroup = 0;
    inTimerToNextGroup = false;
    // A group counts only once its pause is over, so the last group is followed by a pause too.
    groupsInstantiated += 1;
}

void ObjectInstantiator::InstantiateNext() {
    timerToInstantiate += engine::Time::deltaTime();
    const int count = static_cast<int>(objToInstantiate.size());
    // The first object waits as well: at 0.5 s, three templates appear at about 0.5, 1.0 and 1.5
    // s. At 0 s one appears per frame.
    if (timerToInstantiate >= timeToInstantiate && objsInstantiatedOfList >= 0 &&
        objsInstantiatedOfList < count) {
        const engine::Vec3 at =
            whereInstantiate ? whereInstantiate->transform().position() : transform().position();
        gameObject().engine().InstantiateAt(objToInstantiate[static_cast<size_t>(objsInstantiatedOfList)],
                                            at);
        timerToInstantiate = 0;
        objsInstantiatedOfList += 1;
    }
    // An empty list gets here at once, so its groups pass as pauses alone.
    if (objsInstantiatedOfList >= count) {
        inTimerToNextGroup = true;
        objsInstantiatedOfList = 0;
    }
}
