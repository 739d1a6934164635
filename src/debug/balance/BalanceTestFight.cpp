// The balance test's fight: both heroes are made as a line would make them, walk up to each other and trade blows
// until one falls.
#include "debug/BalanceTest.h"

#include <algorithm>
#include <cmath>

#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "core/scene/LayerName.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/unit/CharacterData.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/effects/DamageLabel.h"

#include "TableKeys/Localize.h"

namespace {

constexpr std::array kBothSides{eBattleZoneDirectionType::Left, eBattleZoneDirectionType::Right};
constexpr float kFightTimeScale = 2;
// How far apart the heroes start, in world units, before their reach is taken off.
constexpr float kApproach = 4;
constexpr float kReachShare = 0.5f;
// In pixels over the hero's feet; the label is larger than the world's, with only two heroes to watch.
constexpr float kLabelHeight = 250;
constexpr float kLabelSpread = 10;
constexpr float kLabelScale = 1.5f;
constexpr float kLabelRise = 30;
// The left hero's numbers a row higher: the two stand close, and side by side their numbers would run into one.
constexpr float kLabelRow = 80;
// About half the width of a critical hit's number at its popped size.
constexpr float kLabelHalfWidth = 190;

// A hero in Die is already down and need not reach Dead first.
bool IsDown(const UnitCharacter& hero) {
    return hero.CurrentStateID() == UnitStateID::Die || hero.CurrentStateID() == UnitStateID::Dead;
}

PVP_TEAM TeamOf(eBattleZoneDirectionType side) {
    return side == eBattleZoneDirectionType::Left ? PVP_TEAM::MINE : PVP_TEAM::ENEMY;
}

}  // namespace

// Heroes left from an earlier fight are put into Die and let go before new ones are made. The
// right hero is tried only if the left one could be made, and the fight runs only when both were,
// which CorBattle relies on.
void BalanceTest::OnStartClick() {
    for (const auto side : kBothSides) {
        BalanceTestData& data = Data[side];
        if (data.Character) data.Character->SetState(UnitStateID::Die);
        data.Character = nullptr;
    }
    if (CreateUnit(eBattleZoneDirectionType::Left) && CreateUnit(eBattleZoneDirectionType::Right)) Run(CorBattle());
}

// The routines are stopped before the heroes are put into Die, so the frame loop of CorBattle is
// not there to react to their fall. The pointers stay in Data until the next start replaces them.
void BalanceTest::OnResetClick() {
    Routines::KillAll();
    for (const auto side : kBothSides) {
        if (UnitCharacter* hero = Data[side].Character) hero->SetState(UnitStateID::Die);
    }
}

// Returns false when the side has no line, the line has no table row or no character could be
// made. The hero is stored in Data as the last step, so true means that Data[side].Character is
// set and fully equipped.
bool BalanceTest::CreateUnit(eBattleZoneDirectionType side) {
    BalanceTestData& data = Data[side];
    if (!data.FactoryLineData) return false;
    const FactoryLineData& line = *data.FactoryLineData;
    const TableFactoryLineData* row = DataManager::GetTableFactoryLineData(line.Key);
    UnitCharacter* hero = row ? UnitManager::Instance()->CreateCharacter(row->unitKey) : nullptr;
    if (!hero) return false;
    // The side's enum value is the index here, as it is for HpTxt and HpSlider, so these arrays
    // must follow the order of the enum.
    Node* spawn = CreateTransform[static_cast<std::size_t>(side)];
    TransformExtensions::Identity(hero->GetNode(), spawn, spawn->Position());

    const auto character = std::make_shared<CharacterData>(row->unitKey);
    CharacterDataExtensions::Initialize(*character, line);
    hero->OnEnter(character);
    hero->OnEnterFactory();
    // The animation lock is held while equipment, direction and speed are set, and is released
    // below just before the idle animation is added.
    hero->SetLockStateAnimation(true);
    hero->SetIdleAnimation(true);
    if (DataManager::GetResourceCharacterData(hero->TableUnitData->resourceKey)) {
        // A machine without item data is passed over. The items must be in the character's data
        // before OnEquipItem is called.
        for (const auto& machine : line.machineList) {
            if (const auto& item = machine->ItemData()) CharacterDataExtensions::AddItemData(*character, item);
        }
        hero->OnEquipItem();
    }

    const bool isLeft = side == eBattleZoneDirectionType::Left;
    hero->SetUnitDirection(isLeft ? eUnitDirectionType::Left : eUnitDirectionType::Right);
    const PVP_TEAM team = TeamOf(side);
    UnitManager::Instance()->SetPvPCharacter(team, hero);
    hero->OnEnterPvP(side);
    // Both sides take the player's own duel bonuses, so that only what was set differs.
    hero->SetSpeed(FactoryDataExtensions::GetPvPFactoryAbility(line, PVP_TEAM::MINE).moveSpeed);
    hero->SetLockStateAnimation(false);
    hero->SetLayer(isLeft ? LayerName::Character : LayerName::Monster);
    hero->AddAnimation("idle", true);
    hero->TEAM = team;
    data.Character = hero;
    return true;
}

// Places both heroes, sends them walking and then watches them once a frame. The blows themselves
// are driven by CallbackMoveComplete, which goes on for as long as Battle is true.
Routine BalanceTest::CorBattle() {
    for (const auto side : kBothSides) SetPosition(side);
    Battle = true;
    Time::SetScale(kFightTimeScale);
    for (const auto side : kBothSides) {
        // Neither pointer is checked here, because OnStartClick runs this routine only after both
        // heroes were made.
        Data[side].Character->SetState(UnitStateID::Move)->OnComplete([this](AIController& unit) {
            CallbackMoveComplete(static_cast<UnitCharacter*>(&unit));
        });
    }
    while (true) {
        UnitCharacter* left = Data[eBattleZoneDirectionType::Left].Character;
        UnitCharacter* right = Data[eBattleZoneDirectionType::Right].Character;
        // A fall ends the fight one frame after it is noticed: the pass below clears the fallen
        // hero's pointer, and this test finds it null on the next frame. If both fell in the same
        // frame, nobody is left to be put into Idle.
        if (!left || !right) {
            if (UnitCharacter* standing = left ? left : right) standing->SetState(UnitStateID::Idle);
            Battle = false;
            co_return;
        }
        for (const auto side : kBothSides) {
            BalanceTestData& data = Data[side];
            // Clearing the pointer before UpdateHp makes the bar and the number of a fallen hero
            // show 0. Both pointers were found non-null above, and each is cleared only in its own
            // pass.
            if (IsDown(*data.Character)) data.Character = nullptr;
            UpdateHp(side);
        }
        co_await NextFrame();
    }
}

// Null when the other side has no entry or its hero has fallen. It looks the side up with find
// because operator[] could insert an entry and so cannot be used in a const method.
UnitCharacter* BalanceTest::Opponent(eBattleZoneDirectionType side) const {
    const auto other =
        side == eBattleZoneDirectionType::Left ? eBattleZoneDirectionType::Right : eBattleZoneDirectionType::Left;
    const auto found = Data.find(other);
    return found == Data.end() ? nullptr : found->second.Character;
}

void BalanceTest::SetPosition(eBattleZoneDirectionType side) {
    UnitCharacter* hero = Data[side].Character;
    const UnitCharacter* opponent = Opponent(side);
    if (!hero || !opponent) return;
    const float reach = CharacterDataExtensions::GetPvPDist(*hero->CharacterData);
    const float otherReach = CharacterDataExtensions::GetPvPDist(*opponent->CharacterData);
    // The hero with the longer reach gives up half of it, and the other makes up that half but
    // gives up its own reach. With reaches 3 and 1 the steps are 4 - 1.5 = 2.5 and 4 + 1.5 - 1 =
    // 4.5, together 7, which is twice kApproach less the shorter reach. Equal reaches both take
    // the first branch and get the same step.
    const float step =
        reach >= otherReach ? kApproach - reach * kReachShare : kApproach + otherReach * kReachShare - reach;
    // The left hero is shifted towards positive x and the right one towards negative x.
    const float direction = side == eBattleZoneDirectionType::Left ? 1 : -1;
    hero->SetFixedPosition(hero->Position() + Vec2(step * direction, 0));
    hero->SetMoveTarget(nullptr, false);
}

// Keeps a hero striking: it attacks, rests in Idle for a time taken from its attack speed, and the
// end of that rest calls this method again. The chain breaks when the hero is down or when
// CorBattle has cleared Battle. The attack speed is read anew for each blow, so a change counts
// from the next rest on.
void BalanceTest::CallbackMoveComplete(UnitCharacter* unit) {
    if (!Battle || !unit || IsDown(*unit)) return;
    unit->SetState(UnitStateID::Attack);
    unit->AddAnimation("idle", true);
    unit->AddState(UnitStateID::Idle, unit->Ability().atkSpeed)->OnComplete([this](AIController& rested) {
        CallbackMoveComplete(static_cast<UnitCharacter*>(&rested));
    });
}

void BalanceTest::UpdateHp(eBattleZoneDirectionType side) {
    const auto index = static_cast<std::size_t>(side);
    const UnitCharacter* hero = Data[side].Character;
    HpTxt[index]->SetText(hero ? hero->Ability().hp.ToStringFull() : "0");
    // Without a hero an empty AbilityData stands in, so the slider needs no branch of its own.
    const AbilityData ability = hero ? hero->Ability() : AbilityData{};
    // The share is worked out only while hp is above 0, so 30 of 120 gives 0.25 and anything at or
    // below 0 gives an empty bar.
    HpSlider[index]->SetValue(ability.hp > 0 ? std::max(static_cast<float>(ability.hp / ability.maxHP), 0.0f) : 0);
}

// Finds the struck hero by its guid and puts a number, or the word for a miss, over it. A guid
// that belongs to neither hero, or to one already cleared from Data, shows nothing.
void BalanceTest::OnDamageTextEffect(const std::string& guid, const Infinite& damage, std::string_view elementalKey,
                                     bool isCritical, bool isMiss) {
    UnitCharacter* target = nullptr;
    float row = 0;
    for (const auto side : kBothSides) {
        UnitCharacter* hero = Data[side].Character;
        // Once a target is found the other side is passed over, so row keeps the value of the hero
        // that matched.
        if (target || !hero || hero->Guid() != guid) continue;
        target = hero;
        row = side == eBattleZoneDirectionType::Left ? kLabelRow : 0;
    }
    if (!target) return;
    Text* label = isMiss
                      ? DamageLabel::SpawnWord(DamageTexts, LocalizeManager::Localize(TableKeys::Localize_PvPBattle4))
                      : DamageLabel::Spawn(DamageTexts, damage.ToStringFull(), elementalKey, isCritical);
    // In pixels, turned into world units below. The height is 250 + 80 = 330 over the left hero
    // and 250 over the right, with up to 10 either way sideways.
    const Vec2 over{Random::Range(-kLabelSpread, kLabelSpread), kLabelHeight + row};
    // Kept on the screen, whose edge at 9:20 stands close beside the right-hand hero.
    Vec2 at = target->Position() + over / kPixelsPerUnit;
    const Rect view = DamageTexts->Parent()->WorldRect();
    const float margin = kLabelHalfWidth / kPixelsPerUnit;
    // The width is tested first because std::clamp needs its lower bound not to exceed the upper
    // one. In a view from -5 to 5 with a margin of 2, x is kept between -3 and 3; a view narrower
    // than two margins leaves x as it is.
    if (view.Width() > 2 * margin) at.x = std::clamp(at.x, view.min.x + margin, view.max.x - margin);
    label->GetNode()->SetPosition(at);
    label->GetNode()->SetAsLastSibling();
    DamageLabel::Pop(label, kLabelScale, isCritical, kLabelRise);
}
