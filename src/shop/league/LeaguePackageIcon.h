// The colosseum lobby's mark of one league offer: its picture and the time it has left. A tap opens the offer; at the
// end of its day the offer is withdrawn and the mark hides.
#pragma once

#include <memory>

#include "core/Method.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct LeaguePackageData;

// XML: ImgIcon, TxtTime.
class LeaguePackageIcon final : public Component {
public:
    void OnEnter(std::shared_ptr<LeaguePackageData> offer);
    // Runs once, when the offer's day is over.
    LeaguePackageIcon* OnCompleteTimeCall(Method::FunctionVoid callback);

    const std::shared_ptr<LeaguePackageData>& ShopData() const { return shopData; }

private:
    void Bind(Binder& bind) override;
    void OnIconClick();

    Ref<Image> ImgIcon;
    Ref<Text> TxtTime;
    Method::FunctionVoid OnCompleteTime;
    std::shared_ptr<LeaguePackageData> shopData;
};
