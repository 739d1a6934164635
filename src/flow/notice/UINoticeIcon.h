// A bouncing mark on a tab or button. Templates use the shared parts: <NoticeMark/> shows what its owner sets, and
// <RuleMark type="MergeTab"/> works its mark out from the player's state.
#pragma once

#include "data/state/NoticeIconTypes.h"
#include "engine/scene/Component.h"

class UINoticeIcon : public Component {
public:
    virtual void OnRenewal() { OnRenewal(MarkType); }
    void OnRenewal(bool isNotice) { OnRenewal(NoticeIf(isNotice)); }
    void OnRenewal(eNoticeIconMarkType mark);

    eNoticeIconType IconType = eNoticeIconType::None;
    eNoticeIconMarkType MarkType = eNoticeIconMarkType::None;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;

private:
    Ref<Node> Offset, GoNew, GoNotice;
    float localMoveY = 10;
};
