/*
 * Builds and opens the notice about a recovered save. ShowIfAny takes the recovery record from
 * SaveFile and stops if there is none; otherwise Describe turns it into the text of an alert.
 */
#include "flow/title/SaveRecoveryNotice.h"

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "core/time/TimerManager.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace SaveRecoveryNotice {
namespace {
// Days and hours, or minutes and seconds: enough to tell the copies apart.
constexpr int kTimeParts = 2;
}  // namespace

std::string Describe(const SaveFile::Recovery& recovery) {
    using namespace TableKeys;
    std::string text;
    // No copy means that nothing could be loaded in the save's place, so the text for a new
    // beginning is used.
    if (recovery.copy) {
        const auto age = TimerManager::GetTimeName(
            recovery.age, eTimeFlag::Day | eTimeFlag::Hour | eTimeFlag::Minute | eTimeFlag::Second, kTimeParts);
        text = Format(LocalizeManager::Localize(Localize_SaveRecovery2),
                      SaveFile::CopyPath(*recovery.copy).filename().string(), age);
    } else {
        text = LocalizeManager::Localize(Localize_SaveRecovery3);
    }
    // Each file kept aside adds a line of its own after the first text, whichever that was; with
    // none kept, the text ends there. These are given with the path as recorded, while the copy
    // above is named by its file name alone.
    for (const auto& kept : recovery.keptAside) {
        text += "\n" + Format(LocalizeManager::Localize(Localize_SaveRecovery4), kept.string());
    }
    return text;
}

void ShowIfAny() {
    const auto recovery = SaveFile::Current().TakeRecovery();
    if (!recovery) return;
    UIPopupManager::Instance()
        ->AddPopup<UIAlertPopup>()
        ->SetTitle(LocalizeManager::Localize(TableKeys::Localize_SaveRecovery1))
        ->SetButtonType(ePopupButtonType::OK)
        ->SetDescription(Describe(*recovery))
        ->OnBuild();
}

}  // namespace SaveRecoveryNotice
