// The adventure map: a page for each world reached and the next, scrolled up from the first world, on which the
// milestones of the way are claimed.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Column;
class ScrollView;
class Text;
class UIAdventureMapFrame;
struct AdventureItemData;
struct TableAdventureItemData;

// XML: MapFrames, the pages from the first world on, in a ScrollRect whose content is a Column named Pages.
class UIAdventurePopup final : public UIBasePopup {
public:
    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

    /// The first world's page, where the adventure tutorial points; null before the pages are made.
    UIAdventureMapFrame* FirstMapFrame() const { return MapFrames.empty() ? nullptr : MapFrames.front().Get(); }

private:
    void Bind(Binder& bind) override;
    void OnEnterItem();
    void ScrollToHero(const UIAdventureMapFrame& page);
    void OnRewardEffect(AdventureItemData& milestone);

    std::vector<Ref<UIAdventureMapFrame>> MapFrames;
    Ref<ScrollView> ScrollRect;
    Ref<Column> Pages;
    Ref<Text> TextMaxStage;
};
