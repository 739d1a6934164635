/*
 * Passes a package bonus through an archive under two fixed names.
 */
#include "data/state/reward/PackageInfoData.h"

#include "engine/serial/Archive.h"

void PackageInfoData::Serialize(Archive& archive) {
    archive.Field("eShopItemRewardType", eShopItemRewardType);
    archive.Field("packageValue", packageValue);
}
