/*
 * Holds a draw list that is kept from frame to frame against one gathered anew from the whole
 * tree, which serves as the truth. Both results become lines of text, so a mismatch shows which
 * node differs and how. One test changes the tree step by step and compares after each frame; the
 * other compares after the view has moved or a second list has gathered in between.
 */
#include "engine/render/FrameDrawList.h"

#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"
#include "engine/render/Graphic.h"

namespace {

// Each change is followed by a frame that changes nothing, as most frames do.
class FrameDrawListTest : public EngineTest {
protected:
    // The tree has a case for each kind of change: Box clips its children, Edge reaches past its
    // side, Deep takes its order from Group, and Right starts inactive so that it can be switched
    // on later.
    FrameDrawListTest() {
        camera = Build("<Camera/>");
        top = Build(R"(<Node name="Top">
            <Image name="Left" x="-300" width="100" height="100"/>
            <Node name="Box" width="400" height="400" clip="true">
                <Image name="Inside" width="100" height="100"/>
                <Image name="Edge" x="250" width="200" height="100"/>
                <Node name="Group" order="5"><Image name="Deep" width="50" height="50"/></Node>
            </Node>
            <Image name="Right" x="300" width="100" height="100" active="false"/>
        </Node>)");
    }

    // Searches below Top at any depth, so a node is still found after it moves to another parent
    // there.
    Node* Named(std::string_view name) const { return top->Find(name); }

    // What a walk over the whole tree gathers, as node names.
    static std::vector<std::string> Fresh() { return Names(DrawList().Collect(Screen::View())); }
    // Collects from the member that lives through the whole test, so whatever it kept from earlier
    // calls takes part in the comparison. Each call also updates it, which makes the place of a
    // call in a test matter.
    std::vector<std::string> Kept() {
        std::vector<DrawList::Item> items;
        for (const FrameDrawList::Entry* entry : kept.Collect(Screen::View())) items.push_back(entry->item);
        return Names(items);
    }

    static std::vector<std::string> Names(const std::vector<DrawList::Item>& items) {
        std::vector<std::string> names;
        for (const DrawList::Item& item : items) {
            // Rounding hides tiny float differences between the two ways of gathering: alpha is
            // compared to two decimals, and clip edges to a hundredth of a unit.
            names.push_back(fmt::format("{} {} {:.2f} {:.0f} {:.0f} {:.0f} {:.0f}", item.node->Name(), item.order,
                                        item.alpha, item.clip.min.x * 100, item.clip.min.y * 100, item.clip.max.x * 100,
                                        item.clip.max.y * 100));
        }
        return names;
    }

    FrameDrawList kept;
    Node* camera = nullptr;
    Node* top = nullptr;
};

TEST_F(FrameDrawListTest, GathersWhatAFreshWalkWouldAfterEveryKindOfChange) {
    // The changes add up on one tree, so their order matters. Group is switched off before it is
    // switched on, Deep leaves Group before it returns, and no later step may name Group or Deep
    // once the branch is destroyed.
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a move off screen",
         [&] {
             Named("Left")->SetLocalPosition({-2000, 0});
         }},
        {"a move back",
         [&] {
             Named("Left")->SetLocalPosition({-300, 0});
         }},
        {"a clipping parent's move",
         [&] {
             // Moves the clip of everything inside Box without touching those nodes themselves, so
             // the kept list has to notice a change made further up.
             Named("Box")->SetLocalPosition({0, 150});
         }},
        {"a clipping parent's size",
         [&] {
             Named("Box")->SetSize({600, 300});
         }},
        {"an ancestor's alpha", [&] { top->SetAlpha(0.5f); }},
        {"an ancestor's alpha to nothing", [&] { Named("Box")->SetAlpha(0); }},
        {"an ancestor's alpha back", [&] { Named("Box")->SetAlpha(1); }},
        {"an order", [&] { Named("Inside")->SetSortingOrder(9); }},
        {"an inherited order", [&] { Named("Group")->SetSortingOrder(-2); }},
        {"a node switched on", [&] { Named("Right")->SetActive(true); }},
        {"a branch switched off", [&] { Named("Group")->SetActive(false); }},
        {"a branch switched on", [&] { Named("Group")->SetActive(true); }},
        {"a branch undrawn", [&] { Named("Box")->SetDrawn(false); }},
        {"a branch drawn", [&] { Named("Box")->SetDrawn(true); }},
        {"a clip lifted", [&] { Named("Box")->SetClips(false); }},
        {"a graphic switched off", [&] { Named("Inside")->GetGraphic()->SetEnabled(false); }},
        {"a graphic switched on", [&] { Named("Inside")->GetGraphic()->SetEnabled(true); }},
        {"siblings reordered", [&] { Named("Inside")->SetAsLastSibling(); }},
        {"a node moved to another parent", [&] { Named("Deep")->SetParent(top); }},
        {"a node moved back, keeping its place", [&] { Named("Deep")->SetParent(Named("Group"), Keep::WorldPose); }},
        {"a child added", [&] { Build(R"(<Image name="New" width="80" height="80"/>)")->SetParent(Named("Box")); }},
        {"a branch destroyed", [&] { Named("Group")->Destroy(); }},
        {"a branch scaled", [&] { top->SetLocalScale(0.5f); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        engine.Step();
        EXPECT_EQ(Kept(), Fresh()) << "after " << change;
        // Nothing changes before this second frame, so it shows that what was kept after the
        // change is still right when it is used again.
        engine.Step();
        EXPECT_EQ(Kept(), Fresh()) << "the frame after " << change;
    }
    // Two empty lists would be equal too; finding the node added late in the run proves that the
    // comparisons had something to compare.
    EXPECT_THAT(Kept(), testing::Contains(testing::StartsWith("New ")));
}

TEST_F(FrameDrawListTest, StartsAfreshWhenTheViewMovesOrAnotherListGathered) {
    // Fills the kept list for the first view, so that the camera's move leaves it with something
    // out of date.
    EXPECT_EQ(Kept(), Fresh());
    // The view's left edge now runs through the box, between the picture inside it and the one at its edge.
    camera->SetLocalPosition({600, 1000});
    EXPECT_EQ(Kept(), Fresh());
    // The space after the name ends it, as each line starts with the node's name and a space.
    EXPECT_THAT(Kept(), testing::Not(testing::Contains(testing::StartsWith("Inside "))));
    EXPECT_THAT(Kept(), testing::Contains(testing::StartsWith("Edge ")));

    // The other list clears the marks that this one would have found.
    FrameDrawList other;
    // The change comes before the other list gathers, so the kept list first meets it after that
    // gathering and must still show Right.
    Named("Right")->SetActive(true);
    other.Collect(Screen::View());
    EXPECT_EQ(Kept(), Fresh());
}

}  // namespace
