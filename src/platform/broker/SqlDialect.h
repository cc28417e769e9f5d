#pragma once

#include <string>

// What a statement is adapted for: an ODBC driver, or SQLite itself.
enum class SqlTarget { Odbc, Sqlite };

// Turns the Access forms of the system's statements into what the data source speaks: the date
// literal #m/d/yyyy# (optionally with h:mm[:ss]) becomes {ts 'yyyy-mm-dd hh:mm:ss'} for ODBC and
// the stored text 'yyyy-mm-dd hh:mm:ss' itself for SQLite, and "DELETE FROM table alias WHERE"
// becomes "DELETE FROM table AS alias WHERE". Quoted text is kept.
std::string AdaptStatement(const char* sql, SqlTarget target = SqlTarget::Odbc);
