/*
 * Turns a click on its object into a deletion of the stored save point, listening only while
 * enabled.
 */
#include "levelflow/ButtonDeleteSavePoints.h"

#include "saved/SavePoints.h"

KESTRO_REGISTER(ButtonDeleteSavePoints)

void ButtonDeleteSavePoints::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { OnClicked(); });
}
void ButtonDeleteSavePoints::onDisable() { clicks_.Stop(); }
void ButtonDeleteSavePoints::OnClicked() { KestroSavedData::SavePoints::DeleteSavePoint(); }
