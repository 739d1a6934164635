// Builds every template there is, in every language and at every shape of screen.
#include "app/GameTest.h"
#include "engine/base/Diagnostics.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace {
using Setting = std::tuple<std::string, int>;

class TemplateSweep : public GameTest, public testing::WithParamInterface<Setting> {};

// A button in a scrolling area may lie anywhere, and so may one that is part of the world.
void ExpectButtonsOnScreen(const Node& top) {
    const Rect screen = Screen::View().Grown(0.01f);
    for (const Button* button : top.GetComponentsInChildren<Button>()) {
        const Node& node = *button->GetNode();
        if (!node.ActiveInHierarchy() || node.GetComponentInParent<ScrollArea>()) continue;
        const Rect rect = node.WorldRect();
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << node.Path() << " is off the screen";
    }
}
}  // namespace

TEST_P(TemplateSweep, NothingIsMissingOverflowingOrOutOfReach) {
    constexpr int kHeight = 2160;
    options.language = std::get<0>(GetParam());
    options.size = {std::get<1>(GetParam()), kHeight};
    Play("start");
    ExpectButtonsOnScreen(*Scene::Current().Root()->Find("UIManager"));

    for (const std::string& name : Templates::Current().Names()) {
        // The scene's own templates are on show already, and a second copy would be a second manager.
        Node* top = Scene::Current().Root()->Find(name);
        if (!top) {
            top = Game().Show(name);
            Game().RunFor(0.4);
        }
        for (const Text* label : top->GetComponentsInChildren<Text>()) label->Layout();
        if (top->GetComponent<UIBasePopup>()) ExpectButtonsOnScreen(*top);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, TemplateSweep,
                         testing::Combine(testing::Values("en", "ko", "jp", "cn", "tw", "de", "fr", "pt", "es", "ru"),
                                          testing::Values(972, 1080, 1215)),
                         [](const testing::TestParamInfo<Setting>& setting) {
                             return fmt::format("{}_{}", std::get<0>(setting.param), std::get<1>(setting.param));
                         });
