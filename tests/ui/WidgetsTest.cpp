/*
 * Builds single widgets from small XML templates in the running game and checks their layout,
 * callbacks and state after taps, waits or direct calls. Templates that need touches are placed
 * under the popup manager's node, while the sticky ones are instantiated in the scene and follow
 * the camera. Widgets that report through callbacks write to the fixture's log, where the order of
 * the lines is part of the check.
 */
#include "UiTest.h"
#include "core/scene/CameraManager.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "ui/framework/widgets/ButtonEx.h"
#include "ui/framework/widgets/DynamicGrid.h"
#include "ui/framework/widgets/ToggledObjects.h"
#include "ui/framework/widgets/UIAbility.h"
#include "ui/framework/widgets/UIHeroSelect.h"
#include "ui/framework/widgets/UISelectorGroup.h"
#include "ui/screens/main/UIBaseState.h"

namespace {

class WidgetsTest : public UiTest {
protected:
    // On the screen, in front of the game.
    template <class T>
    static T* Build(std::string_view xml) {
        return Templates::Current().InstantiateText(xml, Popups().GetNode())->GetComponent<T>();
    }
};

TEST_F(WidgetsTest, AGridFitsItsCellsAndItsParentThenFreezes) {
    const struct {
        std::string rules;
        Vec2 cell, parent;
    } cases[] = {
        {R"(fixRatio="true")", {200, 100}, {640, 340}},
        {"", {200, 50}, {640, 190}},
        {R"(fixRatio="true" constantLayout="true")", {200, 60}, {640, 220}},
        {R"(gridType="height" fixRatio="true")", {120, 60}, {400, 220}},
    };
    // Seven cells in three columns make three rows. A width of 640 less 20 padding and 20 spacing
    // leaves 600, so cells are 200 wide; at the 2:1 ratio they are 100 high and the parent 3 * 100
    // + 40 = 340. With the height kept at 220, cells are (220 - 40) / 3 = 60 high, and fitting by
    // height makes them 120 wide and the parent 400.
    for (const auto& [rules, cell, parent] : cases) {
        auto* fitter = Build<DynamicGrid>(R"(<Grid class="DynamicGrid" width="640" height="220" columns="3" )"
                                          R"(cell="100 50" spacing="10 10" padding="10" )" +
                                          rules + "/>");
        fitter->SetDynamicGrid(7);
        EXPECT_LT(Distance(fitter->GetNode()->GetComponent<Grid>()->cellSize, cell), 0.01) << rules;
        EXPECT_LT(Distance(fitter->GetNode()->Size(), parent), 0.01) << rules;
        Play("wait 0.1");
        // Once the grid has run for a moment its layout is frozen, so a new count is ignored and
        // Cnt stays 7.
        fitter->SetDynamicGrid(30);
        EXPECT_EQ(fitter->Cnt, 7);
    }
}

TEST_F(WidgetsTest, AGroupTellsEachCardOnceAndThenItsOwner) {
    struct Card final : IUISelector {
        explicit Card(Log& log) : log(log) {}
        void OnSelectChange(bool selected) override { log.push_back(selected ? "on" : "off"); }
        Log& log;
    } first(log), second(log);
    UISelectorGroup group;
    // The first card is added twice but must be told once, so the log holds a single "off".
    for (Card* card : {&first, &second, &first}) group.AddSelector(card);
    group.onSelect = [this](IUISelector*) { log.push_back("owner"); };
    group.OnSelect(&second);
    EXPECT_EQ(log, (Log{"off", "on", "owner"}));
}

TEST_F(WidgetsTest, ATabScreenComesBackOnThePageItWasLeftOn) {
    auto* screen = Build<UIBaseState>(R"(
        <UIBaseState state="Shop">
          <Node name="Pages"><UIBaseStateFrame name="Page{n}" repeat="2" active="false"/></Node>
          <Row name="ToggleList">
            <Button name="Sub{n}" repeat="2" class="ToggledObjects" click="Select" select="OnTabClick" activate="Lit">
              <Node name="Lit"/>
            </Button>
          </Row>
        </UIBaseState>)");
    // Lists the pages and tab lights that are visible, counting their parents' state too, so
    // leaving the screen empties the list.
    const auto shown = [screen] {
        Log names;
        for (const char* path : {"Page1", "Page2", "Sub1/Lit", "Sub2/Lit"}) {
            if (screen->GetNode()->Find(path)->ActiveInHierarchy()) names.push_back(path);
        }
        return names;
    };
    screen->OnStart();
    screen->OnEnter();
    EXPECT_EQ(shown(), (Log{"Page1", "Sub1/Lit"}));
    Play("tap Sub2");
    screen->OnLeave();
    EXPECT_EQ(shown(), Log{});
    // Entering again must restore the second tab, not the first one that the initial entry chose.
    screen->OnEnter();
    EXPECT_EQ(shown(), (Log{"Page2", "Sub2/Lit"}));
}

TEST_F(WidgetsTest, StickyWidgetsHoldOnToAScrollingView) {
    CameraManager& camera = *CameraManager::Instance();
    camera.DisableCameraFX();
    camera.SetPosition({});
    const Node* header = Templates::Current().InstantiateText(R"(<UISticky viewportOffsetY="0.75"/>)");
    const auto* shade = Templates::Current()
                            .InstantiateText(R"(<Image class="UIGradationPanelSticky" viewportOffsetY="0.5"/>)")
                            ->GetComponent<Image>();
    Game().Step();
    const struct {
        // The header stays at 0 until the camera is 4.8 down and then keeps 4.8 above it: -20 +
        // 4.8 = -15.2. The shade darkens on the way down to 0.82. The last row goes back to the
        // top to check that both return.
        float cameraY, headerY, alpha;
    } cases[] = {{0, 0, 0}, {-4.8f, 0, 0.41f}, {-20, -15.2f, 0.82f}, {0, 0, 0}};
    for (const auto& [cameraY, headerY, alpha] : cases) {
        camera.SetPosition({0, cameraY});
        Game().Step();
        EXPECT_NEAR(header->Position().y, headerY, 0.001) << cameraY;
        EXPECT_NEAR(shade->GetColor().a, alpha, 0.001) << cameraY;
    }
}

TEST_F(WidgetsTest, AFlipBookLoopsAndStartsOverWhenShownAgain) {
    auto* book = Build<Image>(R"(<Image class="UIRawImageAnimation" frames="ui_1 ui_2" intervalSecond="0.2"/>)");
    for (const char* frame : {"ui_2", "ui_1", "ui_2"}) {
        // Slightly longer than the 0.2 s interval, so each wait passes one frame change: at 0.22,
        // 0.44 and 0.66 s.
        Play("wait 0.22");
        EXPECT_EQ(book->GetSprite(), Sprites::Find(frame));
    }
    book->SetActive(false);
    book->SetActive(true);
    // The book stood on "ui_2", so showing it again must reset it at once, without waiting for an
    // interval.
    EXPECT_EQ(book->GetSprite(), Sprites::Find("ui_1"));
}

TEST_F(WidgetsTest, AHeldButtonRepeatsEverFasterAndReportsItsRelease) {
    auto* repeater = Build<UIButtonContinue>(R"(<Button name="Held" class="UIButtonContinue"/>)");
    repeater->onClickInt.Add([this](int count) { log.push_back(std::to_string(count)); });
    Play("tap Held\n hold Held 0.82");
    // The tap gives 1 and then -1 for the release. The hold starts counting from 1 again and fits
    // three repeats into 0.82 s.
    EXPECT_EQ(log, (Log{"1", "-1", "1", "2", "3", "-1"}));
}

TEST_F(WidgetsTest, AStatExplainsItselfOnlyIfItHasADescription) {
    auto* stat = Build<UIAbility>(R"(<Ability name="Stat"/>)");
    Play("tap Stat\n wait 0.4\n expect-hidden UIPopoverText");
    stat->SetDescription("Hurts");
    Play("tap Stat\n wait 0.4\n expect-text UIPopoverText Hurts");
}

TEST_F(WidgetsTest, TheHeroSelectorWrapsWithinTheLinesEverLevelled) {
    Play("console UnlockFactoryLineAll");
    // The comparison is stored as 1 or 0, so lines up to class 4 count as levelled and the rest do
    // not, though all are unlocked.
    for (const auto& line : State().FactoryLineDataList()) line->bestLevel = static_cast<int>(line->classType) <= 4;
    auto* selector = Build<UIHeroSelect>("<HeroSelect/>");
    selector->OnEnter();
    selector->OnRenewal();
    // Going back from the first hero must wrap to class 4, not to the last unlocked line; going on
    // from there wraps to the first.
    Play("tap ButtonPrevious");
    EXPECT_EQ(static_cast<int>(selector->GetClassType()), 4);
    Play("tap ButtonNext\n expect-text TextHeroName Swordsman");
}

}  // namespace
