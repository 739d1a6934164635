/*
 * Sets the cloud save beside the running one and offers to load it, unless an earlier load is too
 * recent. OnEnter parses the cloud copy once, and OnRenewal draws everything from that result.
 * RenewCoolTime then swaps the load button for a countdown, whose end calls OnRenewal again. A
 * null CloudUserData stands for having no usable copy.
 */
#include "flow/services/account/UICloudLoadPopup.h"

#include "TableKeys/Define.h"
#include "core/UtilText.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Text.h"
#include "flow/services/CountdownText.h"
#include "flow/services/account/CoundForm.h"
#include "flow/services/account/GameServiceManager.h"

REGISTER_COMPONENT(UICloudLoadPopup);

namespace {

constexpr std::string_view cloudLoadTimerKey = "CloudLoadCool";

std::string DateText(DateTime time) {
    return Format("{0:0000}/{1:00}/{2:00} {3:00}:{4:00}", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute());
}

}  // namespace

void UICloudLoadPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("FormCloud", FormCloud);
    bind.Field("FormLocal", FormLocal);
    bind.Field("GoButtonLoad", GoButtonLoad);
    bind.Field("GoButtonLoadDisable", GoButtonLoadDisable);
    bind.Field("GoNoCloudData", GoNoCloudData);
    bind.Field("TextCloudLoadCoolTime", TextCloudLoadCoolTime);
    bind.Field("TextCloudSaveTime", TextCloudSaveTime);
    bind.Action("OnLoadClick", &UICloudLoadPopup::OnLoadClick);
}

void UICloudLoadPopup::OnEnter() {
    UIBasePopup::OnEnter();
    CloudUserData = std::make_shared<UserData>();
    const std::string json = GameServiceManager::Instance()->ReadCloudStore(GameData::KEY_USER);
    // A copy that can't be parsed, or whose isStart is false, is dropped and treated like a
    // missing one.
    if (!Archive::FromJson(json, *CloudUserData) || !CloudUserData->isStart) CloudUserData.reset();
}

void UICloudLoadPopup::OnRenewal() {
    FormLocal->SetData(DataManager::UserData());
    FormCloud->SetActive(CloudUserData != nullptr);
    GoNoCloudData->SetActive(!CloudUserData);
    GoButtonLoad->SetActive(CloudUserData != nullptr);
    // The base state is set first: load button on if there is a copy, disabled one off.
    // RenewCoolTime changes it only while the wait lasts.
    GoButtonLoadDisable->SetActive(false);
    // A copy that was made for want of any other has no time.
    const bool isDated = CloudUserData && CloudUserData->cloudSaveTime.Ticks > 0;
    TextCloudSaveTime->SetText(isDated ? DateText(CloudUserData->cloudSaveTime) : "");
    if (!CloudUserData) return;

    FormCloud->SetData(*CloudUserData);
    // Test mode skips the waiting time altogether.
    if (!GlobalData::IsTestMode()) RenewCoolTime();
}

void UICloudLoadPopup::RenewCoolTime() {
    const DateTime now = UtilTime::Now();
    // What is left of the wait: with a cooldown of 600 seconds and a load 200 seconds ago, 400
    // remain. A negative result means it is over, and the load button stays.
    const double cool = DataManager::GetDefineValue(TableKeys::Define_CLOUDDATA_LOADCOOLTIME) -
                        (now - DateTime(GlobalData::CloudLoadTime())).TotalSeconds();
    if (cool < 0) return;

    GoButtonLoad->SetActive(false);
    GoButtonLoadDisable->SetActive(true);
    // The text counts down from the fixed `cool`: of 400 seconds, 150 elapsed leave 250, shown as
    // 00:04:10.
    TimerManager::Instance()
        ->SetTimerRealtime(cloudLoadTimerKey, now, cool)
        ->AddEvent([this, cool](double elapsed) { TextCloudLoadCoolTime->SetText(CountdownText(cool - elapsed)); })
        ->AddComplete([this] { OnRenewal(); })
        ->OnBuild();
}

void UICloudLoadPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // The timer's callbacks hold `this` and would go on redrawing a popup that has left.
    TimerManager::Instance()->StopTimer(cloudLoadTimerKey);
    CloudUserData.reset();
}
