/*
 * Draws one relic from the shared data the board hands it, and can redraw from that same data
 * through OnRenewal. Ownership decides nearly everything: the picture, the level, the level-up
 * mark and the threads. A click goes out as a message with the relic's key, and the board opens
 * the popup, so the slot needs no knowledge of it.
 */
#include "progression/relics/board/UIRelicFrameElem.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/relic/RelicData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"

REGISTER_COMPONENT(UIRelicFrameLine);
REGISTER_COMPONENT(UIRelicFrameElem);

using namespace GameData_Relic_Extensions;

namespace {
constexpr Color kNotOwnedColor = Color::Bytes(128, 128, 128);
}

void UIRelicFrameLine::Bind(Binder& bind) {
    bind.Value("num", num);
}

void UIRelicFrameElem::Bind(Binder& bind) {
    bind.Field("ImageRelic", ImageRelic);
    bind.Field("GoLevel", GoLevel);
    bind.Field("TextLevel", TextLevel);
    bind.Field("GoLevelUpMark", GoLevelUpMark);
    // Optional, since a relic may have no threads of its own; the loop in OnRenewal then has
    // nothing to do.
    bind.Optional("goLineList", goLineList);
    bind.Action("OnRelicClick", &UIRelicFrameElem::OnRelicClick);
}

void UIRelicFrameElem::OnEnter(std::shared_ptr<RelicData> relic) {
    relicData = std::move(relic);
    OnRenewal();
}

void UIRelicFrameElem::OnRenewal() {
    const TableRelicData* row = relicData ? relicData->TableData() : nullptr;
    // Without a relic or its table row the slot keeps whatever it showed before.
    if (!row) return;
    const bool isOwned = IsValid(*relicData);
    // The star waits in its own empty slot until it is claimed.
    if (IsSuper(*relicData)) GetNode()->SetActive(isOwned);

    ImageRelic->SetSprite(isOwned ? row->iconNameEnable : row->IconNameDisable);
    ImageRelic->SetColor(isOwned ? Color::White() : kNotOwnedColor);
    GoLevel->SetActive(isOwned);
    GoLevelUpMark->SetActive(isOwned && IsLevelUp(*relicData));
    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShort), relicData->level));

    // A thread is listed by one relic and names the other by number. One with num 3 lights when
    // this relic and relic 3 are both owned; if no relic has that number, the thread's state is
    // left alone.
    for (const auto& line : goLineList) {
        const auto other = DataManager::GameData().GetRelic(line->num);
        if (other) line->GetNode()->SetActive(isOwned && IsValid(*other));
    }
}

void UIRelicFrameElem::OnRelicClick() {
    // An unowned relic ignores the click, so the info popup is not opened from here for a relic
    // without a level to show.
    if (!relicData || !IsValid(*relicData)) return;
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnRelicClick).SetString(relicData->Key));
}
