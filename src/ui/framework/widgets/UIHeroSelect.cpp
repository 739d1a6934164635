/*
 * Keeps an index into the factory lines and redraws the hero whenever it moves. OnEnter finds the
 * last line that can be reached and must run before the stepping methods, which wrap around at
 * that limit. OnRenewal reads the line afresh and draws it.
 */
#include "ui/framework/widgets/UIHeroSelect.h"

#include "battle/units/ItemAttacher.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/skins/SkinLooks.h"

REGISTER_COMPONENT(UIHeroSelect);

namespace {
constexpr float kHeroScale = 1.2f;
constexpr Vec2 kPunch{0.2f};
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 5;
}  // namespace

void UIHeroSelect::OnEnter() {
    const auto& lines = DataManager::GameData().FactoryLineDataList();
    // The scan goes through all the lines, so best levels of 5, 0 and 3 give index 2. With no
    // levelled line the index stays 0.
    lastPurchaseFactoryIndex = 0;
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (lines[i]->bestLevel > 0) lastPurchaseFactoryIndex = i;
    }
    // A game loaded from the cloud may have fewer lines.
    indexFactory = std::min(indexFactory, lastPurchaseFactoryIndex);
}

void UIHeroSelect::OnRenewal() {
    currentFactoryLineData = DataManager::GameData().FactoryLineDataList().at(indexFactory);
    TextHeroName->SetText(LocalizeManager::LocalizeClassType(currentFactoryLineData->classType));
    ShowLineHero(*skeleton, *itemAttacher, *currentFactoryLineData);

    Node* hero = skeleton->GetNode();
    // The old punch is killed and the scale reset first; otherwise quick steps would start the new
    // punch from a half-finished scale.
    Tweens::Kill(hero);
    hero->SetLocalScale(kHeroScale);
    Tweens::PunchScale(hero, kPunch, kPunchSeconds, kPunchVibrato).SetEase(Ease::InOutBack);
    skeleton->SetAnimation("attack", false);
    skeleton->AddAnimation("idle", true);
}

void UIHeroSelect::PreviousHero() {
    indexFactory = indexFactory > 0 ? indexFactory - 1 : lastPurchaseFactoryIndex;
    OnRenewal();
}

void UIHeroSelect::NextHero() {
    indexFactory = indexFactory < lastPurchaseFactoryIndex ? indexFactory + 1 : 0;
    OnRenewal();
}

eClassType UIHeroSelect::GetClassType() const {
    // Index 0 gives the enum value 1. This follows the index rather than currentFactoryLineData,
    // so it also answers before OnRenewal, and it relies on lines and enum values sharing one
    // order.
    return static_cast<eClassType>(indexFactory + 1);
}

void UIHeroSelect::Bind(Binder& bind) {
    bind.Field("Hero", skeleton);
    bind.Field("Hero", itemAttacher);
    bind.Field("TextHeroName", TextHeroName);
    bind.Action("PreviousHero", &UIHeroSelect::PreviousHero);
    bind.Action("NextHero", &UIHeroSelect::NextHero);
}
