// The bases of table rows. A row lists its columns once, in `Read`.
#pragma once

#include <string>

class TableRow;

struct ITableData {
    std::string Key;

    void Read(TableRow& row);
};

// Most tables also number their rows.
struct NumberedTableData : ITableData {
    int table = 0;
    int categori = 0;
    int index = 0;

    void Read(TableRow& row);
};
