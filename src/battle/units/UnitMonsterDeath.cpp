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
#include "flow/SoundManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/main/UIStateTab.h"

#include "TableKeys/Sound.h"

namespace {

constexpr CoinBurst kGold{.coinType = eCoinType::Gold, .count = 10, .curve = 3.5f};
constexpr CoinBurst kTreasure{
    .coinType = eCoinType::Gold, .count = 100, .minSpeed = 0.64f, .maxSpeed = 0.8f, .curve = 5};
constexpr CoinBurst kPiece{.minSpeed = 1.2f, .maxSpeed = 1.5f, .curve = 3.5f};

CoinBurst BurstOf(eCoinType coinType, const MonsterData& monster) {
    if (coinType == eCoinType::Gold) return monster.monsterType == eMonsterType::Special ? kTreasure : kGold;
    CoinBurst piece = kPiece;
    piece.coinType = coinType;
    return piece;
}

Node* GetEndTransform(eCoinType coinType) {
    if (coinType == eCoinType::Gold) return BattleContext::GoldCounter();
    return UIManager::Instance()->State->GetToggledObject(eGameState::Merge)->GetNode();
}

// A piece's icon is only for show: the piece itself is rolled for when the battle ends.
void CallbackParticleComplete(eCoinType coinType, const Infinite& gold) {
    if (coinType == eCoinType::Gold) {
        BattleContext::PayGold(gold);
    } else {
        EventManager::Instance()->OnEvent(eGameState::Merge, eMessage::OnRenewalMergePiece);
    }
    SoundManager::OnPlay(coinType, BattleContext::IsWorldAudible);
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

        if (MonsterDataExtensions::GetGold(*MonsterData, eAddGoldType::None) > 0) CorCoinParticle(eCoinType::Gold);
        if (MonsterDataExtensions::GetNormalPeice(*MonsterData) > 0) CorCoinParticle(eCoinType::NormalPiece);
    }
    game.OnEventQuest(eQuestTimingType::MonsterKill, static_cast<int>(MonsterData->monsterType), 0, 1, 1);
    SoundManager::OnPlay(TableKeys::Sound_SFXAttack9, BattleContext::IsBattleAudible);
}

void UnitMonster::CorCoinParticle(eCoinType coinType) const {
    const Infinite gold = MonsterDataExtensions::GetGold(*MonsterData, eAddGoldType::All);
    const CoinBurst burst = BurstOf(coinType, *MonsterData);
    burst.Launch(OffsetHead->Position(), GetEndTransform(coinType), [=] { CallbackParticleComplete(coinType, gold); });
}

void UnitMonster::OnDeadEnter() {
    OnLeave();
    UnitManager::Instance()->OnDeadMonster(this);
    SpawnManager::MonsterPool()->Despawn(GetNode());
    MonsterData = nullptr;
}
