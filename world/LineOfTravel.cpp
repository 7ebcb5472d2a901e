/*
 * Shows how far objects are through a level by sliding UI markers along a line. onStart pairs each
 * object with a marker, finds or takes the start and end of the level, and lets Measure work out
 * the length of the level and of the line. If that succeeds, a routine calls RefreshPositions
 * again and again, which turns an object's distance to the end into a place on the line. Objects
 * and markers are paired by index in two lists, and both lengths are measured only once.
 */
#include "world/LineOfTravel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"

KESTRO_REGISTER(LineOfTravel)

namespace {
// The goal and the save points belong to the level flow, above this layer: found by type name.
constexpr const char* kGoalType = "WinLevel";
constexpr const char* kSavePointType = "SavePoint";

// Has to choose between the two kinds of position just as SetLocalPoint does, since
// RefreshPositions reads a point here, changes one axis and writes it back there.
engine::Vec2 LocalPoint(engine::GameObject& element) {
    if (auto* rect = element.GetComponent<engine::RectTransform>()) return rect->anchoredPosition;
    return element.transform().localPosition().xy();
}

void SetLocalPoint(engine::GameObject& element, engine::Vec2 point) {
    if (auto* rect = element.GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = point;
        return;
    }
    // Only x and y are replaced, so the marker keeps its depth.
    const engine::Vec3 local = element.transform().localPosition();
    element.transform().setLocalPosition({point.x, point.y, local.z});
}

float DistanceXY(engine::GameObject& a, engine::GameObject& b) {
    return (a.transform().position().xy() - b.transform().position().xy()).length();
}
}  // namespace

void LineOfTravel::Describe(engine::Fields<LineOfTravel>& f) {
    f(KESTRO_FIELD(LineOfTravel, orientationOfLine))(KESTRO_FIELD(LineOfTravel, objectsToShowInLine));
    f(KESTRO_FIELD(LineOfTravel, travelersUI))(KESTRO_FIELD(LineOfTravel, startOfScene));
    f(KESTRO_FIELD(LineOfTravel, endOfScene))(KESTRO_FIELD(LineOfTravel, aPointUI));
    f(KESTRO_FIELD(LineOfTravel, bPointUI))(KESTRO_FIELD(LineOfTravel, delayToRefreshPositions));
    f(KESTRO_FIELD(LineOfTravel, findPlayer))(KESTRO_FIELD(LineOfTravel, findGoal));
    f(KESTRO_FIELD(LineOfTravel, findSavePoints))(KESTRO_FIELD(LineOfTravel, playerObjectInLine));
    f(KESTRO_FIELD(LineOfTravel, goalObjectInLine))(KESTRO_FIELD(LineOfTravel, savePointObjectInLine));
    f(KESTRO_FIELD(LineOfTravel, autoAsignStartAndEnd))(KESTRO_FIELD(LineOfTravel, gameDistance));
    f(KESTRO_FIELD(LineOfTravel, uIStartDistance));
}

engine::GameObject* LineOfTravel::FindGoal() const {
    for (engine::GameObject* o : gameObject().engine().objects())
        if (o->inPlay() && o->activeInHierarchy() && o->GetComponentByName(kGoalType)) return o;
    return nullptr;
}

void LineOfTravel::Track(engine::GameObject* object, engine::GameObject* marker) {
    // Both lists grow together, even for a missing object or marker, because index i in one
    // belongs to index i in the other. Skipping an empty entry would shift the later pairs.
    objectsToShowInLine.push_back(object ? object->ref() : engine::Ref<engine::GameObject>{});
    travelersUI.push_back(marker ? marker->ref() : engine::Ref<engine::GameObject>{});
}

void LineOfTravel::AddSavePoints() {
    engine::Engine& engine = gameObject().engine();
    // Markers go under the same parent as the line's first end point, so that their local
    // positions are measured in the same space as the line.
    engine::GameObject* parent = aPointUI ? aPointUI->parent() : gameObject().parent();
    // The save points are gathered before the first marker is made, so that creating objects does
    // not disturb the walk over the engine's objects.
    std::vector<engine::GameObject*> savePoints;
    for (engine::GameObject* o : engine.objects())
        if (o->inPlay() && o->activeInHierarchy() && o->GetComponentByName(kSavePointType))
            savePoints.push_back(o);
    for (engine::GameObject* savePoint : savePoints) {
        engine::GameObject* marker = parent ? engine.InstantiateAsChild(savePointObjectInLine, *parent)
                                            : engine.Instantiate(savePointObjectInLine, {});
        if (marker) marker->SetSiblingIndex(0);  // behind the player's and the goal's markers
        Track(savePoint, marker);
    }
}

void LineOfTravel::onStart() {
    engine::GameObject* player = Player::playerTransform.get();
    // The goal is looked up if either option needs it: one to give it a marker, the other to use
    // it as the end of the level.
    engine::GameObject* goal = findGoal || autoAsignStartAndEnd ? FindGoal() : nullptr;
    // A missing player is still tracked; its empty entry makes RefreshPositions hide the marker.
    // The goal is added only when found.
    if (findPlayer) Track(player, playerObjectInLine.get());
    if (findGoal && goal) Track(goal, goalObjectInLine.get());
    if (findSavePoints) AddSavePoints();
    if ((findGoal || autoAsignStartAndEnd) && !goal) {
        engine::Log::Warning(
            "LineOfTravel on \"" + gameObject().name() +
            "\": the level has no WinLevel goal (an endless level?); the markers stay where they are");
        // The routine is not started, so markers already paired above are not moved either.
        return;
    }
    if (autoAsignStartAndEnd) {
        endOfScene = goal->ref();
        // The start is a new object left where the player stands now, so it does not travel along
        // with the player. Without a player it is the world origin.
        const engine::Vec3 at = player ? player->transform().position() : engine::Vec3{};
        startOfScene = gameObject().engine().CreateObject("StartOfScene", at)->ref();
    }
    if (Measure()) StartRoutine(RefreshForever());
}

// A level whose start and end are one place has no length to share out along the line.
bool LineOfTravel::Measure() {
    if (!startOfScene || !endOfScene || !aPointUI || !bPointUI) {
        engine::Log::Warning(
            "LineOfTravel on \"" + gameObject().name() +
            "\": the start, the end or an end of the line is not set; the markers stay where they are");
        return false;
    }
    // Taken once, so moving the start or the end later does not change the scale.
    gameDistance = DistanceXY(*startOfScene, *endOfScene);
    uIStartDistance = (LocalPoint(*aPointUI) - LocalPoint(*bPointUI)).length();
    // RefreshPositions divides by gameDistance, so a length close to zero must not get that far.
    if (gameDistance >= 1e-6f) return true;
    engine::Log::Warning(
        "LineOfTravel on \"" + gameObject().name() +
        "\": the start and the end of the level are at one place; the markers stay where they are");
    return false;
}

engine::Routine LineOfTravel::RefreshForever() {
    while (true) {
        // The first refresh comes before the first wait, so the markers do not stand in their old
        // places for a whole delay.
        RefreshPositions();
        co_await engine::WaitSeconds{delayToRefreshPositions};
    }
}

void LineOfTravel::RefreshPositions() {
    engine::GameObject* end = endOfScene.get();
    if (!end || gameDistance < 1e-6f) return;
    // The lists can also be set as fields of the component and may differ in length; entries
    // without a partner are left out.
    const size_t count = std::min(objectsToShowInLine.size(), travelersUI.size());
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* tracked = objectsToShowInLine[i].get();
        engine::GameObject* marker = travelersUI[i].get();
        if (!marker) continue;
        if (!tracked) {
            // The tracked object is gone or was not there, so its marker is hidden; nothing here
            // shows it again.
            marker->SetActive(false);
            continue;
        }
        // Distance to the end as a share of the level, mapped to a line centred on zero. With a
        // level of 200 and a line of 400, an object at the start is at 100 percent and lands on
        // 200 - 400 = -200, one 50 from the end is at 25 percent and lands on 200 - 100 = 100, and
        // one at the end lands on 200. Nothing clamps the result: 300 away gives -400.
        const float percent = DistanceXY(*tracked, *end) * 100.f / gameDistance;
        const float along = uIStartDistance * 0.5f + (uIStartDistance / -100.f) * percent;
        // The marker's own point is the base, so the axis across the line keeps its value.
        engine::Vec2 point = LocalPoint(*marker);
        (orientationOfLine == Orientation::Horizontal ? point.x : point.y) = along;
        SetLocalPoint(*marker, point);
    }
}
