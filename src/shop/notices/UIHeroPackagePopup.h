// The offer of a hero package, which pops up on the world screen once the player has bought that hero's line: the
// hero in its line's costume and items, and the package's card.
#pragma once

#include "shop/notices/UIProductPackagePopup.h"

class Text;
class Skeleton;
class UICharacterItemAttacher;
class UIHeroPackageCard;
struct ShopHeroPackageData;
struct TableCharacterDataEx;

class UIHeroPackagePopup final : public UIProductPackagePopup {
public:
    UIHeroPackagePopup* SetData(std::shared_ptr<::ShopHeroPackageData> data);

    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    // Another item of the hero's class below the package's grade, when the player has outgrown the offered one.
    void RefreshItemData();
    void SetHero();
    ::ShopHeroPackageData& ShopHeroPackageData() const;

    const TableCharacterDataEx* TableCharacterData = nullptr;
    Ref<Text> TextLevel;
    Ref<UIHeroPackageCard> packageCard;
    Ref<Skeleton> heroSkeleton;
    Ref<UICharacterItemAttacher> itemAttacher;
};
