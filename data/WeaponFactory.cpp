/*
 * Loads the weapon and bullet catalogue and checks the links between its lists. Load first reads
 * all the fields, with ReadBullet and ReadWeapon filling single records. CheckCrossReferences then
 * compares list lengths and indices, which needs the complete lists. The verdict for loadedCleanly
 * is taken last, after the checks have had their chance to report.
 */
#include "data/WeaponFactory.h"

#include "data/CatalogueReader.h"

namespace {

void ReadBullet(CatalogueReader::Object& fields, BulletData& bullet) {
    fields.Read("bulletGameObject", bullet.bulletGameObject);
    fields.Read("collisionEffectGameObject", bullet.collisionEffectGameObject);
    fields.Read("bulletVelocity", bullet.bulletVelocity);
    fields.Read("maxDistance", bullet.maxDistance);
    // The name table lists the names in the order of the enum values: Grenade stands at position 1
    // and has the value 1. A new bullet type has to extend both in the same order.
    fields.ReadEnum("bulletType", bullet.bulletType, BulletData::kTypeNames);
    fields.Read("countdownToActivateGranade", bullet.countdownToActivateGranade);
    fields.Read("explosionOfGrenadeGameObject", bullet.explosionOfGrenadeGameObject);
    fields.ReadEnum("activationMode", bullet.activationMode, BulletData::kActivationModeNames);
}

void ReadWeapon(CatalogueReader::Object& fields, WeaponData& weapon) {
    fields.Read("weaponGameObject", weapon.weaponGameObject);
    fields.Read("shootingEffectGameObject", weapon.shootingEffectGameObject);
    fields.Read("defaultBulletQuantity", weapon.defaultBulletQuantity);
    fields.Read("infiniteBullets", weapon.infiniteBullets);
    fields.Read("timeToNextShot", weapon.timeToNextShot);
    fields.Read("bulletToShoot", weapon.bulletToShoot);
    fields.Read("startInWeaponInventory", weapon.startInWeaponInventory);
    fields.ReadEnum("weaponType", weapon.weaponType, WeaponFactory::kWeaponTypeNames);
    fields.Read("attackDuration", weapon.attackDuration);
    fields.Read("weaponCategory", weapon.weaponCategory);
    fields.Read("stopMovementWhenAttack", weapon.stopMovementWhenAttack);
    fields.Read("iUseACustomMovementScript", weapon.iUseACustomMovementScript);
    fields.Read("movementScript", weapon.movementScript);
    fields.Read("stoppingTime", weapon.stoppingTime);
    fields.Read("delayTimeBeforeAttack", weapon.delayTimeBeforeAttack);
    fields.Read("delayTimeBeforeShotActivation", weapon.delayTimeBeforeShotActivation);
}

// Expects a catalogue that has been read completely, since every check here measures against the
// final size of another list.
void CheckCrossReferences(const CatalogueReader& reader, WeaponFactory& catalogue) {
    // The data lists set the expected length and the name lists are measured against them: five
    // entries in weaponsData call for five weaponNames.
    MatchCatalogueListLength(reader, "weaponNames", catalogue.weaponNames, catalogue.weaponsData.size(),
                             "weaponsData");
    MatchCatalogueListLength(reader, "bulletNames", catalogue.bulletNames, catalogue.bulletData.size(),
                             "bulletData");
    for (size_t i = 0; i < catalogue.weaponsData.size(); ++i) {
        const WeaponData& weapon = catalogue.weaponsData[i];
        // The path names the record in reports, so the second weapon's category appears as
        // weaponsData[1].weaponCategory.
        std::string path = "weaponsData[" + std::to_string(i) + "]";
        CheckCatalogueIndex(reader, path + ".weaponCategory", weapon.weaponCategory,
                            catalogue.weaponCategories.size(), "weaponCategories");
        // A melee weapon's bulletToShoot is not checked, so a catalogue of melee weapons alone can
        // leave bulletData empty and the index at 0.
        if (weapon.weaponType == WeaponFactory::WeaponType::Gun)
            CheckCatalogueIndex(reader, path + ".bulletToShoot", weapon.bulletToShoot,
                                catalogue.bulletData.size(), "bulletData");
    }
    // The starting gun is checked only when the flag asks for one; otherwise a catalogue without
    // weapons would fail on the default index 0.
    if (catalogue.startWithGunTheFirsTime)
        CheckCatalogueIndex(reader, "gunToStartByFirstTime", catalogue.gunToStartByFirstTime,
                            catalogue.weaponsData.size(), "weaponsData");
}

}  // namespace

WeaponFactory WeaponFactory::Load() {
    WeaponFactory catalogue;
    CatalogueReader reader(kResourcePath);
    reader.ReadRoot([&](CatalogueReader::Object& fields) {
        fields.Read("weaponCategories", catalogue.weaponCategories);
        fields.ReadRecords("bulletData", catalogue.bulletData, ReadBullet);
        fields.ReadRecords("weaponsData", catalogue.weaponsData, ReadWeapon);
        fields.Read("bulletNames", catalogue.bulletNames);
        fields.Read("weaponNames", catalogue.weaponNames);
        fields.Read("gunToStartByFirstTime", catalogue.gunToStartByFirstTime);
        fields.Read("startWithGunTheFirsTime", catalogue.startWithGunTheFirsTime);
        fields.ReadEnum("savingTypeOfBullets", catalogue.savingTypeOfBullets, kTypeSaveNames);
    });
    // Skipped when nothing was loaded, because the empty lists would give the checks nothing
    // meaningful to compare.
    if (reader.loaded()) CheckCrossReferences(reader, catalogue);
    catalogue.loadedCleanly = reader.clean();
    return catalogue;
}

const WeaponFactory& WeaponFactory::instance() { return CatalogueInstance<WeaponFactory>::Get(); }
