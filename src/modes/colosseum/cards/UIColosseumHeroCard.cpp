/*
 * Shows the hero of one factory line on a skeleton and keeps it swinging its weapon.
 * SetFactoryData stores the line and dresses the skeleton; OnEnter then fills the two rows from
 * the stored line and starts the swing, so the line and Anim must both be set before it. The swing
 * repeats because each timer, once complete, plays the animation and arms the next.
 */
#include "modes/colosseum/cards/UIColosseumHeroCard.h"

#include <cstdint>

#include "battle/units/ItemAttacher.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/enums/ItemEnums.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/factory/MachineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/item/ItemOptionData.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "modes/colosseum/cards/UIColosseumCardParts.h"
#include "progression/skins/SkinLooks.h"

REGISTER_COMPONENT(UIColosseumHeroCard);

namespace {

constexpr double kSwingSeconds = 5;
constexpr int kFramesBeforeNextSwing = 2;
constexpr std::string_view kAttack = "attack";
constexpr std::string_view kIdle = "idle";

// The swing of the weapon's strongest active skill, or the plain attack; null when the skill names no action.
std::optional<std::string> SwingOf(const FactoryLineData& line) {
    const auto machine = FactoryDataExtensions::GetMachineWeapon(line);
    const auto weapon = machine ? machine->ItemData() : nullptr;
    if (!weapon) return std::string(kAttack);
    // The higher grade is tried first and wins when both have a skill. A grade without a skill
    // passes on to the next, and with neither the plain attack is used.
    for (const eGradeType grade : {eGradeType::SuperLegend, eGradeType::Legend}) {
        const auto option = ItemDataExtensions::GetItemOptionData<ItemOptionActiveSkillData>(*weapon, grade);
        const auto* skill = option ? option->GetFirstSkillValueData() : nullptr;
        if (!skill) continue;
        const auto* action = DataManager::GetTableItemActionData(skill->value);
        // Ends the search instead of trying the lower grade; EquipAnimation_Weapon then leaves the
        // current animation running.
        if (!action) return std::nullopt;
        return action->animationName;
    }
    return std::string(kAttack);
}

}  // namespace

void UIColosseumHeroCard::Bind(Binder& bind) {
    bind.Field("Attribute", Attribute);
    bind.Field("Grade", Grade);
    bind.Field("SkeletonCharacter", SkeletonCharacter);
    bind.Field("SkeletonCharacter", ItemAttacher);
    bind.Field("Gleam", Gleam);
    bind.Optional("GoDeath", GoDeath);
}

UIColosseumHeroCard* UIColosseumHeroCard::SetFactoryData(std::shared_ptr<::FactoryLineData> line) {
    if (!line) return nullptr;
    FactoryLineData = std::move(line);
    ShowLineHero(*SkeletonCharacter, *ItemAttacher, *FactoryLineData);
    SkeletonCharacter->SetAnimation(kIdle, true);
    return this;
}

// Turning the hero round about its upright axis is mirroring it.
UIColosseumHeroCard* UIColosseumHeroCard::SetRotation(bool rot) {
    SkeletonCharacter->GetNode()->SetLocalScale({rot ? -1.0f : 1.0f, 1.0f});
    return this;
}

void UIColosseumHeroCard::OnEnter(bool death) {
    // The node's address keeps the keys of living cards apart, so that one card does not stop
    // another's swing.
    timer_key = std::string(TIMER_KEY) + std::to_string(reinterpret_cast<std::uintptr_t>(GetNode()));
    // Stopped whether or not Anim is set, so a reused card that should stand still drops a swing
    // left pending from its last use.
    TimerManager::Instance()->StopTimer(timer_key);
    if (FactoryLineData) {
        Attribute->OnEnter(*FactoryLineData);
        Grade->OnEnter(*FactoryLineData);
    }
    if (Anim) AnimationTimer();
    if (GoDeath) GoDeath->SetActive(death);
}

void UIColosseumHeroCard::PlayGleam() {
    Gleam->PlayGleam();
}

eClassType UIColosseumHeroCard::GetClassType() const {
    return FactoryLineData ? FactoryDataExtensions::GetClassType(*FactoryLineData) : eClassType::None;
}

// Nothing stops the timer when the card is put away: a pooled card swings again when it is next shown, and a card
// that is gone is simply passed over.
void UIColosseumHeroCard::AnimationTimer() {
    TimerManager* timers = TimerManager::Instance();
    timers->StopTimer(timer_key);
    timers->SetTimerRuntime(timer_key, 0, kSwingSeconds)
        ->AddComplete([card = Ref(this)] {
            if (!card) return;
            card->EquipAnimation_Weapon();
            // Rearming waits two frames, so the timer is not stopped and set again under its own
            // key from inside its completion. The card is passed to the routine as a parameter
            // because a lambda's captures would be gone once the lambda is destroyed, while
            // parameters live as long as the suspended routine. It is tested again after the wait,
            // as it may have gone meanwhile.
            card->Run([](Ref<UIColosseumHeroCard> self) -> Routine {
                co_await Frames(kFramesBeforeNextSwing);
                if (self) self->AnimationTimer();
            }(card));
        })
        ->OnBuild();
}

void UIColosseumHeroCard::EquipAnimation_Weapon() {
    if (!FactoryLineData) return;
    const auto swing = SwingOf(*FactoryLineData);
    if (!swing) return;
    SkeletonCharacter->SetAnimation(*swing, false);
    // Queued behind the swing, which does not loop, so the hero goes back to idle when it ends.
    SkeletonCharacter->AddAnimation(kIdle, true);
}
