// Builds every template there is, in every language and at every shape of screen.
#include "app/GameTest.h"
#include "engine/base/Diagnostics.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Looks.h"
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
    // Where a player would see them, with the poses that frames left undrawn let wait.
    Looks::Settle();
    const Rect screen = Screen::View().Grown(0.01f);
    for (const Button* button : top.GetComponentsInChildren<Button>()) {
        const Node& node = *button->GetNode();
        if (!node.ActiveInHierarchy() || node.GetComponentInParent<ScrollArea>()) continue;
        const Rect rect = node.WorldRect();
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << node.Path() << " is off the screen";
    }
}

const XmlElement* FindWritten(const XmlElement& element, std::string_view text) {
    if (std::ranges::find(element.attributes, text, &XmlAttribute::value) != element.attributes.end()) return &element;
    for (const XmlElement& child : element.children) {
        if (const XmlElement* found = FindWritten(child, text)) return found;
    }
    return nullptr;
}

void CollectUses(const XmlElement& element, std::vector<std::string_view>& uses) {
    uses.push_back(element.tag);
    for (const XmlElement& child : element.children) CollectUses(child, uses);
}

// Where a missing text is written, so that it can be mended there: in the template itself, or else in the nearest of
// the parts it uses. A text that only code gives is put down to the template.
const XmlElement& WhereWritten(std::string_view name, std::string_view text) {
    const Templates& templates = Templates::Current();
    std::vector<std::string_view> queue{name};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const XmlElement* definition = templates.Definition(queue[i]);
        if (!definition) continue;
        if (const XmlElement* found = FindWritten(*definition, text)) return *found;
        std::vector<std::string_view> uses;
        CollectUses(*definition, uses);
        for (std::string_view use : uses) {
            if (std::ranges::find(queue, use) == queue.end()) queue.push_back(use);
        }
    }
    return *templates.Definition(name);
}

// Names the template, and the line, at which each problem that it brought first met.
void ReportNewProblems(std::string_view name, std::size_t alreadyKnown) {
    constexpr std::string_view kMissingText = "missing text: ";
    const auto& problems = Diagnostics::Problems();
    for (std::size_t i = alreadyKnown; i < problems.size(); ++i) {
        const std::string_view problem = problems[i];
        const std::string_view text = problem.starts_with(kMissingText) ? problem.substr(kMissingText.size()) : "";
        const XmlElement& where = text.empty() ? *Templates::Current().Definition(name) : WhereWritten(name, text);
        ADD_FAILURE() << where.file << ":" << where.line << ": " << problem << ", in " << name;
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
        const std::size_t known = Diagnostics::Problems().size();
        // The scene's own templates are on show already, and a second copy would be a second manager.
        Node* top = Scene::Current().Root()->Find(name);
        if (!top) {
            top = Game().Show(name);
            Game().RunFor(0.4);
        }
        for (const Text* label : top->GetComponentsInChildren<Text>()) label->Layout();
        if (top->GetComponent<UIBasePopup>()) ExpectButtonsOnScreen(*top);
        ReportNewProblems(name, known);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, TemplateSweep,
                         testing::Combine(testing::Values("en", "ko", "jp", "cn", "tw", "de", "fr", "pt", "es", "ru"),
                                          testing::Values(972, 1080, 1215)),
                         [](const testing::TestParamInfo<Setting>& setting) {
                             return fmt::format("{}_{}", std::get<0>(setting.param), std::get<1>(setting.param));
                         });
