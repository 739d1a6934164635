#include "shop/UISimpleShopPopup.h"

#include "TableKeys/Localize.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/toasts/UIToastManager.h"

void UISimpleShopPopup::Open() {
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(TableKeys::Localize_ToastMassage05))->OnBuild();
}
