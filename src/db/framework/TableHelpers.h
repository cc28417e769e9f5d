#pragma once

// Only these rows hold ids: an id is a positive signed number. A value written by another program
// outside that range (negative, or past the largest int) must neither hide the valid ids below it
// nor push new ids out of the range.
inline constexpr const char* ValidIdCondition = " WHERE id > 0 AND id <= 2147483647";

// Largest valid id of a table (0 when empty, missing, or without valid ids).
unsigned MaxId(const char* table);
// The id a new row of the table takes: one above its largest valid id and above `taken`. Past the
// last id there is none: the write in progress fails with the id sequence's message, and 0 is
// answered, so that nothing is written under an id that wrapped.
int NextTableId(const char* table, unsigned taken = 0);
// Whether a driver's failure message says that the table or column does not exist.
bool IsMissingTableOrColumn(const char* text);
// The count that a one-column SELECT gives; 0 when the statement fails.
unsigned CountBySql(const char* statement);
// 1 when the table can be read, 0 otherwise; reports nothing.
int TableExists(const char* table);
// The number of rows of the table.
unsigned TableSize(const char* table);
