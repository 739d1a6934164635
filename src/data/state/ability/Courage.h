// The chances of a hero's courage states: the more courage, the likelier Super and the less likely Stupid.
#pragma once

struct CourageOdds final {
    float superPercent = 0;
    float stupidPercent = 0;

    explicit CourageOdds(float courage);
};
