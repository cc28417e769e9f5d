/*
 * Checks how statements written in Access's manner are rewritten before an engine gets them, by
 * comparing whole texts before and after. AdaptStatement turns dates and delete aliases into forms
 * that ODBC drivers take, and for a PostgreSQL target also changes column types, reserved names
 * and LIKE. TargetOfEngine picks that target from the name an engine reports, and AdaptState
 * brings PostgreSQL's error states to ODBC's. No connection is needed, as everything here works on
 * text alone.
 */
#include "platform/broker/SqlDialect.h"

#include <gtest/gtest.h>

namespace
{

struct Case {
    const char* in;
    const char* out;
};

TEST(SqlDialectTest, AccessFormsBecomeOdbcForms)
{
    // Dates are read month first, so 3/1/2006 is the first of March, and missing seconds become
    // 00. Quoted texts stay as they are, and a doubled quote does not end one. A month of 13 or a
    // year of two digits is left alone. An alias gets its AS only in a DELETE, only once, and
    // WHERE is not taken for an alias.
    const Case cases[] = {
        {"SELECT * FROM T WHERE fra > #3/1/2006#", "SELECT * FROM T WHERE fra > {ts '2006-03-01 00:00:00'}"},
        {"x < #12/31/2006# AND y > #1/1/2007#",
         "x < {ts '2006-12-31 00:00:00'} AND y > {ts '2007-01-01 00:00:00'}"},
        {"x = #1/2/2006 8:05:09#", "x = {ts '2006-01-02 08:05:09'}"},
        {"x = #1/2/2006 18:05#", "x = {ts '2006-01-02 18:05:00'}"},
        {"name = '#1/1/2006#'", "name = '#1/1/2006#'"},
        {"name = 'it''s #1/1/2006#' OR d = #2/2/2006#",
         "name = 'it''s #1/1/2006#' OR d = {ts '2006-02-02 00:00:00'}"},
        {"x = #13/1/2006#", "x = #13/1/2006#"},
        {"x = #1/1/06#", "x = #1/1/06#"},
        {"DELETE FROM PlanItem a WHERE a.id = 3", "DELETE FROM PlanItem AS a WHERE a.id = 3"},
        {"  delete from T b where b.x=1", "  delete from T AS b where b.x=1"},
        {"DELETE FROM T AS a WHERE a.id = 3", "DELETE FROM T AS a WHERE a.id = 3"},
        {"DELETE FROM T WHERE id = 3", "DELETE FROM T WHERE id = 3"},
        {"SELECT a FROM T a WHERE a.x = 1", "SELECT a FROM T a WHERE a.x = 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdaptStatement(c.in), c.out) << c.in;
}

TEST(SqlDialectTest, PostgreSqlGetsItsColumnTypesAndQuotedReservedNames)
{
    // Lengths such as (50) are dropped, and DOUBLE PRECISION must not gain a second PRECISION.
    // Names are matched as whole words, so UserIndex stays, and an offset already in quotes gets
    // no more of them. A type's name used as a column, as in m.datetime, is kept. User is quoted
    // in small letters because quoting stops PostgreSQL from folding case. ILIKE ignores case,
    // which PostgreSQL's LIKE does not.
    const Case cases[] = {
        {"CREATE TABLE T (id INTEGER,fra\tDATETIME, name TEXT, note TEXT(50), n LONG, b BYTE)",
         "CREATE TABLE T (id INTEGER,fra\ttimestamp, name text COLLATE \"C\", note text COLLATE \"C\", "
         "n integer, b smallint)"},
        {"CREATE TABLE M (id COUNTER, ok YESNO, memo MEMO, price CURRENCY, offset INTEGER)",
         "CREATE TABLE M (id integer, ok smallint, memo text COLLATE \"C\", price numeric(19,4), \"offset\" "
         "INTEGER)"},
        {"CREATE TABLE Q (\"offset\" TEXT ( 10 ), x DOUBLE PRECISION, y DOUBLE)",
         "CREATE TABLE Q (\"offset\" text COLLATE \"C\", x double precision, y double precision)"},
        {"ALTER TABLE Plan ADD COLUMN changed_from DATETIME",
         "ALTER TABLE Plan ADD COLUMN changed_from timestamp"},
        {"ALTER TABLE P ADD shortTitle TEXT", "ALTER TABLE P ADD shortTitle text COLLATE \"C\""},
        {"CREATE TABLE User (id INTEGER)", "CREATE TABLE \"user\" (id INTEGER)"},
        {"CREATE INDEX UserIndex ON User (id)", "CREATE INDEX UserIndex ON \"user\" (id)"},
        {"select m.offset, m.datetime from M m where m.text = 'offset user'",
         "select m.\"offset\", m.datetime from M m where m.text = 'offset user'"},
        {"DELETE FROM T a WHERE a.til < #3/1/2006#",
         "DELETE FROM T AS a WHERE a.til < {ts '2006-03-01 00:00:00'}"},
        {"INSERT INTO User VALUES (5)", "INSERT INTO \"user\" VALUES (5)"},
        {"SELECT id FROM P WHERE title LIKE '%a LIKE b%' ESCAPE '!'",
         "SELECT id FROM P WHERE title ILIKE '%a LIKE b%' ESCAPE '!'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdaptStatement(c.in, SqlTarget::PostgreSql), c.out) << c.in;
    EXPECT_EQ(AdaptStatement("SELECT offset FROM User", SqlTarget::Odbc), "SELECT offset FROM User")
        << "other engines take the names as they are";
}

TEST(SqlDialectTest, EnginesAreKnownByTheirReportedNamesAndPostgreSqlStatesReadAsOdbcs)
{
    EXPECT_EQ(TargetOfEngine("PostgreSQL"), SqlTarget::PostgreSql);
    EXPECT_EQ(TargetOfEngine("SQLite"), SqlTarget::Odbc);
    EXPECT_EQ(AdaptState("42P01", SqlTarget::PostgreSql), "42S02");
    EXPECT_EQ(AdaptState("42703", SqlTarget::PostgreSql), "42S22");
    // A state with no ODBC counterpart in the mapping passes through unchanged, and for other
    // engines even 42P01 does.
    EXPECT_EQ(AdaptState("23505", SqlTarget::PostgreSql), "23505");
    EXPECT_EQ(AdaptState("42P01", SqlTarget::Odbc), "42P01");
}

} // namespace
