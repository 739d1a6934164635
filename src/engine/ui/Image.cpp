/*
 * Turns a sprite or a plain colour into a Picture and hands it to the painter. Bind reads the
 * settings and can size the node from the sprite. Draw picks the patches for the type, mirrors the
 * transform and sends a partly filled image through DrawFilled, which cuts the picture with half
 * planes. Scroll and gleam keep only a start time, and their present state is worked out from the
 * clock whenever it is asked for.
 */
#include "engine/ui/Image.h"

#include "engine/base/Time.h"
#include "engine/render/Patches.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Image);

namespace {

// The side of the line through `point` that `normal` points to.
HalfPlane Beyond(Vec2 point, Vec2 normal) {
    // A left fill of 0.25 over x from 0 to 200 has its line at 50; the normal (-1, 0) gives the
    // offset -50, and points with -x >= -50 stay.
    return {normal, glm::dot(normal, point)};
}

}  // namespace

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    isSolid = !bind.Has("sprite");
    bind.Value("sprite", sprite);
    // A fill implies the type, but a type given as well is read after it and wins.
    if (bind.Has("fill")) type = ImageType::Filled;
    bind.Choice("type", type,
                {{"simple", ImageType::Simple},
                 {"sliced", ImageType::Sliced},
                 {"tiled", ImageType::Tiled},
                 {"filled", ImageType::Filled}});
    bind.Choice("fill", fillOrigin,
                {{"left", FillOrigin::Left},
                 {"right", FillOrigin::Right},
                 {"bottom", FillOrigin::Bottom},
                 {"top", FillOrigin::Top},
                 {"radial", FillOrigin::Clockwise},
                 {"radial-back", FillOrigin::CounterClockwise}});
    bind.Value("amount", fillAmount);
    bind.Value("keepAspect", keepAspect);
    bind.Value("flipX", flipX);
    bind.Value("flipY", flipY);
    bind.Value("additive", isAdditive);
    bind.Value("tileOffset", tileOffset);
    bind.Value("scroll", scrollSpeed);
    bind.Value("glowColor", glowColor);
    bind.Value("gleam", gleam.loops);
    bind.Value("gleamSeconds", gleam.seconds);
    bind.Value("gleamPause", gleam.pause);
    // The loop flag alone moves nothing: the position follows the clock only once startTime is
    // set.
    if (gleam.loops) PlayGleam();
    if (sprite) TakeOpenSidesFromSprite(bind);
}

void Image::TakeOpenSidesFromSprite(const Binder& bind) {
    Node& node = *GetNode();
    const glm::bvec2 isStretched = glm::notEqual(node.AnchorMin(), node.AnchorMax());
    const glm::bvec2 isGiven(bind.Has("width"), bind.Has("height"));
    const bool isPlain = type != ImageType::Tiled && !sprite->HasBorders() && !glm::any(isStretched);
    Vec2 size = node.SizeDelta();
    for (const int axis : {0, 1}) {
        if (isStretched[axis] || isGiven[axis]) continue;
        const int other = 1 - axis;
        // Proportions are kept only for a picture that scales as a whole. A 100 by 50 sprite with
        // width 200 gets the height 50 * 200 / 100 = 100; with borders or tiles it gets its own
        // 50.
        size[axis] = sprite->size[axis] * (isPlain && isGiven[other] ? size[other] / sprite->size[other] : 1);
    }
    node.SetSizeDelta(size);
    if (!bind.Has("pivot") && !glm::any(isStretched)) node.SetPivot(sprite->pivot);
}

void Image::SetSprite(const Sprite* newSprite) {
    sprite = newSprite;
    isSolid = false;
    Changed();
}

void Image::SetNativeSize() {
    if (const Sprite* shown = ShownSprite()) GetNode()->SetSize(shown->size);
}

void Image::SetNativeSprite(const Sprite* newSprite) {
    SetSprite(newSprite);
    SetNativeSize();
    if (sprite) GetNode()->SetPivot(sprite->pivot);
}

// Whole tiles are dropped, since the pattern repeats: offset 0.25 at speed 0.5 is 1.75 after 3
// seconds, so 0.75. Scrolling set by Bind counts from time 0, so images with equal settings stay
// in step.
Vec2 Image::TileOffset() const {
    if (scrollSpeed == Vec2(0)) return tileOffset;
    // In double precision: a belt may have run for days.
    return glm::fract(glm::dvec2(tileOffset) + glm::dvec2(scrollSpeed) * (Time::Now() - scrollStart));
}

void Image::SetTileOffset(Vec2 offset) {
    tileOffset = offset;
    scrollStart = Time::Now();
    Changed();
}

void Image::SetScrollSpeed(Vec2 speed) {
    // Banks the distance covered at the old speed and restarts the clock; otherwise the new speed
    // would apply to time already past and the pattern would jump.
    SetTileOffset(TileOffset());
    scrollSpeed = speed;
    Changed();
}

void Image::PlayGleam() {
    gleam.startTime = Time::Now();
    Changed();
}

void Image::StopGleam() {
    SetGleamPosition(0);
}

bool Image::IsGleamPlaying() const {
    return gleam.startTime && (gleam.loops || Time::Now() - *gleam.startTime < gleam.seconds);
}

void Image::SetGleamPosition(float position) {
    gleam.startTime.reset();
    gleam.heldPosition = Clamp01(position);
    Changed();
}

float Image::GleamPosition() const {
    if (!gleam.startTime) return gleam.heldPosition;
    const double elapsed = Time::Now() - *gleam.startTime;
    // By default a loop takes 0.7 + 1.3 = 2 seconds: at 2.35 the remainder 0.35 gives 0.5, and at
    // 1.5 the clamp holds 1 through the pause. A single sweep stays at 1 once it is over.
    return Clamp01((gleam.loops ? std::fmod(elapsed, gleam.seconds + gleam.pause) : elapsed) / gleam.seconds);
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode()->LocalRect();
    const Sprite* shown = ShownSprite();
    if (!keepAspect || !shown) return rect;
    const Vec2 room = rect.Size() / shown->size;
    const Vec2 size = shown->size * std::min(room.x, room.y);
    // The pivot stays at the local origin and so decides where spare room goes: a square sprite in
    // a 300 by 100 rectangle with pivot (0, 0.5) covers x from 0 to 100.
    return {-GetNode()->Pivot() * size, (1.0f - GetNode()->Pivot()) * size};
}

void Image::Draw(Painter& painter) {
    const Sprite* shown = ShownSprite();
    const Rect rect = PictureRect();
    if ((!shown && !isSolid) || GetColor().a <= 0 || rect.IsEmpty()) return;

    Patches patches;
    if (shown && type == ImageType::Tiled) {
        patches = Patches::Tiled(*shown, rect, TileOffset());
    } else if (shown && type != ImageType::Simple && shown->HasBorders()) {
        patches = Patches::Sliced(*shown, rect);
    } else {
        patches = Patches::Whole(shown, rect);
    }
    const Picture picture{.sprite = shown,
                          .rect = rect,
                          .patches = &patches,
                          .paint = {GetColor(), glowColor.WithAlpha(glow), isAdditive},
                          .gleam = GleamPosition()};

    Affine toWorld = GetNode()->ToWorld();
    if (flipX || flipY) {
        const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
        // Mirrors about the picture's centre, not the pivot: with x from -20 to 80 the shift is 30
        // * 2 = 60, which takes -20 to 60 + 20 = 80.
        toWorld = toWorld * Affine::Of(rect.Center() * (1.0f - mirror), 0, mirror);
    }
    if (type == ImageType::Filled && fillAmount < 1) {
        DrawFilled(painter, toWorld, picture);
    } else {
        painter.DrawPicture(picture, toWorld);
    }
}

void Image::DrawFilled(Painter& painter, const Affine& toWorld, Picture picture) const {
    if (fillAmount <= 0) return;
    const auto drawWithin = [&](std::initializer_list<HalfPlane> cuts) {
        picture.cuts = cuts;
        painter.DrawPicture(picture, toWorld);
    };
    const Rect& rect = picture.rect;
    const Vec2 filled = rect.Size() * fillAmount;
    switch (fillOrigin) {
        case FillOrigin::Left: return drawWithin({Beyond(rect.min + filled, {-1, 0})});
        case FillOrigin::Right: return drawWithin({Beyond(rect.max - filled, {1, 0})});
        case FillOrigin::Bottom: return drawWithin({Beyond(rect.min + filled, {0, -1})});
        case FillOrigin::Top: return drawWithin({Beyond(rect.max - filled, {0, 1})});
        case FillOrigin::Clockwise:
        case FillOrigin::CounterClockwise: break;
    }

    // A wedge is convex only up to half a turn, so the halves are drawn apart.
    const float side = fillOrigin == FillOrigin::Clockwise ? 1 : -1;
    const Vec2 turned = DirectionOf(360 * fillAmount);
    // At 0.25 clockwise this normal points up, which together with firstHalf leaves the top right
    // quarter; at 0.5 it equals firstHalf's own.
    const HalfPlane behindHand = Beyond(rect.Center(), {-side * turned.x, turned.y});
    const HalfPlane firstHalf = Beyond(rect.Center(), {side, 0});
    if (fillAmount <= 0.5f) return drawWithin({firstHalf, behindHand});
    drawWithin({firstHalf});
    // At 0.75 clockwise the right half is already whole, and this adds the lower left quarter.
    drawWithin({Beyond(rect.Center(), {-side, 0}), behindHand});
}
