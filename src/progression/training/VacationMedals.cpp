/*
 * Turns a stage number and the training tables into vacation medals, and works out the stage that
 * vacations need. Compute builds a Reward from a base amount and a bonus derived from that base;
 * Total, Video and Travel then turn the pair into payouts. The code only reads game data and keeps
 * nothing between calls, but Travel looks up the skin rate when it is called, not when the Reward
 * was made.
 */
#include "progression/training/VacationMedals.h"

#include <algorithm>
#include <cmath>

#include "TableKeys/Define.h"
#include "TableKeys/Training.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Math.h"

using namespace TableKeys;

namespace {

constexpr int kStageStep = 10;
constexpr int kStagesPerWorldRate = 100;
constexpr float kVideoFactor = 1.1f;

float Define(std::string_view key) {
    return DataManager::GetDefineValue(key);
}

// Once the vacation package has been taken, its first reward multiplies every vacation's medals.
std::uint64_t PackageFactor() {
    const auto& package = DataManager::GameData().ShopVacationPackageData;
    if (!package || ShopPackageDataExtensions::IsPurchasable(*package)) return 1;
    const auto rewards = ShopPackageDataExtensions::GetRewardDatas(*package);
    // The clamp comes before the cast, because a negative amount would turn into a huge unsigned
    // factor.
    return rewards.empty() ? 1 : static_cast<std::uint64_t>(std::max(rewards.front().rewardAmount, 0));
}

}  // namespace

namespace VacationMedals {

int RequiredStage() {
    const GameData& game = DataManager::GameData();
    int stage = DataManager::GetDefineInt(Define_TRAINING_VACATION_STAGE);
    // A valid relic replaces the table's stage instead of lowering it: the smaller of its two
    // limits counts, plus a fixed value. With effMax 0.5, best stage 300, effect 120 and value 15,
    // that is min(150, 120) + 15 = 135.
    if (const auto relic = game.GetRelic(eRelicEffectType::VacationStage);
        relic && relic->TableData() && GameData_Relic_Extensions::IsValid(*relic)) {
        const int share =
            SaturateCast<int>(relic->TableData()->effMax * static_cast<float>(game.userData.stageData.bestStage));
        const int effect = SaturateCast<int>(GameData_Relic_Extensions::GetEffectValue(*relic));
        stage =
            SaturateAdd(std::min(share, effect), DataManager::GetDefineInt(Define_TRAINING_VACATION_STAGE_RELIC_VALUE));
    }
    // Integer division drops the last digit, so 135 becomes 130.
    return stage / kStageStep * kStageStep;
}

Reward Compute() {
    return Compute(DataManager::GameData().userData.stageData.currentStage);
}

Reward Compute(int stage) {
    const GameData& game = DataManager::GameData();
    const auto s = static_cast<float>(stage);
    const float a = std::pow(Define(Define_TRAINING_MEDAL_STAGE_MULTI) * s, Define(Define_TRAINING_MEDAL_POW));
    // The exponent is a whole number of hundreds: stages 200 to 299 all use 2, and the rate jumps
    // at 300.
    const float w = std::pow(Define(Define_TRAINING_MEDAL_WORLD_RATE), static_cast<float>(stage / kStagesPerWorldRate));
    const float b = std::floor(s / Define(Define_TRAINING_MEDAL_BONUS_STAGE));
    const float medals = Define(Define_TRAINING_MEDAL_VALUE) + Define(Define_TRAINING_MEDAL_MULTI) * a * w +
                         Define(Define_TRAINING_MEDAL_BONUS_AMOUNT) * b;

    Reward reward;
    reward.rewardMedal = SaturateMultiply(SaturateCast<std::uint64_t>(medals), PackageFactor());
    const auto trained = static_cast<std::uint64_t>(game.GetTrainingEffectValue(Training_Medal_350020006) *
                                                    static_cast<float>(reward.rewardMedal));
    const float skins = game.GetSkinEffectValue(eSkinSetEffectType::MedalRate);
    const float relic = game.GetRelicEffectValue(eRelicEffectType::MedalAmountIncrease);
    // The bonus is a chain of products, so a zero at any link leaves none. A base of 100 with
    // training 0.5, skins 1.5 and relic 2 gives 50, 75 and then 150.
    reward.bonusMedal = SaturateCast<std::uint64_t>(
        relic * static_cast<float>(SaturateCast<std::uint64_t>(skins * static_cast<float>(trained))));
    return reward;
}

std::uint64_t Reward::Total() const {
    return SaturateAdd(rewardMedal, bonusMedal);
}

std::uint64_t Reward::Video() const {
    return SaturateCast<std::uint64_t>(static_cast<float>(Total()) * kVideoFactor);
}

std::uint64_t Reward::Travel() const {
    const float rate = DataManager::GameData().GetSkinEffectValue(eSkinSetEffectType::TravelMedalRate);
    // A rate of 2.9 pays double, and one below 1 pays nothing.
    return SaturateMultiply(Total(), SaturateCast<std::uint64_t>(rate));
}

}  // namespace VacationMedals
