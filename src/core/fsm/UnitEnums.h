// Which way a unit faces, and which half of the stage it is in.
#pragma once

enum class eUnitDirectionType { None = 0, Left = 1, Right = 2 };

enum class eUnitLocationType { Factory = 0, Battle = 1 };
