// A star that lands with a flash. Its node also carries the Animator and the Luminescence.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Luminescence;

class UIStar final : public Component {
public:
    void PlayStar();

    Ref<Image> starImage;

private:
    void Bind(Binder& bind) override;

    Ref<Animator> starAnimation;
    Ref<Luminescence> luminescence;
};
