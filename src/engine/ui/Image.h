// A picture over its node's rectangle, on screen or in the world. Without a sprite it is a solid colour.
//
// XML: sprite, color, type="sliced|simple|tiled|filled", fill="left|right|bottom|top|radial|radial-back", amount,
// keepAspect, flipX, flipY, additive, tileOffset, scroll, glowColor, gleam (loop from the start), gleamSeconds and
// gleamPause. A side that the element leaves open is the sprite's own, or keeps its proportions when the other side is
// given; so is the pivot.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

struct Picture;

// Sliced and Filled stretch only the middle of a sprite that has borders, and are like Simple for any other.
enum class ImageType { Simple, Sliced, Tiled, Filled };

// The side from which a filled image grows; the radial ones start at the top.
enum class FillOrigin { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

class Image final : public Graphic {
public:
    // Changing the sprite keeps the node's size; see SetNativeSize. An image whose sprite was taken away, or not
    // found, draws nothing.
    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* newSprite);
    void SetSprite(std::string_view name) { SetSprite(Sprites::Find(name)); }
    // Shown in place of the sprite until it is cleared with null.
    void SetOverrideSprite(const Sprite* newSprite) {
        if (std::exchange(overrideSprite, newSprite) != newSprite) Changed();
    }
    const Sprite* ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetNativeSize();
    // Takes the sprite's size and pivot too, as a thing in the world does.
    void SetNativeSprite(const Sprite* newSprite);

    ImageType Type() const { return type; }
    void SetType(ImageType newType) {
        if (std::exchange(type, newType) != newType) Changed();
    }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) {
        if (std::exchange(fillAmount, Clamp01(amount)) != fillAmount) Changed();
    }
    void SetFillOrigin(FillOrigin origin) {
        if (std::exchange(fillOrigin, origin) != origin) Changed();
    }
    void SetKeepAspect(bool keep) {
        if (std::exchange(keepAspect, keep) != keep) Changed();
    }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool flip) {
        if (std::exchange(flipX, flip) != flip) Changed();
    }
    void SetFlipY(bool flip) {
        if (std::exchange(flipY, flip) != flip) Changed();
    }
    void SetAdditive(bool additive) {
        if (std::exchange(isAdditive, additive) != additive) Changed();
    }

    // Where a tiled image begins in its sprite, in tiles: a growing offset moves the pattern left and down.
    Vec2 TileOffset() const;
    void SetTileOffset(Vec2 offset);
    // Tiles a second by which the offset moves on by itself.
    void SetScrollSpeed(Vec2 speed);

    // From 0, the plain picture, to 1, its shape in the glow's colour.
    float Glow() const { return glow; }
    void SetGlow(float progress) {
        if (std::exchange(glow, Clamp01(progress)) != glow) Changed();
    }

    // A band of light that sweeps over the picture.
    void PlayGleam();
    void StopGleam();
    bool IsGleamPlaying() const;
    void SetGleamLoop(bool loop) {
        if (std::exchange(gleam.loops, loop) != loop) Changed();
    }
    // Holds the band still, from 0 (not yet on the picture) to 1 (past it).
    void SetGleamPosition(float position);
    float GleamPosition() const;

    void Draw(Painter& painter) override;
    void Expect() const override { __builtin_prefetch(ShownSprite()); }
    // A sweeping gleam and a scrolling pattern move by themselves.
    bool HasSteadyLook() const override { return !IsGleamPlaying() && scrollSpeed == Vec2(0); }

protected:
    void Bind(Binder& bind) override;

private:
    struct Gleam {
        std::optional<double> startTime;
        float heldPosition = 0;
        float seconds = 0.7f;
        float pause = 1.3f;
        bool loops = false;
    };

    void TakeOpenSidesFromSprite(const Binder& bind);
    Rect PictureRect() const;
    void DrawFilled(Painter& painter, const Affine& toWorld, Picture picture) const;

    const Sprite* sprite = nullptr;
    const Sprite* overrideSprite = nullptr;
    bool isSolid = true;
    ImageType type = ImageType::Sliced;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool keepAspect = false;
    bool flipX = false;
    bool flipY = false;
    bool isAdditive = false;
    Vec2 tileOffset{};
    Vec2 scrollSpeed{};
    double scrollStart = 0;
    float glow = 0;
    Color glowColor = Color::Hex(0xfffbe8);
    Gleam gleam;
};
