/*
 * Reads the columns the table bases share, `Key` first, then the three numbering ones.
 */
#include "data/tables/ITableData.h"

#include "data/tables/TableRow.h"

void ITableData::Read(TableRow& row) {
    row.Field("Key", Key);
}

void NumberedTableData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("table", table);
    row.Field("categori", categori);
    row.Field("index", index);
}
