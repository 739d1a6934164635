// The whole game, far enough on that no tutorial holds back the saves, for the tests of the colosseum's rules.
#pragma once

#include "app/GameTest.h"
#include "data/DataManager.h"

class ColosseumRulesTest : public GameTest {
protected:
    void SetUp() override { Play("start\n console UserLevel 90"); }
    static int Define(std::string_view key) { return DataManager::GetDefineInt(key); }
};
