// Shows the cloud copy beside the local save. The load button runs the ok action and leaves the popup open; after a
// load it rests for a while.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class CoundForm;
class Text;
struct UserData;

class UICloudLoadPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

private:
    void RenewCoolTime();
    void OnLoadClick() { PopupAction{onOkCallback}(this); }

    Ref<CoundForm> FormCloud, FormLocal;
    Ref<Node> GoButtonLoad, GoButtonLoadDisable, GoNoCloudData;
    Ref<Text> TextCloudLoadCoolTime, TextCloudSaveTime;
    // Null when the store holds no readable copy.
    std::shared_ptr<UserData> CloudUserData;
};
