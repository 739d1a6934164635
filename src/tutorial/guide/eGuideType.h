// The kinds of goal in the guide table, and how a factory-line goal is met.
#pragma once

enum class eGuideType {
    Power = 1,
    Vacation = 2,
    FactoryLineWarrior = 3,
    FactoryLineArcher = 4,
    FactoryLineAssassin = 5,
    UserLevel = 6,
    Stage = 7,
    FactoryLineWitch = 11,
    FactoryLineAxe = 12,
    FactoryLineGun = 13,
    FactoryLineSpear = 14,
    FactoryLineBomb = 15,
};

// The line is bought; or its level reaches the goal's value.
enum class eGuideCompleteType { New = 1, Count = 2 };
