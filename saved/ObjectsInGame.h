#pragma once
#include <string>

namespace KestroSavedData {

/// One-time objects already collected, saved under their object code (scene name, x, y
/// and object name joined by "-").
struct ObjectsInGame {
    static void SetObjectObtained(const std::string& objectCode);
    static bool IsThisObjectObtainedBefore(const std::string& objectCode);
};

}  // namespace KestroSavedData
