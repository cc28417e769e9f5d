#pragma once

#include <string>

// What a statement is adapted for: SQLite itself, an ODBC driver that takes the Access forms but
// the date literal and the aliased delete (the SQLite driver's case), or PostgreSQL's driver.
enum class SqlTarget { Odbc, Sqlite, PostgreSql };

// The target for an ODBC data source, by the engine name its driver reports.
SqlTarget TargetOfEngine(const std::string& dbmsName);

// Turns the Access forms of the system's statements into what the data source speaks: the date
// literal #m/d/yyyy# (optionally with h:mm[:ss]) becomes {ts 'yyyy-mm-dd hh:mm:ss'} for ODBC and
// the stored text 'yyyy-mm-dd hh:mm:ss' itself for SQLite, and "DELETE FROM table alias WHERE"
// becomes "DELETE FROM table AS alias WHERE". For PostgreSQL, the Access column types of CREATE
// TABLE and ALTER TABLE ... ADD become PostgreSQL's (text compared byte by byte, as SQLite does),
// the names that PostgreSQL reserves are quoted in their folded form, and LIKE ignores the case of
// ASCII letters, as on SQLite. Quoted text is kept.
std::string AdaptStatement(const char* sql, SqlTarget target = SqlTarget::Odbc);

// The standard ODBC state for an engine's own state of the same failure (a missing table or
// column, one that exists already), so that callers test one set of states.
std::string AdaptState(const std::string& state, SqlTarget target);

// The bytes of binary data in the form X'00FF...' (an even number of hex digits), as the SQLite
// driver hands it over as text; false for any other text.
bool DecodeBinaryLiteral(const std::string& text, std::string& bytes);

// The table that a CREATE TABLE statement names; empty for any other statement.
std::string CreatedTable(const char* sql);
