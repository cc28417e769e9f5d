#include "service/CheckUpdatesQuery.h"

#include "service/OribastContextProvider.h"
#include "service/ServerUse.h"
#include "service/UpdateCandidateRegister.h"

#include <cstdio>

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
    // Only a use that was taken is given back.
    const int held = AcquireServer(GetOribastContextProvider());
    std::string query = "/checkupdates.php?";
    int i = 0;
    for (const UpdateCandidate& candidate : GetUpdateCandidateRegister().Candidates()) {
        const std::string n = std::to_string(i);
        if (i != 0) query += "&";
        query += "pid" + n + "=" + candidate.ProductId() + "&v" + n + "=" + candidate.Version() + "&t" + n +
                 "=" + FormatQueryTime(candidate.GetTime());
        ++i;
    }
    text = query;
    if (held) ReleaseServer();
}

std::string& GetCheckUpdatesQuery(std::string& text)
{
    BuildCheckUpdatesQuery(text);
    return text;
}
