#include "ui/screens/stage/UIBaseStageBattle.h"

#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "core/UtilText.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Looks.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/effects/DamageLabel.h"
#include "ui/screens/stage/UIBaseStageBettleProgress.h"

#include "TableKeys/Localize.h"

namespace {
constexpr Rect kDamageArea{{-80, -250}, {80, 70}};
constexpr float kDamageRise = 30;
constexpr Color kExpColor = Color::Bytes(0, 255, 42);
constexpr float kExpScale = 1.5f;
constexpr float kExpRise = 100;
constexpr float kExpSeconds = 1.5f;
}  // namespace

void UIBaseStageBattle::OnClear() {
    BaseProgress()->OnClear();
    ClearExpTextEffects();
}

void UIBaseStageBattle::StartBattle() {
    BaseProgress()->OnStartBattle();
}

void UIBaseStageBattle::EndBattle(BaseUnit* monster) {
    // The bar is the statue's by the time the monster that made way for it has faded.
    if (monster && !UnitManager::Instance()->IsMonster()) OnMonsterHP(monster->Ability());
}

void UIBaseStageBattle::OnMonsterHP(const AbilityData& ability) {
    BaseProgress()->OnMonsterHP(ability);
}

void UIBaseStageBattle::OnMonsterCoolTime(float curTime, float maxTime) {
    BaseProgress()->OnMonsterCoolTime(curTime, maxTime);
}

void UIBaseStageBattle::OnRenewalMonsterAbnormalMark(const std::vector<std::string>& abnormalKeyList) {
    BaseProgress()->OnRenewalMonsterAbnormalMark(abnormalKeyList);
}

void UIBaseStageBattle::OnMonsterDamageTextEffect(const Infinite& damage, std::string_view elementalKey,
                                                  bool isCritical) {
    if (!DataManager::OptionData().isText) return;
    Node* parent = isCritical ? OffsetCriticalDamageTextEffect : OffsetDamageTextEffect;
    // While nothing draws, a number is a record that the layout places by its stand-in, until someone looks.
    if (DamageTextArea && !Looks::AreDrawn()) {
        Ref<Text>& standIn = isCritical ? criticalStandIn : plainStandIn;
        if (!standIn) standIn = DamageLabel::StandIn(parent);
        const Vec2 local{Random::Range(kDamageArea.min.x, kDamageArea.max.x),
                         Random::Range(kDamageArea.min.y, kDamageArea.max.y)};
        const DamageLabel::Popped popped = DamageLabel::PopUnseen(*standIn, Util::GetValueText(damage), elementalKey,
                                                                  isCritical, local, 1, kDamageRise);
        damageTextLayout.Place(*standIn, popped, *DamageTextArea, kDamageRise, isCritical);
        DamageLabel::MoveUnseen(popped, *standIn->GetNode());
        return;
    }
    Text* label = DamageLabel::Spawn(parent, Util::GetValueText(damage), elementalKey, isCritical);
    label->GetNode()->SetLocalPosition(
        {Random::Range(kDamageArea.min.x, kDamageArea.max.x), Random::Range(kDamageArea.min.y, kDamageArea.max.y)});
    const DamageLabel::Popped popped = DamageLabel::Pop(label, 1, isCritical, kDamageRise);
    // Where the display gives them room, the numbers spread over it, clear of the monster's name and bar.
    if (DamageTextArea) damageTextLayout.Place(*label, popped, *DamageTextArea, kDamageRise, isCritical);
}

void UIBaseStageBattle::OnExpTextEffect(int exp) {
    Text* label = DamageLabel::SpawnPlain(
        OffsetExpTextEffect,
        Format(LocalizeManager::Localize(TableKeys::Localize_BattleExpGain), Util::GetValueText(exp)));
    label->SetColor(kExpColor);
    label->GetNode()->SetLocalScale(kExpScale);
    DamageLabel::Float(label, kExpRise, kExpSeconds);
}

void UIBaseStageBattle::ClearExpTextEffects() {
    std::vector<Node*> labels;
    for (int i = 0; i < OffsetExpTextEffect->ChildCount(); ++i) {
        if (OffsetExpTextEffect->Child(i)->ActiveSelf()) labels.push_back(OffsetExpTextEffect->Child(i));
    }
    for (Node* label : labels) {
        Tweens::Kill(label);
        Tweens::Kill(label->GetGraphic());
        SpawnManager::UIPool()->Despawn(label);
    }
}

void UIBaseStageBattle::Bind(Binder& bind) {
    bind.Field("OffsetDamageTextEffect", OffsetDamageTextEffect);
    bind.Field("OffsetCriticalDamageTextEffect", OffsetCriticalDamageTextEffect);
    bind.Field("OffsetExpTextEffect", OffsetExpTextEffect);
    bind.Optional("DamageTextArea", DamageTextArea);
}
