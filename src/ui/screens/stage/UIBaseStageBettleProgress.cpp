/*
 * Writes the monster's name, element, hit points, time limit and abnormal states into the widgets
 * of its bar. Hit points take two steps: each hit stores the latest values, and a separate step
 * writes them into the text and slider, at once while the screen is drawn and otherwise later,
 * once for however many hits came between. The other values go to their widgets directly.
 */
#include "ui/screens/stage/UIBaseStageBettleProgress.h"

#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "data/DataManager.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/unit/UnitData.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Looks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/widgets/UIAbnormalMark.h"

REGISTER_COMPONENT(UIBaseStageBettleProgress);

void UIBaseStageBettleProgress::OnRenewalMonsterInfo() {
    const BaseUnit* monster = UnitManager::Instance()->GetMonster();
    // With no monster, the last name and icon stay as they are.
    if (!monster) return;
    if (TextBossName) TextBossName->SetLabel(monster->NameKey());
    const auto* row = monster->UnitData() ? DataManager::GetTableMonsterData(monster->UnitData()->Key) : nullptr;
    // A monster without unit data or a table row gets the normal element, so the icon is set
    // either way.
    const ElementalData element = row ? ElementalData(row->elementalKey) : ElementalData::Normal();
    ImageElementalIcon->SetSprite(element.GetSprite());
}

void UIBaseStageBettleProgress::OnMonsterHP(const AbilityData& ability) {
    hp = ability.hp;
    maxHP = ability.maxHP;
    if (Looks::AreDrawn()) return ShowHP();
    // Every hit changes the numbers, and only whoever reads the screen sees them: the bar takes the last ones then.
    if (std::exchange(isHPOwed, true)) return;
    // The lifeline guards against this component being gone when the callback runs. The flag is
    // tested again because a hit on a drawn screen may have shown the values in the meantime.
    Looks::Owe([this, life = GetLifeline()] {
        if (life.IsAlive() && isHPOwed) ShowHP();
    });
}

void UIBaseStageBettleProgress::ShowHP() {
    isHPOwed = false;
    TextHP->SetText(Format("{0}/{1}", hp, maxHP));
    // A quotient by zero is zero.
    if (SliderMonsterHP) SliderMonsterHP->SetValue(static_cast<float>(hp / maxHP));
}

void UIBaseStageBettleProgress::OnMonsterCoolTime(float curTime, float maxTime) {
    // The bar runs down as time passes: 3 of 12 seconds gone leaves it at 0.75.
    SliderBossCoolTime->SetValue(1 - curTime / maxTime);
}

void UIBaseStageBettleProgress::OnRenewalMonsterAbnormalMark(const std::vector<std::string>& abnormalKeyList) {
    OrderedMap<int, AbnormalMarkData> marksByType;
    for (const std::string& key : abnormalKeyList) {
        const auto* row = DataManager::GetTableAbnormalData(key);
        if (!row) continue;
        // The first key of a type supplies the mark's key; later ones only raise its count. Two
        // keys of type 1 and one of type 2 make two marks.
        if (AbnormalMarkData* known = marksByType.Find(row->abnormalType)) {
            ++known->count;
        } else {
            marksByType[row->abnormalType].key = key;
        }
    }

    auto mark = marksByType.begin();
    for (UIAbnormalMark* widget : AbnormalMarks) {
        // Widgets left over are hidden, and marks beyond the last widget are not shown. The
        // iterator moves on only when a widget has taken a mark.
        widget->SetActive(mark != marksByType.end());
        if (mark != marksByType.end()) widget->SetMark((mark++)->second);
    }
}

void UIBaseStageBettleProgress::Bind(Binder& bind) {
    bind.Field("AbnormalMarks", AbnormalMarks);
    bind.Field("ImageElementalIcon", ImageElementalIcon);
    bind.Optional("TextBossName", TextBossName);
    bind.Field("TextHP", TextHP);
    bind.Optional("SliderMonsterHP", SliderMonsterHP);
    bind.Field("SliderBossCoolTime", SliderBossCoolTime);
    bind.Optional("GoStop", GoStop);
}
