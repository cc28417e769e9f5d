#pragma once

#include <string>
#include <vector>

// The statements with which the tests look into the working database and set traps in it, in the
// form of the engine the run stores on: SQLite keeps its schema in tables of its own, PostgreSQL
// in its catalogue. PostgreSQL folds unquoted names to lower case, so the names it gives back are
// in lower case; the SQLite forms give the names as they were written.
namespace EngineSql
{

// SELECT of the names of the database's tables, in name order.
std::string TableNames();

// SELECT of the names of a table's columns, in their order.
std::string ColumnNames(const std::string& table);

// SELECT of the number of indexes of that name.
std::string IndexCount(const std::string& index);

// SELECT of the table of each index whose name is like the pattern, in lower case on both engines.
std::string TablesOfIndexes(const std::string& namePattern);

// SELECT of the names of a table's indexes.
std::string IndexesOf(const std::string& table);

// A column's value as text, 'NULL' for none; on SQLite binary data and texts holding a zero byte
// as 'x' and their bytes in hex.
std::string ValueText(const std::string& column);

// The ORDER BY clause that gives a table's rows alike each time nothing changed them: SQLite's row
// order, on PostgreSQL (which moves a row it updates) the whole row's text, byte by byte.
std::string RowOrder(const std::string& rowText);

// SELECT of a mark below every row added to a table from then on, and the DELETE of the rows added
// after the mark; on PostgreSQL the mark is the transaction, so rows updated after it count too.
std::string AddedRowMark(const std::string& table);
std::string DeleteAddedRows(const std::string& table, const std::string& mark);

enum class Refused { Inserts, Deletes };

// The statements that make a table refuse the writes with the message "read-only", and the one
// that ends it; the trigger has a name of the test's own.
std::vector<std::string> RefuseWrites(const std::string& trigger, const std::string& table, Refused what);
std::string AllowWrites(const std::string& trigger, const std::string& table);

} // namespace EngineSql
