#include "platform/broker/SqlDialect.h"

#include <cctype>
#include <cstdio>
#include <regex>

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
    escape = target == SqlTarget::Odbc ? std::string("{ts '") + stamp + "'}" : std::string("'") + stamp + "'";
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

} // namespace

std::string AdaptStatement(const char* sql, SqlTarget target)
{
    if (!sql) return std::string();
    std::string text(sql);
    if (text.find('#') != std::string::npos) text = AdaptDates(text, target);
    return AdaptDeleteAlias(text);
}
