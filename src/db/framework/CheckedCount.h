#pragma once

// Runs a one-column SELECT that gives a count. Gives 0 with the count, or the code of the failed
// statement; unlike CountBySql, a failure is told apart from a count of 0.
int CheckedCount(const char* statement, unsigned& count);

// 1 when the table is missing while the known table can be read, so that a failing connection is
// not taken for a missing table.
int TableMissing(const char* table, const char* knownTable);
