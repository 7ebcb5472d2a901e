#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Template.h"

/// The progress line of the HUD: a marker per tracked object (the player, the goal, the save
/// points) placed along the line by how far that object still is from the end of the level.
class LineOfTravel : public engine::Component {
    KESTRO_COMPONENT(LineOfTravel)
  public:
    enum class Orientation : int { Horizontal = 0, Vertical = 1 };

    Orientation orientationOfLine = Orientation::Horizontal;
    std::vector<engine::Ref<engine::GameObject>> objectsToShowInLine;
    std::vector<engine::Ref<engine::GameObject>> travelersUI;  ///< one marker per tracked object
    engine::Ref<engine::GameObject> startOfScene;
    engine::Ref<engine::GameObject> endOfScene;
    engine::Ref<engine::GameObject> aPointUI;  ///< the line's ends, in the HUD
    engine::Ref<engine::GameObject> bPointUI;
    float delayToRefreshPositions = 0.3f;  ///< seconds between marker updates
    bool findPlayer = false;
    bool findGoal = false;
    bool findSavePoints = false;
    engine::Ref<engine::GameObject> playerObjectInLine;
    engine::Ref<engine::GameObject> goalObjectInLine;
    /// Copied once per save point, under the line's parent and behind the other markers.
    engine::TemplateRef savePointObjectInLine;
    bool autoAsignStartAndEnd = false;
    float gameDistance = 0;     ///< world units from start to end of the level
    float uIStartDistance = 0;  ///< length of the drawn line, in its parent's units

    static void Describe(engine::Fields<LineOfTravel>& f);
    void onStart() override;
    /// Places every marker now.
    void RefreshPositions();

  private:
    engine::GameObject* FindGoal() const;
    void Track(engine::GameObject* object, engine::GameObject* marker);
    void AddSavePoints();
    bool Measure();
    engine::Routine RefreshForever();
};
