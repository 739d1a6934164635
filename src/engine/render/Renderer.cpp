#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Fetch.h"
#include "engine/camera/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Letterbox.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/text/Fonts.h"

void Renderer::DrawFrame(Vec2Int target, Atlas::Misses misses) {
    // What a drawn frame reads, it reads cold: in large pages it finds it sooner.
    heap.Follow();
    lastTarget = target;
    const Rect pixels = Letterbox(target).Pixels();
    const Rect view = Screen::View();
    const Vec2 scale = pixels.Size() / view.Size();
    gpu.BeginFrame(pixels.min, pixels.Size());
    batcher.GetAtlas().BeginFrame(pixels.Height() / unitsHigh, misses);
    batcher.BeginFrame(Affine::Of(-view.min * scale, 0, scale));

    const std::vector<FrameDrawList::Entry*>& entries = list.Collect(view);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FrameDrawList::Entry* entry = entries[i];
        Expect(entries, i);
        const DrawList::Item& item = entry->item;
        // The GPU cuts at the edge of the screen by itself.
        const bool isMasked = item.clip.min != view.min || item.clip.max != view.max;
        batcher.SetGroup(item.alpha, isMasked ? std::optional(item.clip) : std::nullopt);
        if (entry->isSteady && batcher.CanRepeat()) {
            entry->written = batcher.Repeat(entry->written);
#ifndef NDEBUG
            CheckRepeated(*entry);
#endif
            continue;
        }
        Graphic& graphic = *item.node->GetGraphic();
        const int standIns = batcher.GetAtlas().StandIns();
        const Batcher::Written start = batcher.Mark();
        graphic.Draw(batcher);
        entry->written = batcher.WrittenSince(start);
        entry->isSteady = graphic.HasSteadyLook() && batcher.GetAtlas().StandIns() == standIns;
    }
    batcher.EndFrame();
}

// The graphics drawn anew lie all over memory and are read cold, each after the last: what the next ones read is
// fetched in stages, so that the fetches overlap with the drawing. Their nodes come three ahead, the graphics
// themselves two ahead, and one ahead each graphic fetches what its drawing reads.
void Renderer::Expect(const std::vector<FrameDrawList::Entry*>& entries, std::size_t drawn) {
    constexpr std::size_t kNodesAhead = 3;
    constexpr std::size_t kGraphicsAhead = 2;
    // Enough for the largest graphic's fields: a skeleton's are under 512 bytes.
    constexpr std::size_t kGraphicBytes = 512;
    // A node's flags and its world pose.
    constexpr std::size_t kNodeBytes = 2 * Fetch::kLine;
    const auto fetchNode = [&](std::size_t i) { Fetch::Bytes(entries[i]->item.node, kNodeBytes); };
    const auto isDrawnAnew = [&](std::size_t i) { return i < entries.size() && !entries[i]->isSteady; };
    if (drawn == 0) {
        for (std::size_t i = 0; i < std::min(kNodesAhead, entries.size()); ++i) fetchNode(i);
    }
    if (drawn + kNodesAhead < entries.size()) fetchNode(drawn + kNodesAhead);
    if (isDrawnAnew(drawn + kGraphicsAhead)) {
        Fetch::Bytes(entries[drawn + kGraphicsAhead]->item.node->GetGraphic(), kGraphicBytes);
    }
    if (isDrawnAnew(drawn + 1)) entries[drawn + 1]->item.node->GetGraphic()->Expect();
}

void Renderer::CheckRepeated(const FrameDrawList::Entry& entry) {
    const Batcher::Written fresh = batcher.Mark();
    entry.item.node->GetGraphic()->Draw(batcher);
    const bool isSame = batcher.AreSame(entry.written, batcher.WrittenSince(fresh));
    batcher.DropSince(fresh);
    if (!isSame) Diagnostics::Report("a graphic changed without marking its node: " + entry.item.node->Path());
}

void Renderer::Prewarm(std::chrono::nanoseconds budget) {
    SpriteLibrary& library = SpriteLibrary::Current();
    if (!coldStems) coldStems = library.Stems();
    const auto end = std::chrono::steady_clock::now() + budget;
    const auto goesOn = [&] { return !coldStems->empty() && std::chrono::steady_clock::now() < end; };

    // Digits and Latin letters come first: numbers are written with them in every language. Then what the game
    // expects to show.
    Fonts& fonts = Engine::Current().Service<Fonts>();
    for (char32_t code = U'!'; code <= U'~' && goesOn(); ++code) {
        if (const Glyph* glyph = fonts.Find(code)) batcher.GetAtlas().Prepare(*glyph);
    }
    for (std::vector<const Glyph*>& expected = fonts.Expected();
         !expected.empty() && std::chrono::steady_clock::now() < end; expected.pop_back()) {
        batcher.GetAtlas().Prepare(*expected.back());
    }
    for (; goesOn(); coldStems->pop_back()) {
        for (const Sprite& sprite : library.SpritesOf(coldStems->back())) batcher.GetAtlas().Prepare(sprite);
    }
}
