// Ends the fight under way from outside it, because the stage has changed under the monster.
#pragma once

// The monster on the field, if one is alive, dies as if beaten.
void FellMonster();
