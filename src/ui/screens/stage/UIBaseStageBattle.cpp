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
#include "engine/text/Translator.h"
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
    // While nothing draws, a number is only a record until someone looks.
    if (DamageTextArea && !Looks::AreDrawn()) {
        const Vec2 local{Random::Range(kDamageArea.min.x, kDamageArea.max.x),
                         Random::Range(kDamageArea.min.y, kDamageArea.max.y)};
        Remember(
            DamageLabel::Record(parent, Util::GetValueText(damage), elementalKey, isCritical, local, 1, kDamageRise));
        return;
    }
    Text* label = DamageLabel::Spawn(parent, Util::GetValueText(damage), elementalKey, isCritical);
    label->GetNode()->SetLocalPosition(
        {Random::Range(kDamageArea.min.x, kDamageArea.max.x), Random::Range(kDamageArea.min.y, kDamageArea.max.y)});
    const DamageLabel::Popped popped = DamageLabel::Pop(label, 1, isCritical, kDamageRise);
    // Where the display gives them room, the numbers spread over it, clear of the monster's name and bar.
    if (DamageTextArea) damageTextLayout.Place(*label, popped, *DamageTextArea, kDamageRise, isCritical);
}

void UIBaseStageBattle::Remember(DamageLabel::Unseen number) {
    if (unseen.size() >= sweepUnseenAt) {
        std::erase_if(unseen, [](const DamageLabel::Unseen& waiting) { return DamageLabel::IsOver(waiting); });
        sweepUnseenAt = std::max(kFirstSweep, unseen.size() * 2);
    }
    unseen.push_back(std::move(number));
    if (std::exchange(isUnseenOwed, true)) return;
    Looks::OweSight([self = Ref(this)] {
        if (self) self->ShowUnseen();
    });
    Looks::Owe([self = Ref(this)] {
        if (self) self->CheckUnseen();
    });
}

// Those still showing take their labels in the order they popped, each placed at its own moment among those placed
// before it, and go on from their age: a later one may yet make an earlier one make way from its own moment.
void UIBaseStageBattle::ShowUnseen() {
    isUnseenOwed = false;
    for (const DamageLabel::Unseen& number : std::exchange(unseen, {})) {
        if (DamageLabel::IsOver(number) || !number.parent || !DamageTextArea) continue;
        const auto [label, popped] = DamageLabel::Show(number);
        const double played = DamageLabel::Played(number);
        damageTextLayout.Place(*label, popped, *DamageTextArea, number.rise, number.isCritical,
                               {number.poppedAt, played});
        DamageLabel::CatchUp(popped, played);
    }
    sweepUnseenAt = kFirstSweep;
}

// A check of the labels on screen finds the faults of those that would be, which these would be: each number's text
// is laid out on a stand-in of its own place, once in a language, since a text laid out already reports nothing new
// and most hits repeat.
void UIBaseStageBattle::CheckUnseen() {
    if (const int revision = Translator::Current().Revision(); std::exchange(checkedRevision, revision) != revision) {
        for (auto& texts : checkedTexts) texts.clear();
    }
    for (DamageLabel::Unseen& number : unseen) {
        if (number.isChecked || DamageLabel::IsOver(number) || !number.parent) continue;
        if (!number.parent->ActiveInHierarchy() || !number.parent->IsDrawnInHierarchy()) continue;
        number.isChecked = true;
        auto& texts = checkedTexts[number.isCritical ? 1 : 0];
        if (texts.size() >= kMostCheckedTexts) texts.clear();
        if (!texts.insert(number.text).second) continue;
        Ref<Text>& standIn = number.isCritical ? criticalStandIn : plainStandIn;
        if (!standIn) standIn = DamageLabel::StandIn(number.parent);
        standIn->SetText(number.text);
        standIn->Layout();
    }
    if (!unseen.empty()) {
        Looks::Owe([self = Ref(this)] {
            if (self) self->CheckUnseen();
        });
    }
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
