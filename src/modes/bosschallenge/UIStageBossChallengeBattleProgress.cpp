/*
 * Shows the run as a health bar that changes colour with the chests, a counter for each of the two
 * kinds of chest, and a track of the whole row. The numbers are read from GameData. A hit leads to
 * OnRefreshProgress, which redraws the title and bars at once and compares the chest list with the
 * one last shown. If their lengths differ, FlyChests sends icons to the counters, and the landing
 * of the first icon in the list redraws counters and track.
 */
#include "modes/bosschallenge/UIStageBossChallengeBattleProgress.h"

#include <algorithm>
#include <ranges>

#include "TableKeys/Localize.h"
#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "modes/bosschallenge/ChestTrack.h"
#include "modes/bosschallenge/UIStageBossChallengeBattle.h"
#include "progression/items/UIItemInfoPopup.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIStageBossChallengeBattleProgress);

namespace {

// Limits the icons and not the count: of 14 new chests 10 fly, and the counters still rise by 14.
constexpr std::size_t kMostFlyingChests = 10;
constexpr float kFlashSeconds = 0.5f;
constexpr Vec2 kChestIconSize{125};
constexpr int kChestIconOrder = 12001;

const Sprite* ChestSprite(const ChestData& chest) {
    const auto* row = DataManager::GetTableChestData(chest.Key);
    return ResourceManager::GetSprite(row ? row->boxIconName : std::string());
}

}  // namespace

void UIStageBossChallengeBattleProgress::Bind(Binder& bind) {
    UIBaseStageBettleProgress::Bind(bind);
    bind.Field("TextTitle", TextTitle);
    bind.Field("ImageMonsterHP1", ImageMonsterHP1);
    bind.Field("ImageMonsterHP2", ImageMonsterHP2);
    bind.Value("colorSliderMonsterHP", colorSliderMonsterHP);
    bind.Field("GoNormalBox", GoNormalBox);
    bind.Field("GoPremiumBox", GoPremiumBox);
    bind.Field("ImageNormalBoxWhite", ImageNormalBoxWhite);
    bind.Field("ImagePremiumBoxWhite", ImagePremiumBoxWhite);
    bind.Field("TextNormalBox", TextNormalBox);
    bind.Field("TextPremiumBox", TextPremiumBox);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Field("SliderReward", SliderReward);
    bind.Field("TextRewardPivotList", TextRewardPivotList);
    bind.Field("ImageRewardPivotList", ImageRewardPivotList);
    bind.Action("OnElementalInfoClick", &UIStageBossChallengeBattleProgress::OnElementalInfoClick);
}

// Both counters are hidden first; the last call brings back those whose count is above zero.
void UIStageBossChallengeBattleProgress::OnStartBattle() {
    OnRenewal();
    GoNormalBox->SetActive(false);
    GoPremiumBox->SetActive(false);
    OnRefreshProgress();
    OnRenewalRewardBox();
}

// Does nothing until there is a boss to describe. The time bar is shown only for a boss with a
// limited life.
void UIStageBossChallengeBattleProgress::OnRenewal() {
    const BaseUnit* boss = UnitManager::Instance()->GetMonster();
    if (!boss) return;
    SliderBossCoolTime->SetActive(boss->IsLifeTime());
    OnRenewalMonsterHpSliderScale(true);
    OnRenewalMonsterInfo();
}

// The label counts down: a curTime of 12 in a maxTime of 60 shows 48.
void UIStageBossChallengeBattleProgress::OnMonsterCoolTime(float curTime, float maxTime) {
    UIBaseStageBettleProgress::OnMonsterCoolTime(curTime, maxTime);
    // The seconds' sign of the player's language, so that none reads a stray Latin letter.
    TextCoolTime->SetText(Format("{0:0}{1}", maxTime - curTime, LocalizeManager::Localize(TableKeys::Localize_Time1)));
}

// With no monster on the field a hit redraws nothing, and the display keeps its last state.
void UIStageBossChallengeBattleProgress::OnDamage() {
    if (UnitManager::Instance()->IsMonster()) OnRefreshProgress();
}

void UIStageBossChallengeBattleProgress::OnRefreshProgress() {
    GameData& game = DataManager::GameData();
    const int chests = game.GetBossChallengeTotalBoxCount();
    const int most = game.GetBossChallengeRewardBoxFullCount();
    const bool isFull = game.IsBossChallengeRewardBoxFull();
    if (const BaseUnit* boss = UnitManager::Instance()->GetMonster()) {
        // The level is that of the chest being worked on. In a row of 50, no chests read as level
        // 1 and 49 as level 50; a full row stays at 50 instead of showing 51.
        const int level = isFull ? most : chests + 1;
        TextTitle->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_BossChallengeLevel), level,
                                  LocalizeManager::Localize(boss->NameKey())));
    }
    TextHP->SetText(Format("{0}/{1}", Util::GetValueText(game.bossChallengeDamageMax - game.BossChallengeDamage),
                           Util::GetValueText(game.bossChallengeDamageMax)));

    // The back bar shows the colour that the front one takes with the next chest.
    const int colours = static_cast<int>(colorSliderMonsterHP.size());
    if (colours > 0) {
        // With five colours, 7 chests give colour 2 in front and 3 behind, and 9 chests give 4 in
        // front and 0 behind. A remainder past the end of a shorter list falls back to the first
        // colour.
        int colour = chests % 5;
        if (colour >= colours) colour = 0;
        ImageMonsterHP1->SetColor(colorSliderMonsterHP[colour]);
        ImageMonsterHP2->SetColor(colorSliderMonsterHP[(colour + 1) % colours]);
    }
    // Divided before the cast, so that only the ratio has to fit a float, however large the damage
    // grows. Damage of 30 out of 120 gives 0.25 and a front bar filled to 0.75.
    const float share = static_cast<float>(game.BossChallengeDamage / game.bossChallengeDamageMax);
    // Damage beyond the maximum would make the fill negative, so it stops at zero.
    ImageMonsterHP1->SetFillAmount(std::max(0.0f, 1 - share));
    ImageMonsterHP2->SetFillAmount(1);
    ImageMonsterHP1->SetActive(!isFull);
    // Has to come after the text set above, which it wipes once no health is left to show.
    if (isFull) TextHP->SetText("");
    // The last chest has no next colour behind it: in a row of 50 the back bar disappears at 49.
    ImageMonsterHP2->SetActive(chests < most - 1);

    // The lengths only tell that something is new; FlyChests works out which chests those are.
    if (game.BossChallengeBoxList.size() != game.PrevBossChallengeBoxList.size()) FlyChests();
}

void UIStageBossChallengeBattleProgress::FlyChests() {
    GameData& game = DataManager::GameData();
    Battle->ShowLevelUp();
    std::vector<std::shared_ptr<ChestData>> fresh;
    for (const auto& chest : game.BossChallengeBoxList) {
        // Compares the shared pointers and not the contents, so a second chest of the same kind
        // still counts as new.
        if (std::ranges::find(game.PrevBossChallengeBoxList, chest) == game.PrevBossChallengeBoxList.end()) {
            fresh.push_back(chest);
        }
    }
    // Recorded before the icons set off, so that the next hit does not send the same chests again.
    game.PrevBossChallengeBoxList = game.BossChallengeBoxList;

    const Vec2 start = Battle->ChestStart()->Position();
    for (std::size_t i = 0; i < std::min(fresh.size(), kMostFlyingChests); ++i) {
        const bool isNormal = fresh[i]->IsNormal();
        Node* counter = isNormal ? GoNormalBox : GoPremiumBox;
        Image* flash = isNormal ? ImageNormalBoxWhite : ImagePremiumBoxWhite;
        const auto arrive = [this, flash = Ref<Image>(flash), isFirst = i == 0] {
            // One redraw covers the whole batch, because it reads the totals. This is the first
            // chest of the list, and with random speeds it need not be the first to land.
            if (isFirst) OnRenewalRewardBox();
            if (flash) OnImageFresh(flash);
        };
        UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), ChestSprite(*fresh[i]),
                                                  counter->Position(), start, false)
            ->SetFollow(counter)
            ->SetBezier(true, eBezierDirection::InverseTarget, 3)
            ->SetSpeed(Random::Range(0.8f, 1.2f))
            ->SetStartSpriteSize(kChestIconSize)
            ->SetStartScale(Random::Range(1.5f, 2.0f))
            ->SetLastScale(0.3f)
            ->SetSortingOrder(kChestIconOrder)
            ->SetEndEvent(arrive)
            ->OnBuild();
    }
}

void UIStageBossChallengeBattleProgress::OnImageFresh(Image* image) {
    // Icons can land within half a second of each other. Ending the running fade first lets each
    // landing flash from full white, without an older fade pulling it down.
    Tweens::Kill(image);
    image->SetColor(Color::White());
    Tweens::Fade(image, 0, kFlashSeconds);
}

// Reads the current totals instead of adding to what is shown, so repeating it counts no chest
// twice.
void UIStageBossChallengeBattleProgress::OnRenewalRewardBox() {
    OnRefreshNormalBox();
    OnRefreshPremiumBox();
    OnRefreshRewardProgress();
}

void UIStageBossChallengeBattleProgress::OnRefreshNormalBox() {
    const int count = DataManager::GameData().GetBossChallengeNormalBoxCount();
    // A kind without chests has no counter at all, in place of an "x0".
    GoNormalBox->SetActive(count > 0);
    if (count > 0) TextNormalBox->SetText(Format("x{0}", count));
}

void UIStageBossChallengeBattleProgress::OnRefreshPremiumBox() {
    const int count = DataManager::GameData().GetBossChallengePremiumBoxCount();
    GoPremiumBox->SetActive(count > 0);
    if (count > 0) TextPremiumBox->SetText(Format("x{0}", count));
}

void UIStageBossChallengeBattleProgress::OnRefreshRewardProgress() {
    const GameData& game = DataManager::GameData();
    ChestTrack::Show(*SliderReward, TextRewardPivotList, ImageRewardPivotList, game.GetBossChallengeTotalBoxCount(),
                     game.GetBossChallengeRewardBoxFullCount());
}

void UIStageBossChallengeBattleProgress::OnElementalInfoClick() {
    UIPopupManager::Instance()->AddPopup<UIElementalInfoPopup>()->OnBuild();
}
