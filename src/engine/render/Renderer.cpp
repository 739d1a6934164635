#include "engine/render/Renderer.h"

#include "engine/Engine.h"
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
    batcher.SetView(Affine::Of(-view.min * scale, 0, scale));

    for (const DrawList::Item& item : list.Collect(view)) {
        // The GPU cuts at the edge of the screen by itself.
        const bool isMasked = item.clip.min != view.min || item.clip.max != view.max;
        batcher.SetGroup(item.alpha, isMasked ? std::optional(item.clip) : std::nullopt);
        item.node->GetGraphic()->Draw(batcher);
    }
    batcher.Flush();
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
