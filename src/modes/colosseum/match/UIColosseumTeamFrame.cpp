/*
 * Keeps one side's belt of pooled hero cards in step with the match. OnEnter copies the team and
 * lays out its cards; MoveAll shifts them one slot and drops the front one, and CreateCard(int)
 * slides a fallen hero's card in at the far end. Both clear Move and set it again when the slide
 * is done, and the match waits on that flag before it goes on. cardList runs from the next hero to
 * the last, so its front is the card nearest the machine.
 */
#include "modes/colosseum/match/UIColosseumTeamFrame.h"

#include "TableKeys/Sound.h"
#include "battle/units/UnitCharacter.h"
#include "core/UtilText.h"
#include "core/pools/SpawnManager.h"
#include "core/pools/TweenObjectPool.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Pool.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "modes/colosseum/cards/UIColosseumHeroCard.h"

REGISTER_COMPONENT(UIColosseumTeamFrame);

namespace {

constexpr std::string_view kCardItem = "UIColosseumHeroCard";
constexpr float kMoveSeconds = 0.75f;
constexpr float kBeltStopSeconds = 0.4f;
constexpr float kBeltSpeed = 5;
constexpr float kGearSecondsPerTurn = 1.5f;

}  // namespace

void UIColosseumTeamFrame::Bind(Binder& bind) {
    bind.Field("MoveTrans", MoveTrans);
    bind.Field("HpSlider", HpSlider);
    bind.Field("HpTxt", HpTxt);
    bind.Field("CardFrame", CardFrame);
    bind.Field("TransformGear", TransformGear);
    bind.Field("LeftBelt", LeftBelt);
    bind.Field("RightBelt", RightBelt);
    bind.Field("SkeletonMachine", SkeletonMachine);
}

void UIColosseumTeamFrame::OnEnter(PVP_TEAM team) {
    Team = team;
    const UserData& user = DataManager::UserData();
    const auto& saved = team == PVP_TEAM::MINE ? user.pvpPickHero : user.pvpAIHero;
    // The list is copied but its entries are shared pointers, so a redrawn team does not alter
    // this one, while a change inside a line would still show.
    FactoryData.assign(saved.begin(), saved.end());
    // Drops the fighter of the last match, so UpdateHp shows an empty bar until a new one is set.
    unit = nullptr;
    Move = true;
    ReflashCard();
}

void UIColosseumTeamFrame::ReflashCard() {
    for (const auto& card : cardList) {
        if (card) SpawnManager::UIPool()->Despawn(card->GetNode());
    }
    cardList.clear();
    CreateCard();
}

float UIColosseumTeamFrame::Step() const {
    const float width = MoveTrans.empty() ? 0 : MoveTrans.front()->Size().x;
    // One slot's width, signed by side: with slots 200 wide the player's cards move by -200 and
    // the enemy's by +200.
    return Team == PVP_TEAM::MINE ? -width : width;
}

UIColosseumHeroCard* UIColosseumTeamFrame::SpawnCard(int slot, const std::shared_ptr<FactoryLineData>& line,
                                                     bool death) {
    if (slot < 0 || slot >= std::ssize(MoveTrans)) return nullptr;
    auto* card = SpawnManager::UIPool()->Spawn<UIColosseumHeroCard>(kCardItem, CardFrame.Get());
    if (!card) return nullptr;
    Node* node = card->GetNode();
    // A pooled card still has the pose of its last use, so it is reset before being placed.
    node->ResetPose();
    node->SetLocalPosition(MoveTrans[slot]->LocalPosition());
    card->Anim = false;
    card->SetFactoryData(line);
    card->SetRotation(Team == PVP_TEAM::MINE);
    card->OnEnter(death);
    return card;
}

void UIColosseumTeamFrame::CreateCard() {
    const int slots = static_cast<int>(MoveTrans.size());
    for (int j = 0; j < std::ssize(FactoryData); ++j) {
        // Slot 0 is the far end, so the order is turned round: with 4 slots, heroes 0, 1 and 2
        // take slots 3, 2 and 1, and hero 0 enters the machine first.
        UIColosseumHeroCard* card = SpawnCard(slots - 1 - j, FactoryData[j], false);
        if (!card) return;
        cardList.emplace_back(card);
    }
}

void UIColosseumTeamFrame::CreateCard(int index) {
    // The index is the side's loss count after the fall, hence one ahead: after the first loss it
    // is 1 and brings back hero 0.
    if (index < 1 || index > std::ssize(FactoryData)) return;
    UIColosseumHeroCard* card = SpawnCard(0, FactoryData[index - 1], true);
    if (!card) return;
    Move = false;
    StartMoveBelt();
    Node* node = card->GetNode();
    const Vec2 home = node->LocalPosition();
    // Starts one step behind its slot and slides in the direction the belt runs: for a home of x =
    // 50 and a step of -200 it starts at 250.
    node->SetLocalPosition({home.x - Step(), home.y});
    SoundManager::OnPlay(TableKeys::Sound_SFXPvPUI4);
    Tweens::LocalMoveX(node, home.x, kMoveSeconds).SetEase(Ease::InOutElastic).OnComplete([self = Ref(this)] {
        if (self) self->Move = true;
    });
    // The Ref is a parameter, not a capture: parameters are copied into the coroutine, while the
    // captures of this temporary lambda would be gone after the first wait.
    Run([](Ref<UIColosseumTeamFrame> self) -> Routine {
        co_await Seconds(kBeltStopSeconds);
        if (self) self->EndMoveBelt();
    }(this));
    cardList.emplace_back(card);
}

void UIColosseumTeamFrame::MoveAll() {
    Move = false;
    StartMoveBelt();
    SoundManager::OnPlay(TableKeys::Sound_SFXPvPUI4);
    for (const auto& card : cardList) {
        Node* node = card->GetNode();
        Tweens::LocalMoveX(node, node->LocalPosition().x + Step(), kMoveSeconds)
            .SetEase(Ease::InOutElastic)
            .OnComplete([self = Ref(this)] {
                // The first to arrive: the front card has gone into the machine.
                if (!self || self->Move) return;
                // Each card's tween ends here, but the first to do so sets Move, and the others
                // turn back above. So exactly one card leaves per shift.
                if (!self->cardList.empty()) {
                    if (self->cardList.front()) SpawnManager::UIPool()->Despawn(self->cardList.front()->GetNode());
                    self->cardList.erase(self->cardList.begin());
                }
                self->Move = true;
            });
    }
    // With no cards there is no tween to set Move again, and the match would wait for the belt for
    // ever.
    if (cardList.empty()) Move = true;
    Run([](Ref<UIColosseumTeamFrame> self) -> Routine {
        co_await Seconds(kBeltStopSeconds);
        if (self) self->EndMoveBelt();
    }(this));
}

void UIColosseumTeamFrame::StartMoveBelt() {
    // The enemy's side does not drive the belts or gears; only its cards move.
    if (Team == PVP_TEAM::ENEMY) return;
    LeftBelt->SetScrollSpeed({kBeltSpeed, 0});
    RightBelt->SetScrollSpeed({-kBeltSpeed, 0});
    for (const auto& gear : TransformGear) {
        TweenObjectPool::Play(
            gear.Get(),
            [node = gear.Get()] {
                return Tweens::Rotate(node, 360, kGearSecondsPerTurn).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
            },
            false);
    }
}

void UIColosseumTeamFrame::EndMoveBelt() {
    if (Team == PVP_TEAM::ENEMY) return;
    for (const auto& gear : TransformGear) TweenObjectPool::Pause(gear.Get());
    LeftBelt->SetScrollSpeed({});
    RightBelt->SetScrollSpeed({});
}

void UIColosseumTeamFrame::StartMachine() {
    SkeletonMachine->SetAnimation("action", false);
    SkeletonMachine->AddAnimation("idle", true);
}

void UIColosseumTeamFrame::UpdateHp() {
    if (!unit) {
        HpTxt->SetText("0");
        HpSlider->SetFillAmount(0);
        return;
    }
    const AbilityData ability = unit->Ability();
    HpTxt->SetText(ability.hp.ToStringFull(0, true));
    // The division is made only once both values have passed this check; 30 of 120 fills the bar
    // to 0.25.
    const bool alive = ability.hp > Infinite() && ability.maxHP > Infinite();
    HpSlider->SetFillAmount(alive ? static_cast<float>(ability.hp / ability.maxHP) : 0);
}
