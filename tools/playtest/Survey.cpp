/*
 * Walks the scene tree once, when a survey is made, and flattens what is visible into a list of
 * entries in tree order, each with its depth, sorting order and on-screen rectangle. Path lookups
 * filter that list, and the touch search tries points of an entry's rectangle against live hit
 * tests. The list's order carries meaning: an entry's descendants follow it directly, and of two
 * entries with equal sorting order the later one is in front. Entries hold plain node pointers and
 * aren't refreshed, so a survey describes only the moment it was made.
 */
#include "playtest/Survey.h"

#include <fmt/format.h>

#include "engine/base/Xml.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Scene.h"
#include "playtest/Arguments.h"

namespace {

// Where in a rectangle a finger tries, best first.
constexpr Vec2 kAims[] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}};

Node* TopHit(Vec2 world) {
    const std::vector<Node*> hits = Input::HitTest(world);
    return hits.empty() ? nullptr : hits.front();
}

// True when the node or an active descendant is a touch target. An inactive child is skipped with
// all that is below it.
bool HoldsTouchTarget(const Node& node) {
    if (node.IsTouchTarget()) return true;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i)->ActiveSelf() && HoldsTouchTarget(*node.Child(i))) return true;
    }
    return false;
}

// Takes "[N]" off the end of a name; 0 when there is none.
int TakeOrdinal(std::string_view& name) {
    // For "Cell[2]" the bracket is at 4, so one character from 5 is parsed and the name shrinks to
    // "Cell". "Cell[0]" throws, as 0 is kept to mean no ordinal.
    const std::size_t open = name.rfind('[');
    if (open == name.npos || !name.ends_with(']')) return 0;
    int ordinal = 0;
    if (!ParseValue(name.substr(open + 1, name.size() - open - 2), ordinal) || ordinal < 1) {
        throw PlayFailure(fmt::format("'{}' must count from 1", name));
    }
    name = name.substr(0, open);
    return ordinal;
}

}  // namespace

Survey::Survey() {
    // What a player sees, with the poses that undrawn frames left waiting.
    Looks::Settle();
    const Node& root = *Scene::Current().Root();
    // The root itself gets no entry, so each entry's node has a parent, which FindAll relies on.
    for (int i = 0; i < root.ChildCount(); ++i) Visit({root.Child(i), 0, 0, {}}, Screen::View());
}

bool Survey::Visit(Entry entry, Rect clip) {
    const Node& node = *entry.node;
    // Returning here drops the whole subtree, so children of a transparent or flattened node are
    // never listed.
    if (!node.ActiveSelf() || !node.IsDrawn() || node.Alpha() <= 0 || node.ToWorld().Determinant() == 0) return false;
    if (node.Clips()) clip = clip.Intersection(node.WorldRect());
    if (clip.IsEmpty()) return false;

    // A node without size is measured by its graphic, if it has one.
    const bool isPoint = node.Size() == Vec2(0);
    const Rect bounds = isPoint && node.GetGraphic() ? node.GetGraphic()->WorldBounds() : node.WorldRect();
    bool isVisible = bounds.Overlaps(clip);
    // A node's own sorting order replaces the inherited one, and its children inherit the result.
    entry.order = node.OwnSortingOrder().value_or(entry.order);
    entry.rect = isVisible ? bounds.Intersection(clip) : bounds;
    entry.isWhole = isVisible && entry.rect.min == bounds.min && entry.rect.max == bounds.max;
    // Added before its children to keep the list in tree order, though whether it stays is known
    // only after them. Hidden children have removed themselves by then, so the last entry is this
    // one again.
    entries.push_back(entry);
    for (int i = 0; i < node.ChildCount(); ++i)
        isVisible |= Visit({node.Child(i), entry.depth + 1, entry.order, {}}, clip);
    if (!isVisible) entries.pop_back();
    return isVisible;
}

// Resolves the path from the right, recursing for the part before the last slash. The ordinal
// counts matches over all scopes together: with two visible "Row" nodes holding one "Buy" each,
// "Row/Buy[2]" is the second row's button.
std::vector<const Survey::Entry*> Survey::FindAll(std::string_view path) const {
    const std::size_t slash = path.rfind('/');
    const bool isScoped = slash != path.npos;
    const std::vector<const Entry*> scopes = isScoped ? FindAll(path.substr(0, slash)) : std::vector<const Entry*>();
    std::string_view name = isScoped ? path.substr(slash + 1) : path;
    const int ordinal = TakeOrdinal(name);

    std::vector<const Entry*> matches;
    for (const Entry& entry : entries) {
        // Asking from the parent keeps a node from counting as its own scope.
        const auto holdsEntry = [&](const Entry* scope) { return entry.node->Parent()->IsInside(scope->node); };
        if (entry.node->Name() == name && (!isScoped || std::ranges::any_of(scopes, holdsEntry)))
            matches.push_back(&entry);
    }
    if (ordinal == 0) return matches;
    if (ordinal > std::ssize(matches)) return {};
    return {matches[ordinal - 1]};
}

const Survey::Entry& Survey::Find(std::string_view path) const {
    const std::vector<const Entry*> matches = FindAll(path);
    if (!matches.empty()) return *matches.front();
    // An ordinal counts visible nodes only, so a path with a bracket is reported as not visible
    // without looking in the scene.
    const bool isHidden = path.find('[') != path.npos || Scene::Current().Root()->Find(path);
    throw PlayFailure(fmt::format("'{}' {}", path, isHidden ? "is not visible" : "does not exist"));
}

std::optional<Vec2> Survey::TryTouchPoint(std::string_view path) const {
    // A carousel's cells come in any order, and the next one's button may peek in at the edge before the one in view.
    const std::vector<const Entry*> matches = FindAll(path);
    // Entries seen whole are all tried before the first one that is cut off.
    for (const bool wantsWhole : {true, false}) {
        for (const Entry* entry : matches) {
            if (entry->isWhole != wantsWhole) continue;
            if (const std::optional<Vec2> world = Reach(*entry)) return Screen::WorldToScreen(*world);
        }
    }
    return std::nullopt;
}

Vec2 Survey::TouchPoint(std::string_view path) const {
    if (const std::optional<Vec2> point = TryTouchPoint(path)) return *point;
    // Throws its own message when nothing visible matches, so the lines below deal only with nodes
    // that are seen but can't be reached.
    const Entry& first = Find(path);
    const Node* cover = TopHit(first.rect.Center());
    throw PlayFailure(cover && IsInFront(cover, first) ? fmt::format("'{}' is covered by {}", path, cover->Path())
                                                       : fmt::format("'{}' takes no touch", path));
}

std::optional<Vec2> Survey::Reach(const Entry& entry) const {
    // What is no target itself, such as a button's label or a thing with a collider, need only lie open.
    const bool needsHit = HoldsTouchTarget(*entry.node);
    // Remembers the first aim that lands on a descendant, used only when no aim reaches the node
    // itself.
    std::optional<Vec2> onChild;
    for (const Vec2 aim : kAims) {
        const Vec2 world = entry.rect.min + entry.rect.Size() * aim;
        // An entry listed only for its visible children keeps its uncut rectangle, which may lie
        // off the screen.
        if (!Screen::View().Contains(world)) continue;
        const Node* hit = TopHit(world);
        if (hit == entry.node || (!needsHit && (!hit || !IsInFront(hit, entry)))) return world;
        if (!onChild && hit && hit->IsInside(entry.node)) onChild = world;
    }
    // A touch target ends here either way, so the recursion below goes one level deep at most.
    if (onChild || entry.node->IsTouchTarget()) return onChild;

    // A holder may be a mere point, with its button somewhere beside it.
    for (const Entry* inner = &entry + 1; inner != entries.data() + entries.size() && inner->depth > entry.depth;
         ++inner) {
        // The loop walks the entries that follow while they are deeper, which are exactly the
        // descendants. The entry passed in must therefore be an element of this survey's list, not
        // a copy.
        if (!inner->node->IsTouchTarget()) continue;
        if (const std::optional<Vec2> world = Reach(*inner)) return world;
    }
    return std::nullopt;
}

bool Survey::IsInFront(const Node* hit, const Entry& entry) const {
    // Compares sorting order first, then address, which in one vector is tree order: order 1 at
    // index 2 beats order 0 at index 7, which beats order 0 at index 3.
    const auto found = std::ranges::find(entries, hit, &Entry::node);
    // A target that is not seen, such as a clear fade, is there to block.
    return found == entries.end() || std::pair(found->order, &*found) > std::pair(entry.order, &entry);
}
