// The whole game with its first lines bought, and a player whose next level is too far off to interrupt.
#pragma once

#include "app/GameTest.h"
#include "battle/units/UnitCharacter.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/base/Format.h"
#include "engine/skeleton/Skeleton.h"
#include "factory/StageWorldFactory.h"
#include "factory/line/FactoryLine.h"

class FactoryTest : public GameTest {
protected:
    void SetUp() override {
        Play("start\n console UserLevel 90\n console Gold 1000000");
        // The tests' waits are written for a hero every five seconds, whatever the balance.
        const_cast<TableFactoryLineData*>(DataManager::GetTableFactoryLineData(Record().Key))->productSecond = 5;
    }

    void BuyFirstLine() { Play("tap ButtonBuy"); }
    void Step() { Play("wait 0.02"); }

    static bool Wears(const UnitCharacter& hero, std::string_view item) {
        const Sprite* shown = hero.SkeletonAnimation->Shown(*hero.SkeletonAnimation->FindSlot(item));
        return shown && shown->name == item;
    }

    static FactoryLineData& Record(int index = 0) { return *State().FactoryLineDataList().at(index); }
    static FactoryLine* Line(int index = 0) { return Find<StageWorldFactory>()->FindFactoryLine(Record(index).Key); }
    static Node* Part(std::string_view path, int index = 0) { return Line(index)->GetNode()->Find(path); }
};
