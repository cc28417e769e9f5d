#include "service/CheckUpdatesQuery.h"

#include "service/UpdateCandidateRegister.h"

#include <cstdio>

namespace
{
// Libraries choose their product ids and versions: anything but the unreserved characters of an
// address is written as %XX, so that no value can add a parameter or end the query.
std::string PercentEncoded(const std::string& value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}
} // namespace

std::string FormatQueryTime(const Time& time)
{
    int day = 0, month = 0, year = 0;
    time.GetDate(day, month, year);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%4d-%02d-%02dT%02d:%02dZ", year, month, day, time.GetHour(),
                  time.GetMinute());
    return buffer;
}

void BuildCheckUpdatesQuery(std::string& text)
{
    // The register is read as it is: building the query starts no server.
    std::string query = "/checkupdates.php?";
    int i = 0;
    for (const UpdateCandidate& candidate : GetUpdateCandidateRegister().Candidates()) {
        const std::string n = std::to_string(i);
        if (i != 0) query += "&";
        query += "pid" + n + "=" + PercentEncoded(candidate.ProductId()) + "&v" + n + "=" +
                 PercentEncoded(candidate.Version()) + "&t" + n + "=" + FormatQueryTime(candidate.GetTime());
        ++i;
    }
    text = query;
}

std::string& GetCheckUpdatesQuery(std::string& text)
{
    BuildCheckUpdatesQuery(text);
    return text;
}
