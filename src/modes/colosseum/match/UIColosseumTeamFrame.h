// One side of a match: the belt of hero cards that feeds the side's machine, the machine the next hero drops from,
// and the side's HP bar. The belt moves one slot for each hero that enters the machine, and a fallen hero's card
// comes back at the belt's far end.
// XML: MoveTrans (the belt's slots, the far end first), HpSlider, HpTxt, CardFrame, TransformGear, LeftBelt,
// RightBelt, SkeletonMachine; Team.
#pragma once

#include <memory>
#include <vector>

#include "data/enums/HeroEnums.h"
#include "engine/scene/Component.h"

class Image;
class Skeleton;
class Text;
class UIColosseumHeroCard;
class UnitCharacter;
struct FactoryLineData;

class UIColosseumTeamFrame final : public Component {
public:
    // Takes the side's team as it stands now: a team drawn anew at midnight waits for the next match.
    void OnEnter(PVP_TEAM team);
    void ReflashCard();
    void CreateCard();
    // Brings the card of the hero fallen at `index` - 1 back to the belt's far end.
    void CreateCard(int index);
    void MoveAll();
    void StartMoveBelt();
    void EndMoveBelt();
    void StartMachine();
    void UpdateHp();

    const std::vector<std::shared_ptr<FactoryLineData>>& Lines() const { return FactoryData; }
    // The belt is at rest.
    bool Move = true;
    Ref<UnitCharacter> unit;

private:
    void Bind(Binder& bind) override;
    // Towards the machine.
    float Step() const;
    UIColosseumHeroCard* SpawnCard(int slot, const std::shared_ptr<FactoryLineData>& line, bool death);

    std::vector<Ref<Node>> MoveTrans;
    Ref<Image> HpSlider;
    Ref<Text> HpTxt;
    Ref<Node> CardFrame;
    std::vector<Ref<Node>> TransformGear;
    Ref<Image> LeftBelt, RightBelt;
    Ref<Skeleton> SkeletonMachine;
    std::vector<std::shared_ptr<FactoryLineData>> FactoryData;
    std::vector<Ref<UIColosseumHeroCard>> cardList;
    PVP_TEAM Team = PVP_TEAM::NONE;
};
