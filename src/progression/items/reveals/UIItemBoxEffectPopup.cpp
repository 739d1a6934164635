/*
 * Plays a box opening and hands over to the draw under a full-screen flash. OnRenewal starts a
 * timed wait, and either its end or the skip button leads to Flash. The fade's callback then runs
 * the stored draw, lifts the close lock set in OnEnter and closes the popup. Initialize clears the
 * stored draw, so OnComplete has to be called after it.
 */
#include "progression/items/reveals/UIItemBoxEffectPopup.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "flow/SoundManager.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIItemBoxEffectPopup);

namespace {

// The opening's animation is made to end as the wait does.
constexpr float kOpenSeconds = 2.7f;
constexpr float kFlashInSeconds = 0.3f;
constexpr float kFlashOutSeconds = 0.3f;
constexpr float kFlashHoldSeconds = 0.6f;

struct BoxLook {
    std::string_view lid, body;
};

BoxLook LookOf(int boxType) {
    switch (eRewardType{boxType}) {
        case eRewardType::HighEquipment:
        case eRewardType::HighEquipment10: return {"ui_167", "ui_168"};
        case eRewardType::RandomEquip_Grade4: return {"ui_453", "ui_454"};
        // Any other reward type gets the normal box.
        default: return {"ui_84", "ui_85"};
    }
}

}  // namespace

void UIItemBoxEffectPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("lidImage", lidImage);
    bind.Field("bodyImage", bodyImage);
    bind.Field("skipButton", skipButton);
    bind.Action("Skip", &UIItemBoxEffectPopup::Skip);
    bind.Action("CallSound", &UIItemBoxEffectPopup::CallSound);
}

UIItemBoxEffectPopup* UIItemBoxEffectPopup::SetBox(int boxType) {
    const BoxLook look = LookOf(boxType);
    lidImage->SetSprite(look.lid);
    bodyImage->SetSprite(look.body);
    return this;
}

UIItemBoxEffectPopup* UIItemBoxEffectPopup::OnComplete(Method::FunctionVoid callback) {
    onComplete = std::move(callback);
    return this;
}

void UIItemBoxEffectPopup::Initialize() {
    UIBasePopup::Initialize();
    onComplete = nullptr;
}

void UIItemBoxEffectPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
}

void UIItemBoxEffectPopup::OnRenewal() {
    // The button stays hidden until the item-draw tutorial is complete, so the first opening plays
    // in full.
    skipButton->SetActive(DataManager::GameData().IsTutorialComplete(eTutorialState::ItemDraw));
    Rerun(Open(), TagBoxOpen);
}

Routine UIItemBoxEffectPopup::Open() {
    co_await Seconds(kOpenSeconds);
    Flash();
}

void UIItemBoxEffectPopup::CallSound(const std::string& key) {
    SoundManager::OnPlay(key);
}

void UIItemBoxEffectPopup::Skip() {
    // Stops the wait, which would otherwise end in a second flash.
    KillRoutines(TagBoxOpen);
    Flash();
}

void UIItemBoxEffectPopup::Flash() {
    // Once the flash has begun, by timer or by click, Skip must not start another.
    skipButton->SetActive(false);
    UIManager::Instance()
        ->ShowFade(kFlashInSeconds, kFlashOutSeconds, kFlashHoldSeconds, 1, 1, 1)
        ->OnWaitCallback([self = Ref(this)] {
            if (!self) return;
            // The draw is taken out of the member before it runs, so it cannot run twice.
            if (auto draw = std::exchange(self->onComplete, nullptr)) draw();
            self->SetCloseLock(false);
            self->ClosePopup();
        });
}
