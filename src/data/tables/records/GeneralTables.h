// The rows of the tables that the whole game reads: balance constants, texts, sounds and analytics events.
#pragma once

#include <string>
#include <vector>

#include "data/tables/ITableData.h"

struct TableDefineData final : ITableData {
    float value = 0;
    std::string name;
    std::vector<float> valueList;

    void Read(TableRow& row);
};

struct TableLocalizeData final : ITableData {
    std::string ko;
    std::string en;
    std::string jp;
    std::string cn;
    std::string tw;
    std::string de;
    std::string fr;
    std::string pt;
    std::string es;
    std::string ru;

    void Read(TableRow& row);
};

struct TableSoundData final : ITableData {
    int play_type = 0;
    int limit = 0;
    float volum = 0;
    std::string clip;

    void Read(TableRow& row);
};

struct TableLogEventData final : ITableData {
    bool isDefaultParam = false;

    void Read(TableRow& row);
};
