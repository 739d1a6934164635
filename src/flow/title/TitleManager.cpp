/*
 * Runs start-up as one routine whose steps are awaited in turn, and ends by loading the game
 * scene. Awake prepares the process, and Start launches the routine unless test mode leaves that
 * to a call of StartGame. The waits for remote config and sign-in give up after a fixed number of
 * polls, whereas the terms and the prologue hold the routine for as long as they take. A save that
 * is refused ends the routine early and leaves the next step to a popup.
 */
#include "flow/title/TitleManager.h"

#include "TableKeys/Localize.h"
#include "TableKeys/Sound.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/ResolutionManager.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/StartUp.h"
#include "flow/services/account/GameServiceManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/AnalyticsManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/title/TitleCanvas.h"
#include "flow/title/UITermsPopup.h"
#include "tutorial/prologue/PrologueManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(TitleManager);

namespace {

constexpr std::string_view kTitleScene = "Title";
constexpr std::string_view kGameScene = "Game";
constexpr std::string_view kProloguePreference = "Prologue";

// A service that does not answer is left behind after so many polls, and the game starts as it does offline.
constexpr int kConfigPolls = 3;
constexpr int kSignInPolls = 20;
constexpr float kConfigPollSeconds = 1;
constexpr float kPollSeconds = 0.5f;
constexpr float kLastLookSeconds = 1;

}  // namespace

void TitleManager::Bind(Binder& bind) {
    bind.Field("Logo", Logo);
    bind.Field("TitleCanvas", titleCanvas);
}

void TitleManager::Awake() {
    MonoSingleton::Awake();
    // An idle game is watched more than it is touched.
    Device::Current().KeepScreenAwake();
    StartUp::PrepareProcess();
    // RefuseForeignSave can load the title scene again, so an analytics manager that already
    // exists is not initialized a second time.
    if (!AnalyticsManager::IsValid()) AnalyticsManager::Instance()->Initialize();
    Logo->SetLocalScale(Logo->LocalScale() * ResolutionManager::Instance()->ratioScale);
}

void TitleManager::Start() {
    if (!GlobalData::IsTestMode()) StartGame();
}

void TitleManager::StartGame() {
    // Comes before the routine starts, and so before InitializeGameData looks for a save.
    if (GlobalData::IsDestroyData()) DataManager::DestoryGameData();
    // The prologue ends by killing every routine; the loading waits for it, and goes on after.
    Routines::Run(CorStartLoading(), {.owner = GetNode(), .survivesKillAll = true});
}

// The bar is set at once, but the frame passes only when the caller awaits the result.
Wait TitleManager::ShowProgress(float percent) {
    titleCanvas->SetLoading(percent);
    return NextFrame();
}

Routine TitleManager::CorStartLoading() {
    titleCanvas->SetVersion();
    co_await ShowProgress(0);
    // Must finish before InitializeTableData, because SelectTestGroup may store another table
    // index on the way.
    co_await CorRemoteConfig();
    co_await NextFrame();

    DataManager::Instance()->InitializeTableData();
    co_await ShowProgress(0.11f);
    // On a mismatch the routine ends here: the managers, ads and sign-in below are not started,
    // and the popup decides what follows.
    if (DataManager::Instance()->InitializeGameData() == eDataResult::NotEqualsGUI) co_return RefuseForeignSave();
    co_await ShowProgress(0.13f);
    // Called for its effect, as the result is dropped. The bar goes from 0.13 to 0.91 over this
    // one step.
    Templates::Current().SceneNamed(kGameScene);
    co_await ShowProgress(0.91f);

    co_await CorCloud();
    StartUp::StartManagers();
    co_await ShowProgress(0.92f);
    AdsManager::Instance()->Initialize();
    co_await ShowProgress(0.93f);
    LogManager::Initialize();
    co_await ShowProgress(0.94f);

    co_await ShowProgress(0.95f);
    co_await CorTerms();
    co_await Seconds(kLastLookSeconds);
    co_await CorPrologue();
    titleCanvas->SetLoading(0.99f);
    Scene::Current().Load(kGameScene);
}

Routine TitleManager::CorRemoteConfig() {
    if (!Device::Current().IsOnline()) co_return;
    const AnalyticsManager& config = *AnalyticsManager::Instance();
    // The flag is tested before each wait, so values that are already there cost no time.
    // Otherwise it is tested at about 0, 1, 2 and 3 seconds, and then the routine returns with the
    // stored table index and group unchanged.
    for (int poll = 0; !config.IsRemoteConfig(); ++poll) {
        if (poll == kConfigPolls) co_return;
        co_await Seconds(kConfigPollSeconds);
    }
    SelectTestGroup(config.GetRemoteConfigDataLong(eRemoteConfigType::bundleVersionCode),
                    config.GetRemoteConfigDataLong(eRemoteConfigType::tableIndex),
                    config.GetRemoteConfigDataLong(eRemoteConfigType::enableTest) != 0);
}

// With the test off, or meant for a newer build than this one, the install takes the remote table
// and loses its group. Otherwise an install without a group (0) is given one, and an install with
// a group keeps its table while the remote version is the one it was drawn in. A group from
// another version changes nothing.
void TitleManager::SelectTestGroup(std::int64_t bundleVersionCode, std::int64_t tableIndex, bool enableTest) {
    // A group is the version it was drawn in, with its table index as the last digit.
    constexpr int kTablesPerVersion = 10;
    const int group = GlobalData::AbTest();
    if (!enableTest || bundleVersionCode > GlobalData::BundleVersionCode()) {
        GlobalData::SetTableIndex(static_cast<int>(tableIndex));
        GlobalData::SetAbTest(0);
    } else if (group == 0) {
        GlobalData::SetTableIndex(static_cast<int>(tableIndex));
        // Version 12 with table 3 gives 3 + 10 * 12 = 123. This can be taken apart again only
        // while the table index is from 0 to 9.
        GlobalData::SetAbTest(static_cast<int>(tableIndex + kTablesPerVersion * bundleVersionCode));
    } else if (bundleVersionCode == group / kTablesPerVersion) {
        // Group 123 belongs to version 123 / 10 = 12 and returns to table 123 % 10 = 3, even if
        // the remote index has become 5 since.
        GlobalData::SetTableIndex(group % kTablesPerVersion);
    }
}

Routine TitleManager::CorCloud() {
    if (!GlobalData::IsServiceLogin() || !Device::Current().IsOnline()) co_return;
    // Cleared before LogIn, so that an answer given during the call is not overwritten.
    isInitizeliLogin = false;
    // The answer may come after the wait has ended and the game scene has replaced this one, hence
    // the test of the reference. The cloud is initialized on success even then.
    GameServiceManager::Instance()->LogIn([title = Ref(this)](bool success) {
        if (title) title->isInitizeliLogin = true;
        if (success) GameServiceManager::Instance()->InitializeCloud();
    });
    // Waits at most 20 * 0.5 = 10 seconds. A failed sign-in ends the wait as well, since the flag
    // means answered and not accepted.
    for (int poll = 0; poll < kSignInPolls && !isInitizeliLogin; ++poll) co_await Seconds(kPollSeconds);
}

Routine TitleManager::CorTerms() {
    if (DataManager::UserData().isTerms) co_return;
    // The callback sets the same flag that the loop below polls, so loading cannot pass this point
    // until the terms are accepted.
    UIPopupManager::Instance()
        ->SetPopup<UITermsPopup>()
        ->OnOkCallback([] { DataManager::UserData().isTerms = true; })
        ->OnBuild();
    while (!DataManager::UserData().isTerms) co_await Seconds(kPollSeconds);
}

Routine TitleManager::CorPrologue() {
    if (!GlobalData::IsShowPrologue() || Preferences::GetInt(kProloguePreference) != 0) co_return;
    // Returns before the preference is written, so the prologue remains due at a later start.
    if (!PrologueManager::IsValid()) co_return;
    Logo->SetActive(false);
    titleCanvas->SetActive(false);
    PrologueManager* prologue = PrologueManager::Instance();
    prologue->InitPrologue();
    prologue->StartPrologue();
    // Noted at once, so that a prologue that is interrupted is not shown again.
    Preferences::SetInt(kProloguePreference, 1);
    SoundManager::OnPlay(TableKeys::Sound_BGMMain2, 0, false);
    while (prologue->isPlayingPrologue) co_await NextFrame();
}

void TitleManager::RefuseForeignSave() {
    // This runs before StartUp::StartManagers, so what the popup needs is initialized here.
    LocalizeManager::Instance()->Initialize();
    SpawnManager::Instance()->Initialize();
    UIPopupManager::Instance()
        ->SetPopup<UIAlertPopup>()
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->SetDescription(LocalizeManager::Localize(TableKeys::Localize_Popup109))
        ->OnCancelCallback([] { Engine::Current().Quit(); })
        ->OnOkCallback([] {
            // The save is deleted first, and then the title scene loads again to repeat the
            // start-up without it.
            DataManager::GameData().DeleteData();
            Scene::Current().Load(kTitleScene);
        })
        ->OnBuild()
        ->SetCloseLock(true);
}
