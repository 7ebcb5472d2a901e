/*
 * Remembers a collected object by the presence of its code as a store key; the lookup ignores the
 * value.
 */
#include "saved/ObjectsInGame.h"

#include "saved/ProgressStore.h"

namespace KestroSavedData {

void ObjectsInGame::SetObjectObtained(const std::string& objectCode) { ProgressStore::SetInt(objectCode, 1); }

bool ObjectsInGame::IsThisObjectObtainedBefore(const std::string& objectCode) {
    return ProgressStore::HasKey(objectCode);
}

}  // namespace KestroSavedData
