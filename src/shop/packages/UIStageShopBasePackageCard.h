// A card that shows one package and sells it through the store: its name, a line for each reward, a countdown and a
// purchase button. The kinds of package decide what they hold, how long they stay and what follows a purchase.
#pragma once

#include <memory>
#include <vector>

#include "data/state/reward/RewardData.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class Button;
class Text;
class UIStageShopPackageProductInfo;
struct BaseShopPackageData;
struct TableShopData;

// XML: nameText, timeLeftText, purchaseButton, productInfos, and optionally the card's own rectangle (sized to
// cardWidth and slid in) and soldOutSceneObject; heightRatio, the card's width over its height.
class UIStageShopBasePackageCard : public Component {
public:
    virtual void OnEnter(std::shared_ptr<BaseShopPackageData> data);
    virtual void OnRenewal();
    virtual void PopCard();
    virtual void OnClick();
    virtual void OnLeave();
    virtual void StopTimer();
    virtual void StartTimer();
    virtual void TimerComplete();
    // The grant, in the store's yes.
    virtual void OnPurchaseItem();
    // After the reveal of what was granted, however it closed.
    virtual void OnPurchaseEnd();
    virtual void SetProductInfo();
    virtual TimeSpan GetTimerRemain() const = 0;
    virtual float GetCoolTime() const = 0;
    virtual bool IsTimerEnd() const = 0;

    void SetPackage(std::shared_ptr<BaseShopPackageData> data);
    void ShowSoldOut();

    const std::shared_ptr<BaseShopPackageData>& PackageData() const { return ShopPackageData; }

protected:
    void Bind(Binder& bind) override;
    // The rewards of these slots of the row, empty slots included.
    void SetRewardSlots(std::initializer_list<int> slots);
    // Where the card slides in from and out to.
    static float ScreenWidth();
    Node* Rect() const { return rectTransform.Get(); }

    std::shared_ptr<BaseShopPackageData> ShopPackageData;
    const ::TableShopData* TableShopData = nullptr;
    std::vector<RewardData> datas;
    Ref<Button> purchaseButton;
    Ref<Text> nameText, timeLeftText;

private:
    Ref<Node> rectTransform, soldOutSceneObject;
    std::vector<Ref<UIStageShopPackageProductInfo>> productInfos;
    float heightRatio = 3;
    float cardWidth = 900;
};
