// The world screen's reminders of running offers: the floating package of the world reached, which leads to the
// shop, and one notice for each hero package on offer, which opens its popup again.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class UIPackageNotice;

// XML: bossNotice, the floating package's notice and the pattern of the hero notices; RectTransformNotice, their
// parent.
class UIPackageNoticeFrame final : public Component {
public:
    void OnRenewal();
    void OnLeave();

private:
    void Bind(Binder& bind) override;
    void Start() override;
    UIPackageNotice* CreateHeroNotice();

    Ref<UIPackageNotice> bossNotice;
    Ref<Node> RectTransformNotice;
    std::vector<Ref<UIPackageNotice>> heroNoticeList;
};

// The raid lobby's reminders of running raid packages.
class UIRaidPackageNoticeFrame final : public Component {
public:
    void OnRenewal();
    void OnLeave();

private:
    void Bind(Binder& bind) override;
    void Awake() override;
    void SetNoticeCallback(UIPackageNotice& notice);

    Ref<UIPackageNotice> packageNotice;
    std::vector<Ref<UIPackageNotice>> raidNoticeList;
};
