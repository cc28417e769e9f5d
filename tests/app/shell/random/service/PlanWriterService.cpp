// A service library as another program's writer of the plan would ship it: on each request it
// writes a new project of the plan into the working database, with its own connection, and tells
// the application through the service context, which loads the project into the open plan.
#include "service/HTTPService.h"
#include "service/HTTPServiceContextProvider.h"
#include "service/HTTPServiceRegistry.h"
#include "service/OribastServiceContext.h"

#include <sqlite3.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
// The embedded working database of the user's data folder.
std::string DatabasePath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder = data && *data ? data : std::string(home ? home : "") + "/.local/share";
    return folder + "/oribast/Oribast.db";
}

class PlanWriter final : public HTTPService
{
public:
    int Accept(HTTPServiceContextProvider* provider, HTTPRequestHeader*) override
    {
        OribastServiceContext* context = provider ? provider->GetContext() : nullptr;
        Answer() = "refused";
        if (!context) return 1;
        const int id = context->NextId();
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 10000);
            const std::string title = "Service " + std::to_string(id);
            const std::string sql = "INSERT INTO PlanProject (id, title, site, color, mandays, planneddays, "
                                    "shortTitle, startAt) VALUES (" +
                                    std::to_string(id) + ", '" + title + "', 'North', " +
                                    std::to_string(context->GetDefaultColor()) + ", 3, 0, 'S" +
                                    std::to_string(id % 100) + "', 0)";
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
                context->NotifyPlanProjectAdded(id);
                Answer() = std::to_string(id);
            }
        }
        sqlite3_close(db);
        return 1;
    }
    void Finish() override {}
    int ContentLength() override { return static_cast<int>(Answer().size()); }
    const char* ContentType() override { return "text/plain"; }
    void WriteBody(std::iostream* stream) override { *stream << Answer(); }

private:
    // Several requests run at once, each on its own worker.
    static std::string& Answer()
    {
        thread_local std::string answer;
        return answer;
    }
};

PlanWriter writer;
} // namespace

extern "C" void oribast_ordinal_1(HTTPServiceContextProvider*, HTTPServiceRegistry* registry)
{
    registry->Register(0, "AddPlanProject", &writer);
}
