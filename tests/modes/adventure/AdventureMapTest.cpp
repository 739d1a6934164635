#include "app/GameTest.h"
#include "engine/scene/Scene.h"
#include "modes/adventure/UIAdventureItem.h"

namespace {

class AdventureMapTest : public GameTest, public testing::WithParamInterface<int> {};

// At stage 125 the hero stands in the second world's crook, with milestones above, beside and below; on the narrowest
// screen the label's place to the left reaches past the page's edge.
TEST_P(AdventureMapTest, TheCurrentStageLabelStaysOnThePageAndOffTheMilestones) {
    constexpr int kHeight = 2160;
    options.size = {GetParam(), kHeight};
    Play(
        "start\n console UserLevel 12\n console Stage 180\n console Stage 1\n until UIUserLevelUpPopup\n relaunch\n"
        "start\n console Stage 125\n tap TabWorldMap\n wait 1\n tap ButtonAdventureMap\n until UIAdventurePopup 3\n"
        "wait 6");
    const Node* page = Scene::Current().Root()->Find("UIAdventurePopup/Page2");
    ASSERT_TRUE(page);
    const Rect tag = page->Find("StageTag")->WorldRect();
    const Rect onPage = page->WorldRect();
    EXPECT_GE(tag.min.x, onPage.min.x);
    EXPECT_LE(tag.max.x, onPage.max.x);
    for (const UIAdventureItem* milestone : page->GetComponentsInChildren<UIAdventureItem>()) {
        const Node& node = *milestone->GetNode();
        if (!node.ActiveInHierarchy()) continue;
        // The disc with its count, and the stage's pill above it.
        for (const char* part : {"GoFrame", "GoBossIcon"}) {
            const Node* drawn = node.Find(part);
            EXPECT_FALSE(drawn->WorldRect().Overlaps(tag)) << drawn->Path() << " is covered";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, AdventureMapTest, testing::Values(972, 1080, 1215));

}  // namespace
