/*
 * Loads the default duration and default quantity of each power, running both nested records
 * through one shared template.
 */
#include "data/OptionsOfPowers.h"

#include "data/CatalogueReader.h"

namespace {
// Both records share the seven field names, one per power.
template <typename Record>
void ReadPerPower(CatalogueReader::Object& fields, Record& record) {
    // The record decides the number type: float for durations, int for quantities. Both structs
    // must keep a field for each name read here, or the template stops compiling for one of them.
    fields.Read("coinMagnet", record.coinMagnet);
    fields.Read("protectorShield", record.protectorShield);
    fields.Read("coinsDuplicator", record.coinsDuplicator);
    fields.Read("powerToFly", record.powerToFly);
    fields.Read("trapsConverter", record.trapsConverter);
    fields.Read("killerShield", record.killerShield);
    fields.Read("jetpack", record.jetpack);
}
}  // namespace

OptionsOfPowers OptionsOfPowers::Load() {
    OptionsOfPowers catalogue;
    CatalogueReader reader(kResourcePath);
    reader.ReadRoot([&](CatalogueReader::Object& fields) {
        // Inside the lambda, `record` is the reader of the nested object; the destination is the
        // catalogue member.
        fields.ReadObject("defaultTimeForPower", [&](CatalogueReader::Object& record) {
            ReadPerPower(record, catalogue.defaultTimeForPower);
        });
        fields.ReadObject("defaultQuantityForPower", [&](CatalogueReader::Object& record) {
            ReadPerPower(record, catalogue.defaultQuantityForPower);
        });
    });
    return catalogue;
}

const OptionsOfPowers& OptionsOfPowers::instance() { return CatalogueInstance<OptionsOfPowers>::Get(); }
