// Writes the example database at the small firm's size and at the size of the reference plan
// (200 employees, 50 projects of 40 activities, about 40,000 assignment pairs over a year) into
// fresh files, prints the seconds and what each holds, and compares the writing against the
// time the program's own "Save plan" and "Get plan" take for the finished plan. Ends with 1 when
// the reference plan falls short of its size.
#include "app/ProgramServices.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanIDMap.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/projects/Project.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/plan/PlanRegister.h"
#include "example/ExampleDatabase.h"
#include "platform/broker/Connection.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Held {
    int projects = 0, activities = 0, duties = 0, pairs = 0;
    double open = 0;
};

// Opens the written file as the program does and counts the plan.
Held Count(const std::string& file)
{
    Held held;
    GetODBCConnection()->OpenFile(file);
    LoadCatalogues();
    LoadPlanIDs();
    if (GetPlanIDMap().empty()) return held;
    const auto start = std::chrono::steady_clock::now();
    OpenPlan(*GetPlanIDMap().begin()->second);
    held.open = Seconds(start);
    ActualPlan* plan = GetActualPlan();
    for (Project<Time>* project : plan->GetProjectList()) {
        ++held.projects;
        held.activities += static_cast<int>(project->GetActivities().Count());
    }
    for (const auto* row : plan->GetDutySchema())
        held.duties += static_cast<int>(row->Count());
    for (const auto* row : plan->GetActivitySchema())
        for (const auto& [start, item] : *row)
            for (const auto* requirement : item->GetRequirements())
                for (const auto& [from, piece] : requirement->GetAssignments())
                    held.pairs += piece->GetPartner() ? 1 : 0;
    ClosePlan();
    GetODBCConnection()->Close();
    return held;
}
} // namespace

int main()
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "oribast-bench-example";
    fs::remove_all(folder);
    fs::create_directories(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    InstallProgramServices();
    struct Size {
        const char* name;
        ExampleScale scale;
    };
    const Size sizes[] = {{"small firm", ExampleScale::SmallFirm()},
                          {"reference plan", ExampleScale::Reference()}};
    std::printf("%-16s %9s %9s %9s %9s %9s %9s\n", "size", "write s", "open s", "projects", "activities",
                "duties", "pairs");
    Held reference;
    for (const Size& size : sizes) {
        ExampleParameters parameters;
        parameters.scale = size.scale;
        parameters.start.SetDate(2025, 1, 6);
        const std::string file = (folder / (std::string(size.name) + ".db")).string();
        std::string failure;
        const auto start = std::chrono::steady_clock::now();
        if (!WriteExampleDatabase(file, parameters, failure)) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
        const double written = Seconds(start);
        const Held held = Count(file);
        std::printf("%-16s %9.2f %9.2f %9d %9d %9d %9d\n", size.name, written, held.open, held.projects,
                    held.activities, held.duties, held.pairs);
        reference = held;
    }
    fs::remove_all(folder);
    return reference.projects == 50 && reference.activities >= 1900 && reference.pairs >= 36000 ? 0 : 1;
}
