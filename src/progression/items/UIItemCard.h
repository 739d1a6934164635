// The card that shows a helmet or a weapon, wherever one is shown.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "ui/framework/widgets/UISelectorGroup.h"

class Animator;
class Image;
class Slider;
class Text;
class UIItemGrade;
class UINoticeIcon;
enum class eNoticeIconMarkType;
struct ItemData;

// XML: the templates UIItemCard and UIItemCardUpgrade, 260 x 340; the actions OnCardClick and OnCardInfoClick.
class UIItemCard : public Component, public IUISelector {
public:
    void OnEnter(std::shared_ptr<::ItemData> item);
    // Redraws everything and takes off every mark.
    virtual void OnRenewal();
    void RenewalExp();
    // Gives the shown item experience, and flashes if it gains a level.
    void AddExp(std::int64_t amount);

    // Only a card without a group takes one.
    void SetSelectGroup(UISelectorGroup* group);
    void OnCardSelect();
    void OnSelectChange(bool isSelect) override;

    void SetCheckActive(bool active);
    void SetDisableActive(bool active);
    void SetAuraActive(bool active);
    void SetExpSlider(bool active);
    // Shows the button that opens an owned item, bearing the mark of its skin.
    void ShowInfoButton(eNoticeIconMarkType skinMark);
    void PlayGradeEffect();
    void DoPunchScale();

    std::shared_ptr<::ItemData> ItemData;
    Ref<UIItemGrade> uiItemGrade;
    Ref<UINoticeIcon> NoticeIcon;

protected:
    void Bind(Binder& bind) override;

private:
    bool IsOwned() const;
    void ShowAura();
    void OnCardClick();
    void OnCardInfoClick();

    Ref<Image> ImageCard, ImageIcon, ImageClassIcon, ImageElemental;
    Ref<Text> TextName, TextLevel, TextExp;
    Ref<Slider> SliderExp;
    Ref<Node> ImageAura, ImageCheck, GoSelect, GoDisable, GoLock, ButtonInfo;
    Ref<UINoticeIcon> InfoNotice;
    std::vector<Ref<Animator>> ItemLevelupAuras;
    std::size_t nowItemLevelupAuraIndex = 0;
    Ref<UISelectorGroup> SelectorGroup;
};

// Also marks an item that can gain no more levels.
class UIItemCardUpgrade final : public UIItemCard {
public:
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;

    Ref<Node> maxLevel;
};
