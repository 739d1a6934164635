/*
 * Lets a script look at the screen: it saves a picture, lists the visible nodes, or checks that a
 * node or a text shows. The tree and the checks each take a new Survey, so they see the screen as
 * it is at that line. A check that holds prints nothing, and one that does not throws a
 * PlayFailure, which ends the script.
 */
#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Survey.h"

namespace {

std::string OnOneLine(std::string text) {
    // The next search starts at the backslash just written, which is no line break, so the loop
    // moves on. A break between two letters makes four characters out of three.
    for (std::size_t at = 0; (at = text.find('\n', at)) != text.npos;) text.replace(at, 1, "\\n");
    return text;
}

// Null for a node with no graphic, with a graphic of another kind, or with a label that is
// switched off; callers must check.
const Text* LabelOf(const Node& node) {
    const auto* text = dynamic_cast<const Text*>(node.GetGraphic());
    return text && text->IsEnabled() ? text : nullptr;
}

void RunShot(Line line) {
    const std::filesystem::path file = line.arguments.Text();
    if (file.empty()) throw PlayFailure("a file name is missing");
    // A bare file name has no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    line.session.Draw().Capture().SavePng(file);
}

void RunTree(Line line) {
    const Vec2Int size = line.session.Options().size;
    const auto toPixels = [&](Vec2 world) { return Letterbox(size).FromScreen(Screen::WorldToScreen(world)); };
    const Survey survey;
    const Survey::Entry* top = line.arguments.IsEmpty() ? nullptr : &survey.Find(line.arguments.Word());
    for (const Survey::Entry& entry : survey.Visible()) {
        if (top && !entry.node->IsInside(top->node)) continue;
        const Rect pixels{toPixels(entry.rect.min), toPixels(entry.rect.max)};
        // The top edge is the largest y, flipped to count from the top as the input commands do:
        // on a screen 2160 high, a box from 1900 to 2000 prints 160 as its y and 100 as its
        // height. A node at depth 3 is indented by six spaces.
        line.out << fmt::format("{:{}}{} [{} {} {}x{}]", "", 2 * entry.depth, entry.node->Name(),
                                RoundToInt(pixels.min.x), RoundToInt(size.y - pixels.max.y), RoundToInt(pixels.Width()),
                                RoundToInt(pixels.Height()));
        if (const Text* label = LabelOf(*entry.node)) line.out << " \"" << OnOneLine(label->PlainText()) << '"';
        line.out << '\n';
    }
}

void RunExpectText(Line line) {
    const std::string path = line.arguments.Word();
    const std::string expected = line.arguments.Text();
    const Survey survey;
    // Called only for its failure, so that a path that is not on screen is not reported as one
    // without text.
    survey.Find(path);

    std::vector<std::string> seen;
    for (const Survey::Entry* match : survey.FindAll(path)) {
        for (const Survey::Entry& entry : survey.Visible()) {
            const Text* label = entry.node->IsInside(match->node) ? LabelOf(*entry.node) : nullptr;
            if (!label) continue;
            seen.push_back(OnOneLine(label->PlainText()));
            // One label that matches is enough, by its plain text or by its text as set. Both are
            // flattened first, so a line break compares as a backslash and an n.
            if (seen.back() == expected || OnOneLine(label->GetText()) == expected) return;
        }
    }
    throw PlayFailure(seen.empty() ? "it shows no text" : fmt::format("it reads \"{}\"", fmt::join(seen, "\", \"")));
}

void RunExpectVisible(Line line) {
    Survey().Find(line.arguments.Word());
}

void RunExpectHidden(Line line) {
    // Holds whenever nothing visible matches, so also for a path that names no node at all.
    if (!Survey().FindAll(line.arguments.Word()).empty()) throw PlayFailure("it is visible");
}

constexpr Command kCommands[] = {{"shot", RunShot},
                                 {"tree", RunTree},
                                 {"expect-text", RunExpectText},
                                 {"expect-visible", RunExpectVisible},
                                 {"expect-hidden", RunExpectHidden}};

}  // namespace

std::span<const Command> InspectCommands() {
    return kCommands;
}
