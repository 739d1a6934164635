#include "engine/ui/Canvas.h"

#include <deque>

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Canvas);

namespace {
struct Pinned {
    Ref<Canvas> canvas;
    // Its node's pose mark, set by any move of the node or of a node above it since it last covered the view; null
    // where the node already carried another's mark, and the canvas covers the view every time.
    bool* moved = nullptr;
};

struct CanvasList {
    CanvasList() = default;
    CanvasList(const CanvasList&) = delete;
    CanvasList& operator=(const CanvasList&) = delete;
    // The nodes may outlive the list as the engine closes: none may keep pointing at its marks.
    ~CanvasList() {
        for (const Pinned& pinned : canvases) {
            if (pinned.canvas && pinned.moved) pinned.canvas->GetNode()->SetPoseMark(nullptr);
        }
    }

    std::vector<Pinned> canvases;
    // Where the pose marks live: never moved, so that nodes may point at them.
    std::deque<bool> marks;
    std::vector<bool*> freeMarks;
    // What the canvases covered last; a canvas covers again only if these changed or it moved, since covering reads
    // its node and the node's parent, which the rest of the frame has pushed out of the cache.
    Rect view;
    Vec2 screenSize{};
};

bool* NewMark(CanvasList& list) {
    if (list.freeMarks.empty()) return &list.marks.emplace_back(true);
    bool* mark = list.freeMarks.back();
    list.freeMarks.pop_back();
    *mark = true;
    return mark;
}
}  // namespace

void Canvas::FollowCamera() {
    auto& list = Engine::Current().Service<CanvasList>();
    const Rect view = Screen::View();
    const Vec2 screenSize = Screen::Size();
    const bool isViewKept = view.min == list.view.min && view.max == list.view.max && screenSize == list.screenSize;
    list.view = view;
    list.screenSize = screenSize;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.canvases.size(); ++i) {
        Pinned& pinned = list.canvases[i];
        // Only a canvas that covers again is read, and one destroyed leaves the list then: its node went with it, so
        // nothing marks it any more.
        if (!isViewKept || !pinned.moved || *pinned.moved) {
            Canvas* canvas = pinned.canvas;
            if (!canvas) {
                if (pinned.moved) list.freeMarks.push_back(pinned.moved);
                continue;
            }
            canvas->Cover(view);
            if (pinned.moved) {
                // Cleared before the pose is asked for, which leaves the node fresh: its next move marks it again.
                *pinned.moved = false;
                canvas->GetNode()->ToWorld();
            }
        }
        if (kept != i) list.canvases[kept] = std::move(pinned);
        ++kept;
    }
    list.canvases.resize(kept);
}

void Canvas::Awake() {
    auto& list = Engine::Current().Service<CanvasList>();
    Node& node = *GetNode();
    bool* moved = node.PoseMark() ? nullptr : NewMark(list);
    if (moved) node.SetPoseMark(moved);
    list.canvases.push_back({this, moved});
    Cover(Screen::View());
}

void Canvas::Cover(const Rect& view) {
    Node& node = *GetNode();
    const float parentScale = Length(node.Parent()->ToWorld().y);
    node.SetSize({kHeight * Screen::Size().x / Screen::Size().y, kHeight});
    node.SetLocalScale(view.Height() / kHeight / parentScale);
    node.SetPosition(view.Center());
}
