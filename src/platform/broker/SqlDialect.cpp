#include "platform/broker/SqlDialect.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <regex>
#include <strings.h>
#include <utility>

namespace
{

// Reads up to maxDigits digits at text[pos]; returns the count read (0 when none).
int ReadNumber(const std::string& text, size_t& pos, int maxDigits, int& value)
{
    int count = 0;
    value = 0;
    while (pos < text.size() && count < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count;
}

bool Expect(const std::string& text, size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Parses a date literal whose opening # is at start; on success sets end past the closing #.
bool ParseDateLiteral(const std::string& text, size_t start, size_t& end, SqlTarget target,
                      std::string& escape)
{
    size_t pos = start + 1;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 2, month) || !Expect(text, pos, '/')) return false;
    if (!ReadNumber(text, pos, 2, day) || !Expect(text, pos, '/')) return false;
    if (ReadNumber(text, pos, 4, year) != 4) return false;
    if (Expect(text, pos, ' ')) {
        if (!ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':')) return false;
        if (ReadNumber(text, pos, 2, minute) != 2) return false;
        if (Expect(text, pos, ':') && ReadNumber(text, pos, 2, second) != 2) return false;
    }
    if (!Expect(text, pos, '#')) return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return false;
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    // The driver turns the escape into the quoted text itself, which is how timestamps are stored.
    escape =
        target != SqlTarget::Sqlite ? std::string("{ts '") + stamp + "'}" : std::string("'") + stamp + "'";
    end = pos;
    return true;
}

std::string AdaptDates(const std::string& sql, SqlTarget target)
{
    std::string out;
    out.reserve(sql.size() + 16);
    char quote = 0;
    for (size_t i = 0; i < sql.size();) {
        char c = sql[i];
        if (quote) {
            out += c;
            ++i;
            if (c == quote) quote = 0; // a doubled quote reopens at once on the next character
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            out += c;
            ++i;
            continue;
        }
        size_t end = 0;
        std::string escape;
        if (c == '#' && ParseDateLiteral(sql, i, end, target, escape)) {
            out += escape;
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

std::string AdaptDeleteAlias(const std::string& sql)
{
    static const std::regex deleteWithAlias(
        R"(^(\s*DELETE\s+FROM\s+[A-Za-z_][A-Za-z0-9_]*\s+)(?!AS\s)(?!WHERE\b)([A-Za-z_][A-Za-z0-9_]*\s+WHERE\b))",
        std::regex::icase | std::regex::ECMAScript);
    size_t first = sql.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || sql.size() - first < 6) return sql;
    for (size_t k = 0; k < 6; ++k)
        if (std::toupper(static_cast<unsigned char>(sql[first + k])) != "DELETE"[k]) return sql;
    std::smatch match;
    if (!std::regex_search(sql, match, deleteWithAlias, std::regex_constants::match_continuous)) return sql;
    return match[1].str() + "AS " + match[2].str() + match.suffix().str();
}

void SkipSpaces(const std::string& text, size_t& pos)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
}

bool IsWordStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool Same(const std::string& word, const char* other)
{
    return strcasecmp(word.c_str(), other) == 0;
}

// The names of the system's tables and columns that PostgreSQL reserves; quoted, they are names
// again, in the lower case that PostgreSQL folds the unquoted names to.
bool IsReservedName(const std::string& word)
{
    static const char* const reserved[] = {"offset", "user"};
    for (const char* name : reserved)
        if (Same(word, name)) return true;
    return false;
}

// Text columns compare and sort byte by byte, as on SQLite, whatever the server's own collation.
constexpr const char* ByteOrder = " COLLATE \"C\"";

// PostgreSQL's form of an Access column type; empty where the type is PostgreSQL's already. Text
// keeps any length, as on SQLite: a length in parentheses after it, where one follows at pos, goes.
std::string PostgreSqlType(const std::string& type, const std::string& sql, size_t& pos)
{
    struct Mapping {
        const char* access;
        const char* postgres;
    };
    // As on SQLite, a yes/no or counter column holds plain integers.
    static const Mapping mappings[] = {
        {"DATETIME", "timestamp"},      {"COUNTER", "integer"},        {"AUTOINCREMENT", "integer"},
        {"YESNO", "smallint"},          {"BIT", "smallint"},           {"LONG", "integer"},
        {"BYTE", "smallint"},           {"SHORT", "smallint"},         {"SINGLE", "real"},
        {"DOUBLE", "double precision"}, {"CURRENCY", "numeric(19,4)"},
    };
    size_t look = pos;
    SkipSpaces(sql, look);
    if (Same(type, "DOUBLE") && Same(sql.substr(look, 9), "PRECISION")) pos = look + 9;
    for (const Mapping& m : mappings)
        if (Same(type, m.access)) return m.postgres;
    static const char* const texts[] = {"TEXT", "MEMO", "LONGTEXT", "VARCHAR", "CHAR"};
    bool text = false;
    for (const char* name : texts)
        text = text || Same(type, name);
    if (!text) return std::string();
    int length = 0;
    if (Expect(sql, look, '(') && (SkipSpaces(sql, look), ReadNumber(sql, look, 9, length) > 0) &&
        (SkipSpaces(sql, look), Expect(sql, look, ')')))
        pos = look;
    return std::string("text") + ByteOrder;
}

// Quotes the reserved names, makes LIKE ignore case as on SQLite and, in CREATE TABLE and
// ALTER TABLE ... ADD, turns the column types into PostgreSQL's. A column's type is the word after its name:
// the first word after the opening parenthesis or a comma of the column list, or after ADD [COLUMN].
std::string AdaptForPostgreSql(const std::string& sql)
{
    enum class Ddl { None, Create, Alter };
    enum class Expecting { Nothing, Name, Type };
    Ddl ddl = Ddl::None;
    Expecting expecting = Expecting::Nothing;
    int depth = 0;
    int words = 0;
    std::string first;
    std::string out;
    out.reserve(sql.size() + 32);
    for (size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const size_t close = sql.find(c, i + 1);
            const size_t end = close == std::string::npos ? sql.size() : close + 1;
            out.append(sql, i, end - i);
            i = end;
            if (c == '"' && expecting == Expecting::Name) expecting = Expecting::Type;
            continue;
        }
        if (!IsWordStart(c)) {
            if (c == '(' && ++depth == 1 && ddl == Ddl::Create) expecting = Expecting::Name;
            if (c == ')') --depth;
            if (c == ',' && depth == 1 && ddl == Ddl::Create) expecting = Expecting::Name;
            out += c;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < sql.size() && IsWordChar(sql[end]))
            ++end;
        const std::string word = sql.substr(i, end - i);
        i = end;
        if (++words == 1) first = word;
        if (words == 2 && Same(word, "TABLE"))
            ddl = Same(first, "CREATE") ? Ddl::Create : Same(first, "ALTER") ? Ddl::Alter : Ddl::None;
        if (expecting == Expecting::Type) {
            const std::string type = PostgreSqlType(word, sql, i);
            out += type.empty() ? word : type;
            expecting = Expecting::Nothing;
            continue;
        }
        if (ddl == Ddl::Alter && depth == 0 &&
            (Same(word, "ADD") || (expecting == Expecting::Name && Same(word, "COLUMN")))) {
            expecting = Expecting::Name;
            out += word;
            continue;
        }
        if (expecting == Expecting::Name) expecting = Expecting::Type;
        if (Same(word, "LIKE")) {
            // SQLite's LIKE ignores the case of ASCII letters; over "C" text, so does ILIKE.
            out += "ILIKE";
        } else if (IsReservedName(word)) {
            out += '"';
            for (char w : word)
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(w)));
            out += '"';
        } else {
            out += word;
        }
    }
    return out;
}

} // namespace

SqlTarget TargetOfEngine(const std::string& dbmsName)
{
    return Same(dbmsName, "PostgreSQL") ? SqlTarget::PostgreSql : SqlTarget::Odbc;
}

std::string AdaptStatement(const char* sql, SqlTarget target)
{
    if (!sql) return std::string();
    std::string text(sql);
    if (text.find('#') != std::string::npos) text = AdaptDates(text, target);
    text = AdaptDeleteAlias(text);
    return target == SqlTarget::PostgreSql ? AdaptForPostgreSql(text) : text;
}

std::string AdaptState(const std::string& state, SqlTarget target)
{
    if (target != SqlTarget::PostgreSql) return state;
    struct Mapping {
        const char* engine;
        const char* odbc;
    };
    // Undefined table and column, duplicate table and column.
    static const Mapping mappings[] = {
        {"42P01", "42S02"}, {"42703", "42S22"}, {"42P07", "42S01"}, {"42701", "42S21"}};
    for (const Mapping& m : mappings)
        if (state == m.engine) return m.odbc;
    return state;
}

bool DecodeBinaryLiteral(const std::string& text, std::string& bytes)
{
    if (text.size() < 3 || text.size() % 2 == 0 || (text[0] != 'X' && text[0] != 'x') || text[1] != '\'' ||
        text.back() != '\'')
        return false;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string decoded;
    for (std::size_t at = 2; at + 1 < text.size(); at += 2) {
        const int high = digit(text[at]);
        const int low = digit(text[at + 1]);
        if (high < 0 || low < 0) return false;
        decoded += static_cast<char>(high * 16 + low);
    }
    bytes = std::move(decoded);
    return true;
}

std::string CreatedTable(const char* sql)
{
    static const std::string keyword = "CREATE TABLE ";
    const std::string text(sql);
    if (text.compare(0, keyword.size(), keyword) != 0) return std::string();
    std::size_t begin = text.find_first_not_of(' ', keyword.size());
    if (begin == std::string::npos) return std::string();
    return text.substr(begin, text.find_first_of(" (", begin) - begin);
}
