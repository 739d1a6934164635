/*
 * Hands the archive a record's key under its save-format name, "Key".
 */
#include "data/state/IGameData.h"

#include "engine/serial/Archive.h"

void IGameData::Serialize(Archive& archive) {
    archive.Field("Key", Key);
}
