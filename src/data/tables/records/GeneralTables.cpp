/*
 * Fills the constants, texts, sounds and log events from the current row. These records build
 * directly on ITableData, so that is the Read they call first, not the one of NumberedTableData.
 */
#include "data/tables/records/GeneralTables.h"

#include "data/tables/TableRow.h"

void TableDefineData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("value", value);
    row.Field("name", name);
    // Independent of value: "0.5,1,2" gives three floats here and leaves value alone.
    row.Field("valueList", valueList);
}

void TableLocalizeData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("ko", ko);
    row.Field("en", en);
    row.Field("jp", jp);
    row.Field("cn", cn);
    row.Field("tw", tw);
    row.Field("de", de);
    row.Field("fr", fr);
    row.Field("pt", pt);
    row.Field("es", es);
    row.Field("ru", ru);
}

void TableSoundData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("play_type", play_type);
    row.Field("limit", limit);
    row.Field("volum", volum);
    row.Field("clip", clip);
}

void TableLogEventData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("isDefaultParam", isDefaultParam);
}
