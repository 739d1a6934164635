/*
 * Shows or hides a mark and keeps it bouncing. An icon with a type registers with
 * NoticeIconManager on waking and renews itself at once. The base class shows the mark it was last
 * given, while the scriptable one asks NoticeRules on every plain renewal; both end in the
 * overload that takes a mark.
 */
#include "flow/notice/UINoticeIcon.h"

#include "core/Util.h"
#include "core/pools/TweenObjectPool.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/NoticeRules.h"

namespace {

constexpr float kBounceSeconds = 0.3f;

class UINoticeIconScriptable final : public UINoticeIcon {
public:
    // The base's name is spelled out because this override hides its other overloads.
    void OnRenewal() override { UINoticeIcon::OnRenewal(NoticeRules::GetNoticeIconMark(IconType)); }
};

}  // namespace

REGISTER_COMPONENT(UINoticeIcon);
REGISTER_COMPONENT(UINoticeIconScriptable);

void UINoticeIcon::Bind(Binder& bind) {
    using enum eNoticeIconType;
    bind.Choice("type", IconType,
                {{"SkillTab", SkillTab},
                 {"MergeTab", MergeTab},
                 {"WorldTab", WorldTab},
                 {"TrainingTab", TrainingTab},
                 {"ShopTab", ShopTab},
                 {"WorldAdsReward", WorldAdsReward},
                 {"WorldAdventure", WorldAdventure},
                 {"WorldJewelMiner", WorldJewelMiner},
                 {"SkillDraw", SkillDraw},
                 {"WorldMapTab", WorldMapTab},
                 {"WorldQuest", WorldQuest},
                 {"WorldMapRaid", WorldMapRaid},
                 {"WorldMapPvP", WorldMapPvP},
                 {"BossChallenge", BossChallenge},
                 {"TrainingSubTab", TrainingSubTab},
                 {"RelicSubTab", RelicSubTab}});
    bind.Value("localMoveY", localMoveY);
    bind.Field("Offset", Offset);
    bind.Field("GoNew", GoNew);
    bind.Field("GoNotice", GoNotice);
    // On a plain icon a click only shows the stored mark again; on a rule-driven one it works the
    // mark out anew.
    bind.Action("OnClick", [this](const Argument&) { OnRenewal(); });
}

void UINoticeIcon::Awake() {
    // An icon without a type belongs to its owner, which calls OnRenewal itself; it is not
    // registered, so the manager can't reach it.
    if (IconType == eNoticeIconType::None) return;
    NoticeIconManager::Instance()->AddIcon(this);
    OnRenewal();
}

void UINoticeIcon::OnRenewal(eNoticeIconMarkType mark) {
    MarkType = mark;
    Offset->SetActive(mark != eNoticeIconMarkType::None);
    if (mark == eNoticeIconMarkType::None) return;

    // Tested bit by bit, so a mark with both bits turns on both parts.
    GoNew->SetActive(Util::HasBit(mark, eNoticeIconMarkType::New));
    GoNotice->SetActive(Util::HasBit(mark, eNoticeIconMarkType::Notice));
    // The move is relative and runs back and forth without end: at 0.3 seconds each way, one full
    // bounce takes 0.6 seconds.
    const auto bounce = [this] {
        return Tweens::LocalMoveY(Offset, localMoveY, kBounceSeconds)
            .SetRelative()
            .SetLoops(Tween::kForever, LoopType::Yoyo)
            .SetLook();
    };
    TweenObjectPool::Play(Offset, bounce, false);
}
