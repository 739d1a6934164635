#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/base/Diagnostics.h"
#include "engine/camera/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Letterbox.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/text/Fonts.h"

void Renderer::DrawFrame(Vec2Int target, Atlas::Misses misses) {
    lastTarget = target;
    const Rect pixels = Letterbox(target).Pixels();
    const Rect view = Screen::View();
    const Vec2 scale = pixels.Size() / view.Size();
    gpu.BeginFrame(pixels.min, pixels.Size());
    batcher.GetAtlas().BeginFrame(pixels.Height() / unitsHigh, misses);
    batcher.BeginFrame(Affine::Of(-view.min * scale, 0, scale));

    for (FrameDrawList::Entry* entry : list.Collect(view)) {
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
