// A small reminder of a running package offer, with its icon and the time it still runs; a touch opens it again. It
// shares its countdown with the package's card, and hides when the card takes it over.
#pragma once

#include <functional>
#include <memory>

#include "core/Method.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct BaseShopPackageData;
struct TableShopData;

// XML: inner, packageIconImage, timerText, and the action OnClick.
class UIPackageNotice final : public Component {
public:
    void SetPackageData(std::shared_ptr<BaseShopPackageData> data);
    void OnRenewal(std::shared_ptr<BaseShopPackageData> data);
    void StartTimer();
    void StopTimer();
    void Show();
    void Hide();
    void OnLeave() { StopTimer(); }

    const std::shared_ptr<BaseShopPackageData>& PackageData() const { return packageData; }
    const ::TableShopData* TableShopData() const { return tableShopData; }

    Method::FunctionVoid onClick;
    std::function<bool(const UIPackageNotice&)> isShow;
    bool isHideAnimation = true;

private:
    void Bind(Binder& bind) override;
    void OnClick();

    std::shared_ptr<BaseShopPackageData> packageData;
    const ::TableShopData* tableShopData = nullptr;
    Ref<Node> inner;
    Ref<Image> packageIconImage;
    Ref<Text> timerText;
    double CoolTime = 0;
};
