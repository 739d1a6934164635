// The book of stones: every step of the table, the undiscovered ones as shadows, and the gold bonus they give.
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
struct TableMergeData;

class UIMergeCollectionIcon final : public Component {
public:
    void SetData(const TableMergeData& row);
    void SetSelected(bool isSelected);
    void OnClick();

private:
    void Bind(Binder& bind) override;

    const TableMergeData* mergeData = nullptr;
    Ref<Node> inner, disablePannel, selectBox;
    Ref<Image> icon;
};

class UIMergeCollectionPopup final : public UIBasePopup {
public:
    void OnRenewal() override;
    // Also deselects every icon.
    void SetDetailInfo(const TableMergeData& row);

private:
    void Bind(Binder& bind) override;

    // Adds a line of icons when they have run out.
    UIMergeCollectionIcon& GetNextIcon(std::size_t index);
    void SetBonusInfo();

    Ref<Node> layout, mergeCollectionLine, templateIcon;
    std::vector<Ref<UIMergeCollectionIcon>> IconList;
    Ref<UIMergeCollectionIcon> detailIcon;
    Ref<Text> levelText, nameText, powerText;
    Ref<Text> popupDescriptionText, currentBonusText, collectionProgressText;
};

// The merge screen's button that opens the book.
class UIMergeStoneBookFrame final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnClick();
};
