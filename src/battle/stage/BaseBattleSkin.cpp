#include "battle/stage/BaseBattleSkin.h"

#include "engine/scene/Binder.h"

void BaseBattleSkin::Bind(Binder& bind) {
    bind.Field("GoSkins", GoSkins);
}

void BaseBattleSkin::OnEnter(int index) {
    if (index == curIndex) return;
    OnRenewalSkin(index);
    OnSkyEffect(index);
    curIndex = index;
}

void BaseBattleSkin::OnRenewalSkin(int index) {
    ShowScenery(index);
    OnRenewalSkin(std::to_string(index));
}

void BaseBattleSkin::ShowScenery(int index) {
    for (int i = 0; i < std::ssize(GoSkins); ++i) GoSkins[i]->SetActive(i == index);
}
