// The button that puts a stone on the board: one that was won as a reward, or else one made from a piece.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class UINoticeIcon;

class UIMergeCreateStoneFrame final : public Component {
public:
    void OnRenewal();
    void OnCraeteMergeItemClick();

private:
    void Bind(Binder& bind) override;

    Ref<Text> TextTitle, TextReinforce;
    Ref<Image> ImageStone;
    Ref<Node> ImagePiece;
    Ref<UINoticeIcon> NoticeIcon;
};
