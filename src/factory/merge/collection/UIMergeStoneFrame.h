// The stones on the board, counted by kind: what the automatons have made while the player was away.
#pragma once

#include <span>
#include <vector>

#include "data/state/merge/MergeData.h"
#include "engine/scene/Component.h"

class Image;
class RecyclingList;
class Text;

class UIMergeStoneRewardItem final : public Component {
public:
    void OnEnter(const MergeItemRewardData& entry);

private:
    void Bind(Binder& bind) override;

    Ref<Image> ImageStone;
    Ref<Text> TextAmount;
};

// A row of the list.
class UIMergeStoneHolizontalFrame final : public Component {
public:
    int GetItemCount() const { return static_cast<int>(Items.size()); }
    // Shows as many of the first entries as it has room for.
    void OnEnter(std::span<const MergeItemRewardData> entries);

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIMergeStoneRewardItem>> Items;
};

// Like the other lines of a reward popup, it takes its room when shown and appears with Dramatic.
class UIMergeStoneFrame final : public Component {
public:
    void Inits();
    void SetShow();
    bool IsShow() const { return isShow; }
    void OnEnter();
    // False, and nothing happens, when it is not shown.
    bool Dramatic();

private:
    void Bind(Binder& bind) override;

    std::vector<MergeItemRewardData> MergeItemDataList;
    Ref<RecyclingList> ScrollView;
    Ref<UIMergeStoneHolizontalFrame> HolizontalFrame;
    Ref<Node> SceneObjectAnimation;
    bool isShow = false;
};
