/*
 * Loads the score types, one record per entry of the ScoresData list.
 */
#include "data/ScoreTypesManager.h"

#include "data/CatalogueReader.h"

namespace {
// Fills one score type. The flags are read independently of each other, and their combination is
// kept as the file gives it.
void ReadScoreType(CatalogueReader::Object& fields, ScoresData& score) {
    fields.Read("scoreName", score.scoreName);
    fields.Read("accumulative", score.accumulative);
    fields.Read("accumulateOnlyIfWin", score.accumulateOnlyIfWin);
    fields.Read("saveBestByLevel", score.saveBestByLevel);
    fields.Read("saveBestOnlyIfWin", score.saveBestOnlyIfWin);
    fields.Read("defaultValue", score.defaultValue);
}
}  // namespace

ScoreTypesManager ScoreTypesManager::Load() {
    ScoreTypesManager catalogue;
    CatalogueReader reader(kResourcePath);
    reader.ReadRoot([&](CatalogueReader::Object& fields) {
        // `ScoresData` is the vector member here, while in ReadScoreType it is the record type of
        // one entry.
        fields.ReadRecords("ScoresData", catalogue.ScoresData, ReadScoreType);
    });
    return catalogue;
}

const ScoreTypesManager& ScoreTypesManager::instance() { return CatalogueInstance<ScoreTypesManager>::Get(); }
