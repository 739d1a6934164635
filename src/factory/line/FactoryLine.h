// The conveyor of one hero class. While it is bought it repeats one cycle: the oldest hero leaves for the battle, a new
// one is made and the belt carries all of them one zone on (Move); then the machines work on them (Behavior).
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "core/fsm/AIController.h"
#include "core/scene/OwedSteps.h"

class BaseFactoryLineZone;
class DramaticFactoryLineExpansion;
class DramaticFactoryLineUpgrad;
class FactoryLineSkin;
class Image;
class UIFactoryLine;
class UIFactoryLineTurbo;
class UnitCharacter;
struct FactoryLineData;
struct TableFactoryLineData;

class FactoryLine final : public AIController {
public:
    // Shows the record. A line that is already cycling keeps its cycle.
    void OnEnter(std::shared_ptr<::FactoryLineData> data);
    void OnStart() { OnEnterZone(); }
    void OnClear();

    void OnRenewal();
    void OnRenewalTurbo();
    // Switches on the zones that have a machine.
    void OnEnterZone();
    void OnRenewalZone();
    // Dresses the machines for a new grade, behind the grade-up presentation.
    void OnGradeLevel();
    void ChangeMachineItem();
    void ChangeMachineItemEffect();
    // Takes all touches away from the line, as the modes do.
    void SetDisableButton(bool isDisabled);

    // Null while the line is in the pool.
    std::shared_ptr<::FactoryLineData> FactoryLineData;
    // Newest first: the hero at index i stands in, or rides to, zone i.
    std::vector<Ref<UnitCharacter>> CharacterList;
    Ref<UIFactoryLine> UIFactroyLine;
    Ref<UIFactoryLineTurbo> UIFactorLineTurbo;
    Ref<DramaticFactoryLineExpansion> DramaticLineExpansion;

protected:
    void Bind(Binder& bind) override;

private:
    void OnEnter() override { MakeFSM(); }
    void MakeFSM() override;
    void OnIdleEnter();
    void OnMoveEnter();
    void OnMoveUpdate();
    void OnBehaviorEnter();
    void OnBehaviorUpdate();
    // A line does nothing in every state but its own callbacks: its machine rests while its state waits.
    double QuietUntil() const override { return std::numeric_limits<double>::infinity(); }
    // The machines' turn waits for its length.
    double StateQuietUntil() const override;

    Vec2 GetCreateUnitPosition() const;
    // How long a new hero takes to drop on the belt.
    float GetEnterDelaySecond() const;
    void CreateUnit();
    void RemoveAndBattleEnterUnit();
    void CarryToZone(UnitCharacter& hero, BaseFactoryLineZone& zone) const;
    // Turns the belts and gears `turns` times by `share` of one ride.
    void TurnBelts(float share, int turns) const;
    bool IsEnterZoneComplete() const;

    void UpdateProductSecond();
    void OnRenewalSpeed();
    void UpdateCharacterSpeed() const;
    void OnFactoryLineSelect(const PointerEvent& touch);

    const ::TableFactoryLineData* TableFactoryLineData = nullptr;
    Ref<Image> SpriteRendererBeltTop, SpriteRendererBeltBottom;
    std::vector<Ref<Node>> TransformGear;
    // In conveyor order; zone i runs machine i of the record.
    std::vector<Ref<BaseFactoryLineZone>> ZoneList;
    Ref<::FactoryLineSkin> FactoryLineSkin;
    Ref<DramaticFactoryLineUpgrad> DramaticGradeUpgrade;
    Ref<Node> GoDisableButton;
    // Half the time between two heroes: the length of one ride, and of one turn of the machines.
    float productSecond = 0;
    // Only seen, so they wait through frames that nobody draws.
    OwedSteps belts{[this](float share, int turns) { TurnBelts(share, turns); }};
};
