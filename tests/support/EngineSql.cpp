/*
 * Builds the SQL text the tests need on either engine, PostgreSQL or SQLite, choosing by
 * TestsOnPostgreSql() at every call; it runs nothing itself. Names go into the text unescaped, so
 * they must be plain identifiers without quotes. Two pairs belong together: the value read with
 * AddedRowMark goes to DeleteAddedRows, and AllowWrites lifts what RefuseWrites set up for the
 * same trigger and table.
 */
#include "EngineSql.h"

#include "OdbcDataSource.h"

namespace EngineSql
{

namespace
{
// A name as the query's text, compared with the catalogue's folded names.
std::string Folded(const std::string& name)
{
    // PostgreSQL stores unquoted names in lower case, so a mixed-case name would match nothing
    // unless folded first.
    return "lower('" + name + "')";
}

constexpr const char* InSchema = "schemaname = current_schema()";

// The trigger function that refuses every row it is called for.
constexpr const char* RefuseFunction = "oribast_test_refuse_write";
} // namespace

std::string TableNames()
{
    if (TestsOnPostgreSql())
        return "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() AND "
               "table_type = 'BASE TABLE' ORDER BY table_name";
    return "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name";
}

std::string ColumnNames(const std::string& table)
{
    if (TestsOnPostgreSql())
        return "SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() AND "
               "table_name = " +
               Folded(table) + " ORDER BY ordinal_position";
    return "SELECT name FROM pragma_table_info('" + table + "')";
}

std::string IndexCount(const std::string& index)
{
    if (TestsOnPostgreSql())
        return std::string("SELECT COUNT(*) FROM pg_indexes WHERE ") + InSchema +
               " AND indexname = " + Folded(index);
    return "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = '" + index + "'";
}

// A table appears once for each matching index, so repeats are expected. In the pattern "_" stands
// for any one character, as LIKE has it.
std::string TablesOfIndexes(const std::string& namePattern)
{
    if (TestsOnPostgreSql())
        return std::string("SELECT tablename FROM pg_indexes WHERE ") + InSchema + " AND indexname LIKE " +
               Folded(namePattern) + " ORDER BY 1";
    return "SELECT lower(tbl_name) FROM sqlite_master WHERE type = 'index' AND name LIKE '" + namePattern +
           "' ORDER BY 1";
}

std::string IndexesOf(const std::string& table)
{
    if (TestsOnPostgreSql())
        return std::string("SELECT indexname FROM pg_indexes WHERE ") + InSchema +
               " AND tablename = " + Folded(table);
    return "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + table + "'";
}

// NULL becomes the word NULL, since one null operand would turn a whole joined row text into null.
// In SQLite the bytes 41 00 42 read as x410042. PostgreSQL gets the column quoted, so its case
// must match the stored name.
std::string ValueText(const std::string& column)
{
    if (TestsOnPostgreSql()) return "coalesce(CAST(\"" + column + "\" AS TEXT), 'NULL')";
    // Binary data and texts holding a zero byte as their bytes: as text they would end at the zero.
    return "coalesce(CASE WHEN typeof(" + column + ") = 'blob' OR instr(" + column +
           ", char(0)) > 0 THEN 'x' || hex(" + column + ") ELSE CAST(" + column + " AS TEXT) END, 'NULL')";
}

std::string RowOrder(const std::string& rowText)
{
    // PostgreSQL has no rowid, so rows sort by their own text; the "C" collation compares bytes
    // and keeps the order independent of the server's locale.
    if (TestsOnPostgreSql()) return "ORDER BY (" + rowText + ") COLLATE \"C\"";
    return "ORDER BY rowid";
}

std::string AddedRowMark(const std::string& table)
{
    // Yields the current transaction's id. It must be committed before the rows are added: rows of
    // the same transaction carry an equal xmin, and the deletion takes only greater ones.
    if (TestsOnPostgreSql()) return "SELECT CAST(pg_current_xact_id() AS TEXT)";
    return "SELECT coalesce(max(rowid), 0) FROM " + table;
}

std::string DeleteAddedRows(const std::string& table, const std::string& mark)
{
    if (TestsOnPostgreSql())
        return "DELETE FROM " + table + " WHERE CAST(CAST(xmin AS TEXT) AS BIGINT) > " + mark;
    // With a mark of 7, rows from 8 on go; an empty table gave 0, so all go.
    return "DELETE FROM " + table + " WHERE rowid > " + mark;
}

std::vector<std::string> RefuseWrites(const std::string& trigger, const std::string& table, Refused what)
{
    const std::string event = what == Refused::Inserts ? "INSERT" : "DELETE";
    // Run the statements in order, as the trigger needs the function. OR REPLACE lets several
    // triggers share it.
    if (TestsOnPostgreSql())
        return {std::string("CREATE OR REPLACE FUNCTION ") + RefuseFunction +
                    "() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE EXCEPTION ''read-only''; END'",
                "CREATE TRIGGER " + trigger + " BEFORE " + event + " ON " + table +
                    " FOR EACH ROW EXECUTE FUNCTION " + RefuseFunction + "()"};
    return {"CREATE TRIGGER " + trigger + " BEFORE " + event + " ON " + table +
            " BEGIN SELECT RAISE(ABORT, 'read-only'); END"};
}

std::string AllowWrites(const std::string& trigger, const std::string& table)
{
    // PostgreSQL trigger names belong to a table, hence ON. The shared function stays for other
    // triggers.
    if (TestsOnPostgreSql()) return "DROP TRIGGER " + trigger + " ON " + table;
    return "DROP TRIGGER " + trigger;
}

} // namespace EngineSql
