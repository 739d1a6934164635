// The view of one stone on the board.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
struct MergeItemData;
struct TableMergeData;

class MergeItem final : public Component {
public:
    // The stone under the player's finger, or null.
    static MergeItem* Dragged();

    void OnEnter(std::shared_ptr<::MergeItemData> stone);
    // Shows the stone and slides it to its cell, unless the player has it.
    void OnRenewal();

    // Null once the stone is merged away or spent; the board's next renewal then takes the view back.
    std::shared_ptr<::MergeItemData> MergeItemData;
    const ::TableMergeData* TableMergeData = nullptr;

private:
    void Bind(Binder& bind) override;

    Ref<Image> Picture;
};
