// An engine with a few small sprites, and a painter that remembers what it is given.
#pragma once

#include <fstream>

#include "engine/EngineTest.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

class AnimationTest : public EngineTest {
protected:
    struct Quad {
        std::string sprite;
        // In the space of the graphic's node.
        Vec2 origin;
        Paint paint;
    };

    // Relies on the base constructor having set the asset folder already. The sheet without parts
    // gives one sprite under the sheet's own name, "hat_tall"; the parts of the others are named
    // like "doll.body".
    AnimationTest() {
        std::filesystem::create_directories(device.assetFolder / "sprites");
        WriteSheet("doll", {"body", "hair", "face", "wink"});
        WriteSheet("doll_red", {"body"});
        WriteSheet("hat_tall", {});
    }

    static std::vector<Quad> Drawn(Graphic& graphic) {
        Recorder recorder;
        // Undoes the node's own place in the world, so a test can expect the same origins wherever
        // the node stands.
        recorder.toLocal = graphic.GetNode()->ToWorld().Inverse();
        graphic.Draw(recorder);
        return recorder.quads;
    }

    static std::vector<std::string> DrawnSprites(Graphic& graphic) {
        std::vector<std::string> names;
        for (const Quad& quad : Drawn(graphic)) names.push_back(quad.sprite);
        return names;
    }

private:
    struct Recorder final : Painter {
        void Draw(const Sprite* sprite, const Affine& toWorld, const Rect&, const Paint& paint, const Rect&) override {
            // The name is copied into the quad, which outlives the recorder.
            quads.push_back({sprite->name, toLocal.Point(toWorld.origin), paint});
        }
        void DrawPicture(const Picture&, const Affine&) override {}
        void DrawText(const TextLayout&, const Affine&, const TextPaint&) override {}

        Affine toLocal;
        std::vector<Quad> quads;
    };

    // Every part is an empty group with a 10 by 10 box: the tests look at names, places and paint,
    // so there is nothing to draw.
    void WriteSheet(const std::string& stem, const std::vector<std::string>& parts) const {
        std::ofstream file(device.assetFolder / "sprites" / (stem + ".svg"));
        file << R"(<svg width="10" height="10" viewBox="0 0 10 10">)";
        for (const std::string& part : parts) file << "<g id='" << part << "' data-box='0 0 10 10'/>";
        file << "</svg>";
    }
};
