#include "modes/adventure/UIAdventureMapFrame.h"

#include <algorithm>
#include <array>
#include <limits>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/ResolutionManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/world/AdventureMilestones.h"
#include "data/state/world/StageData.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "modes/adventure/UIAdventureItem.h"
#include "modes/adventure/UIBezierPath.h"

REGISTER_COMPONENT(UIAdventureMapFrame);

using namespace TableKeys;

namespace {

constexpr std::string_view kItemTemplate = "UIAdventureItem";
// On a first view, and after the stage has changed, the hero walks the last few stages up to the one reached.
constexpr int kWalkedSteps = 4;
// trail turns, so the first place that covers no milestone (and stays on the page) wins, or else the one covering
// least. trail turns, so the first place that covers no milestone (and stays on the page) wins.
constexpr std::array<Vec2, 4> kStageTagPlaces{{{40, 170}, {-200, 40}, {310, 40}, {40, -160}}};
// A milestone's node is a tenth wider on each side, and a tenth taller below, than the disc and count drawn in it;
// its stage's pill reaches the node's top.
constexpr float kMilestoneMargin = 0.1f;

Rect Drawn(const Rect& milestone) {
    const Vec2 margin = milestone.Size() * kMilestoneMargin;
    return {milestone.min + margin, {milestone.max.x - margin.x, milestone.max.y}};
}

float CoveredArea(const Rect& tag, const Rect& milestone) {
    const Rect shared = tag.Intersection(milestone);
    return shared.IsEmpty() ? 0.0f : shared.Width() * shared.Height();
}

}  // namespace

void UIAdventureMapFrame::Bind(Binder& bind) {
    bind.Value("World", World);
    bind.Field("GoRiver", GoRiver);
    bind.Field("OffsetItem", OffsetItem);
    bind.Field("OffsetHero", OffsetHero);
    bind.Field("StageTag", StageTag);
    bind.Field("ImageHero", ImageHero);
    bind.Field("PathHero", PathHero);
    bind.Field("PathRewardItem", PathRewardItem);
    bind.Field("TextCurrentStage", TextCurrentStage);
}

void UIAdventureMapFrame::Awake() {
    // The pages are as wide as the screen, so the paths widen with it.
    const float ratio = ResolutionManager::Instance()->ratioScale;
    PathHero->Stretch(ratio);
    PathRewardItem->Stretch(ratio);
}

void UIAdventureMapFrame::SetActive(bool active) {
    GetNode()->SetActive(active);
    GoRiver->SetActive(active);
}

Node* UIAdventureMapFrame::Hero() const {
    return OffsetHero->ActiveSelf() ? OffsetHero.Get() : nullptr;
}

void UIAdventureMapFrame::OnEnter(int world) {
    World = world;
    PlaceItems();
    GameData& game = DataManager::GameData();
    const bool isCurrent = world == game.CurrentClampWorldNum();
    OffsetHero->SetActive(isCurrent);
    if (isCurrent) Rerun(CorCharacterMove(), "walk");
    TextCurrentStage->SetText(
        Format("{0}\n{1}", LocalizeManager::Localize(Localize_Training4), DataManager::StageData().currentStage));
}

void UIAdventureMapFrame::PlaceItems() {
    std::vector<std::shared_ptr<AdventureItemData>> milestones;
    for (const auto& milestone : DataManager::UserData().adventureItemDataList) {
        if (milestone->worldNum == World) milestones.push_back(milestone);
    }
    const float step = PathRewardItem->Length() / static_cast<float>(std::max<size_t>(milestones.size(), 1));
    for (size_t k = 0; k < milestones.size(); ++k) {
        if (k == AdventureItemList.size() || !AdventureItemList[k]) {
            auto* item = SpawnManager::UIPool()->Spawn<UIAdventureItem>(kItemTemplate, OffsetItem.Get());
            if (k == AdventureItemList.size())
                AdventureItemList.emplace_back(item);
            else
                AdventureItemList[k] = item;
        }
        UIAdventureItem& item = *AdventureItemList[k];
        item.GetNode()->SetActive(true);
        item.GetNode()->SetLocalPosition(PathRewardItem->PointAt(step * static_cast<float>(k + 1)));
        item.OnEnter(milestones[k]);
    }
    for (size_t k = milestones.size(); k < AdventureItemList.size(); ++k) {
        if (AdventureItemList[k]) AdventureItemList[k]->GetNode()->SetActive(false);
    }
}

Routine UIAdventureMapFrame::CorCharacterMove() {
    GameData& game = DataManager::GameData();
    const int stage = DataManager::StageData().currentStage;
    const float unit = PathHero->Length() / GameData::MaxStage;
    const int target =
        AdventureMilestones::MarkerStep(stage, game.CurrentWorldNum(), DataManager::GetDefineInt(Define_MAX_WORLD));
    const float end = static_cast<float>(target) * unit;
    float distance = end;
    if (game.AdventureStage < 1 || game.AdventureStage != stage) {
        game.AdventureStage = stage;
        distance = static_cast<float>(target - kWalkedSteps) * unit;
    }
    if (distance < end) ImageHero->SetAnimation("move", true);
    for (; distance < end; distance += Time::DeltaTime()) {
        OffsetHero->SetLocalPosition(PathHero->PointAt(distance));
        co_await NextFrame();
    }
    OffsetHero->SetLocalPosition(PathHero->PointAt(distance));
    ImageHero->SetAnimation("idle", true);
    PlaceStageTag();
}

void UIAdventureMapFrame::PlaceStageTag() {
    const Rect page = GetNode()->WorldRect();
    // The place that covers the least of the milestones wins, the earlier of two that cover as little; a clear place
    // covers nothing.
    Vec2 best = kStageTagPlaces.front();
    float leastCovered = std::numeric_limits<float>::max();
    for (const Vec2 place : kStageTagPlaces) {
        StageTag->SetLocalPosition(place);
        // A place beside the hero near the page's edge is moved in along it rather than given up.
        const Rect wanted = StageTag->WorldRect();
        const float inward = std::max(page.min.x - wanted.min.x, 0.0f) + std::min(page.max.x - wanted.max.x, 0.0f);
        StageTag->SetPosition(StageTag->Position() + Vec2{inward, 0});
        const Rect tag = StageTag->WorldRect();
        float covered = 0;
        for (const Ref<UIAdventureItem>& item : AdventureItemList) {
            if (item && item->GetNode()->ActiveSelf()) covered += CoveredArea(tag, Drawn(item->GetNode()->WorldRect()));
        }
        if (covered < leastCovered) {
            leastCovered = covered;
            best = StageTag->LocalPosition();
        }
        if (covered == 0) break;
    }
    StageTag->SetLocalPosition(best);
}
