/*
 * Follow opens the tab, draws up to five times and only then tries the three slots in order, so
 * that a card just drawn can be equipped on the same visit. Draw and FillSlot each look at the
 * screen afresh, since the step before may have changed it.
 */
#include "playtest/bot/screens/Studying.h"

#include <set>

#include "playtest/bot/Popups.h"
#include "playtest/bot/Savings.h"
#include "playtest/bot/World.h"

namespace {

constexpr int kMostDraws = 5;
constexpr std::string_view kSlots[] = {"Slot1", "Slot2", "Slot3"};

// Cards are told apart by picture alone. When every card shown is already in a slot the result is
// an empty Sight, which FillSlot hands straight to Tap.
Sight SpareCard(const Sight& screen) {
    std::set<std::string> equipped;
    for (const Sight& icon : screen["SkillSlotFrame"].All("ImageSkillIcon")) equipped.insert(icon.Picture());
    for (const Sight& card : screen["SkillCardFrame"].All("UISkillCard")) {
        if (!equipped.contains(card["ImageSkillIcon"].Picture())) return card;
    }
    return {};
}

void FillSlot(Player& player, std::string_view name) {
    const Sight screen = World::Attend(player);
    const Sight slot = screen["SkillSlotFrame"][name];
    if (!slot || slot["GoLock"] || slot["SkillCard"] || !player.Tap(SpareCard(screen))) return;
    player.LetSettle();
    if (!player.Tap(player.Look()["BtnEquip"])) return;
    player.LetSettle();
    // The slot is asked for only if the choice is showing; otherwise the tap on BtnEquip stands as
    // the whole step, and the note is made either way.
    if (const Sight choice = World::Attend(player); choice["SkillCardFrameSelected"]) {
        player.Tap(choice["SkillSlotFrame"][name]["GoButton"]);
        player.LetSettle();
    }
    player.Note("skill-equip");
}

}  // namespace

bool Studying::Draw(Player& player) {
    const Sight screen = World::Attend(player);
    const Sight button = screen["GoButtonSkillDraw"];
    // The savings are asked only when the button shows the jewel icon; without it the draw is
    // tapped whatever the jewels.
    const bool isDear =
        button["GoJewelIcon"] && !savings.Allows(button["TextSkillDrawPrice"].Amount(), World::Jewels(screen));
    if (isDear || !player.Tap(button)) return false;
    player.Note("skill-draw");
    Popups::Confirm(player);
    return true;
}

bool Studying::IsDue(const Player& player, const Sight& screen) const {
    return visit.IsDue(player) && World::IsTabOpen(screen["TabSkill"]);
}

void Studying::Follow(Player& player) {
    player.Note("skills");
    player.Tap(player.Look()["TabSkill"]);
    player.LetSettle();
    for (int draw = 0; draw < kMostDraws; ++draw) {
        if (!Draw(player)) break;
    }
    for (const std::string_view slot : kSlots) FillSlot(player, slot);
    visit.Reset(player);
}
