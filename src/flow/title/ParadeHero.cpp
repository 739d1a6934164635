// A hero who marches across a picture again and again, and may be handed a helmet and a weapon on the way.
// XML: a further class of a Skeleton; helmet, weapon, helmetX and weaponX (where they appear), span and speed.

#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"

namespace {

class ParadeHero final : public Component {
    struct Gift {
        std::string item;
        float fromX = std::numeric_limits<float>::lowest();
        bool isWorn = false;
    };

    void Bind(Binder& bind) override {
        bind.Self(skeleton);
        bind.Value("helmet", helmet.item);
        bind.Value("helmetX", helmet.fromX);
        bind.Value("weapon", weapon.item);
        bind.Value("weaponX", weapon.fromX);
        bind.Value("span", span);
        bind.Value("speed", speed);
    }

    void Update() override {
        Vec2 position = GetNode()->AnchoredPosition();
        position.x += speed * Time::DeltaTime();
        if (position.x > span / 2) position.x -= span;
        GetNode()->SetAnchoredPosition(position);
        Dress(helmet, position.x);
        Dress(weapon, position.x);
    }

    void Dress(Gift& gift, float x) {
        if (gift.isWorn == (x >= gift.fromX)) return;
        gift.isWorn = !gift.isWorn;
        if (const Slot* slot = skeleton->FindSlot(gift.item)) {
            skeleton->SetAttachment(*slot, gift.isWorn ? Sprites::Find(gift.item) : nullptr);
        }
    }

    Ref<Skeleton> skeleton;
    Gift helmet, weapon;
    float span = 1440;
    float speed = 170;
};

}  // namespace

REGISTER_COMPONENT(ParadeHero);
