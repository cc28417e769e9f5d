#pragma once

// Largest id of a table (0 when empty, missing, or when the largest value is no valid id).
unsigned MaxId(const char* table);
// The count that a one-column SELECT gives; 0 when the statement fails.
unsigned CountBySql(const char* statement);
// 1 when the table can be read, 0 otherwise; reports nothing.
int TableExists(const char* table);
// The number of rows of the table.
unsigned TableSize(const char* table);
