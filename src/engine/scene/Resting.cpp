#include "engine/scene/Resting.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Looks.h"

namespace {
struct Joined {
    Ref<Component> component;
    Resting::Rouse rouse;
};

struct RestingList {
    std::vector<Joined> joined;
    // Components that went back into the walk by themselves stay listed until the list has doubled since it was last
    // combed.
    std::size_t combedSize = 0;
    bool isOwed = false;
};
}  // namespace

namespace Resting {
void Join(Component& component, Rouse rouse) {
    auto& list = Engine::Current().Service<RestingList>();
    if (list.joined.size() >= 2 * list.combedSize) {
        std::erase_if(list.joined, [](const Joined& joined) {
            return !joined.component || !joined.component->IsResting(FramePhase::Animate);
        });
        list.combedSize = list.joined.size();
    }
    list.joined.push_back({&component, rouse});
    if (!std::exchange(list.isOwed, true)) Looks::OweSight(&RouseAll);
}

void RouseAll() {
    auto& list = Engine::Current().Service<RestingList>();
    list.isOwed = false;
    list.combedSize = 0;
    for (const auto& [component, rouse] : std::exchange(list.joined, {})) {
        if (component) rouse(*component);
    }
}
}  // namespace Resting
