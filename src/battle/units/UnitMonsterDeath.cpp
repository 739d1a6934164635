// How a monster goes, and what it leaves the player.
#include "battle/BattleContext.h"
#include "battle/CoinBurst.h"
#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "flow/SoundManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/main/UIStateTab.h"

#include "TableKeys/Sound.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

constexpr CoinBurst kGold{.coinType = eCoinType::Gold, .count = 10, .curve = 3.5f};
constexpr CoinBurst kTreasure{
    .coinType = eCoinType::Gold, .count = 100, .minSpeed = 0.64f, .maxSpeed = 0.8f, .curve = 5};
constexpr CoinBurst kPiece{.coinType = eCoinType::NormalPiece, .minSpeed = 1.2f, .maxSpeed = 1.5f, .curve = 3.5f};

void ThrowGold(const MonsterData& monster, Vec2 from) {
    const CoinBurst& burst = monster.monsterType == eMonsterType::Special ? kTreasure : kGold;
    burst.Launch(from, BattleContext::GoldCounter(),
                 [gold = MonsterDataExtensions::GetGold(monster, eAddGoldType::All)] {
                     GameData_User_Extensions::AddGold(DataManager::UserData(), gold, eAddGoldType::None);
                     BattleContext::ShowGoldGained();
                     SoundManager::OnPlay(eCoinType::Gold, BattleContext::IsWorldAudible);
                 });
}

// Only the icon: the piece itself is rolled for when the battle ends.
void ThrowPiece(Vec2 from) {
    kPiece.Launch(from, UIManager::Instance()->State->GetToggledObject(eGameState::Merge)->GetNode(),
                  [] { EventManager::Instance()->OnEvent(eGameState::Merge, eMessage::OnRenewalMergePiece); });
}

}  // namespace

void UnitMonster::OnDieEnter() {
    PlayDeathEffect();
    isBeatenInTime = IsClear() && !IsOutOfTime();
    if (isBeatenInTime) PayRewards();
}

void UnitMonster::PayRewards() {
    GameData& game = DataManager::GameData();
    const int exp = MonsterDataExtensions::GetExp(*MonsterData);
    GameData_User_Extensions::AddExp(game.userData, exp);
    UIManager::Instance()->Menu->OnRenewalLevel();

    if (game.GetCurrentBattleState() == eGameState::World) {
        EventManager::Instance()->OnEventBattle(EventMessage::Create(eMessage::OnRenewalWorldExpEffect).SetInt(exp));
        const Vec2 head = OffsetHead->Position();
        if (MonsterDataExtensions::GetGold(*MonsterData, eAddGoldType::None) > 0) ThrowGold(*MonsterData, head);
        if (MonsterDataExtensions::GetNormalPeice(*MonsterData) > 0) ThrowPiece(head);
    }
    game.OnEventQuest(eQuestTimingType::MonsterKill, static_cast<int>(MonsterData->monsterType), 0, 1, 1);
    SoundManager::OnPlay(TableKeys::Sound_SFXAttack9, BattleContext::IsBattleAudible);
}

void UnitMonster::OnDieUpdate() {
    const auto seconds = static_cast<float>(Time::Now() - GetCurrentStateEnterTime());
    SkeletonAnimation->SetAlpha(Clamp01(1 - seconds / kFadeSeconds));
    if (seconds > kFadeSeconds) SetState(UnitStateID::Dead);
}

void UnitMonster::OnDeadEnter() {
    OnLeave();
    UnitManager::Instance()->OnDeadMonster(this);
    SpawnManager::MonsterPool()->Despawn(GetNode());
    MonsterData = nullptr;
}
