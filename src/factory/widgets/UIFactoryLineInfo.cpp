/*
 * Turns a line's record and its table rows into the texts and the bar of the info panel. The
 * record is only read and not kept, so the caller has to call OnEnter again after each change. The
 * colour flash is separate and leaves the bar's value alone.
 */
#include "factory/widgets/UIFactoryLineInfo.h"

#include "TableKeys/Localize.h"
#include "core/Util.h"
#include "core/bus/eGameState.h"
#include "data/DataManager.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/widgets/UIAbility.h"

REGISTER_COMPONENT(UIFactoryLineInfo);

namespace {

constexpr float kFlashSeconds = 0.2f;

}  // namespace

float UIFactoryLineInfo::GradeProgress(int level) {
    // For example, with grades at levels 10 and 25, level 16 gives (16 - 10) / (25 - 10) = 0.4.
    // Before the first grade the count starts from 0, and with no further grade the result is 0.
    // The casts matter, since whole-number division would drop the fraction.
    const auto* next = DataManager::GetTableFactoryLineLevelData(level);
    const auto* previous = DataManager::GetTablePrevFactoryLineLevelData(level);
    if (!next) return 0;
    const int first = previous ? previous->lineLevel : 0;
    return static_cast<float>(level - first) / static_cast<float>(next->lineLevel - first);
}

void UIFactoryLineInfo::Bind(Binder& bind) {
    bind.Field("TextName", TextName);
    bind.Field("TextLevel", TextLevel);
    bind.Field("Power", UIAbilityPower);
    bind.Field("ProductSecond", UIAbilityProductSecond);
    bind.Field("SliderLevel", SliderLevel);
    bind.Field("Fill", sliderImage);
    bind.Value("baseColor", baseColor);
    bind.Value("levelupColor", levelupColor);
}

void UIFactoryLineInfo::OnEnter(const FactoryLineData& data) {
    const TableFactoryLineData* row = DataManager::GetTableFactoryLineData(data.Key);
    const auto* character = row ? DataManager::GetTableCharacterData(row->unitKey) : nullptr;
    // Without a table row or a hero nothing is touched, and the panel keeps what it showed before.
    if (!character) return;

    const int level = FactoryDataExtensions::GetLevel(data, eGameState::World);
    TextName->SetLabel(character->nameKey);
    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShort), level));
    SliderLevel->SetValue(GradeProgress(level));

    const float seconds = FactoryDataExtensions::GetFactoryLineProductSecond(data);
    // Power is spread over the production time: 300 power from a line that takes 2 seconds is
    // shown as 150.
    const Infinite power = FactoryDataExtensions::GetFactoryAbility(data, eGameState::World).GetPower() / seconds;
    UIAbilityPower->SetAbility(eAbilityType::power, LocalizeManager::Localize(TableKeys::Localize_Ability7),
                               Util::GetValueText(power));
    UIAbilityProductSecond->SetAbility(eAbilityType::time, LocalizeManager::Localize(TableKeys::Localize_Ability9),
                                       Util::GetSecondsText(seconds, "0.#"));
}

void UIFactoryLineInfo::SliderColorEffect() {
    // A flash still running is stopped first, or its tint would go on writing to the same image.
    // Each call thus starts again from the full levelupColor.
    Tweens::Kill(sliderImage);
    sliderImage->SetColor(levelupColor);
    Tweens::Tint(sliderImage, baseColor, kFlashSeconds).SetEase(Ease::Linear);
}
