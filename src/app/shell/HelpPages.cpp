/*
 * Finds the help page for a topic number. The search climbs from the program's own folder to the
 * first help folder with a contents page, then looks the topic up in a fixed table. Nothing is
 * cached but the table, so each call searches the disk again.
 */
#include "app/shell/HelpPages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
const char* const contentsFile = "index.html";
} // namespace

const std::vector<HelpPage>& HelpPages()
{
    // Built at the first call and kept until exit, so the returned reference stays valid. The
    // lookup is linear and doesn't rely on the numbers being sorted.
    static const std::vector<HelpPage> pages{
        {0, contentsFile},
        {1, "what-is-oribast.html"},
        {2, "work-teams.html"},
        {4, "decision-point.html"},
        {21, "print-job-descriptions.html"},
        {65, "work-team-competences.html"},
        {68, "employees.html"},
        {75, "generate-duties.html"},
        {84, "employee-competences.html"},
        {93, "competences.html"},
        {94, "competence-editor.html"},
        {98, "duty-type-editor.html"},
        {149, "open-plan.html"},
        {150, "delete-assignment.html"},
        {151, "edit-plan.html"},
        {152, "project-templates.html"},
        {153, "edit-project-template.html"},
        {154, "vacancies.html"},
        {155, "project-search.html"},
        {156, "absolute-constraint.html"},
        {158, "relative-constraint.html"},
        {159, "work-hour-profiles.html"},
        {160, "work-hour-profile-editor.html"},
        {163, "employee-schedule.html"},
        {164, "work-team-employees.html"},
        {168, "duty-types.html"},
        {169, "options-misc.html"},
        {171, "options-colors.html"},
        {172, "options-weekend.html"},
        {173, "options-special-days.html"},
        {174, "options-project.html"},
        {176, "options-webserver.html"},
        {178, "print-options.html"},
        {179, "options-work-team-matching.html"},
        {180, "project-list.html"},
        {181, "edit-project.html"},
        {182, "overtime.html"},
        {183, "activity-notes.html"},
        {184, "work-sheet.html"},
        {185, "progress.html"},
        {186, "competence-requirements.html"},
        {232, "licence.html"},
        {234, "duty-templates.html"},
        {235, "edit-duty-template.html"},
        {261, "getting-started.html"},
    };
    return pages;
}

std::string HelpFolder()
{
    namespace fs = std::filesystem;
    std::error_code error;
    // The link names the running program on Linux, so the result doesn't depend on the working
    // directory.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // For a program in /opt/oribast/bin this tries /opt/oribast/bin, /opt/oribast, /opt and then
    // the root.
    for (fs::path folder = program.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const fs::path help = folder / "share" / "doc" / "oribast" / "help";
        // The folder counts only when it holds the contents page, because HelpPagePath falls back
        // on that page.
        if (fs::is_regular_file(help / contentsFile, error)) return help.string();
        // The parent of the root is the root itself, so without this stop the loop would never
        // end.
        if (folder == folder.root_path()) break;
    }
    return {};
}

std::string HelpPagePath(int topic)
{
    namespace fs = std::filesystem;
    const std::string folder = HelpFolder();
    if (folder.empty()) return {};
    const auto& pages = HelpPages();
    const auto page =
        std::find_if(pages.begin(), pages.end(), [&](const HelpPage& p) { return p.topic == topic; });
    std::error_code error;
    // A listed page whose file is not installed is handled like an unknown topic: topic 3, which
    // has no entry, gives index.html.
    if (page != pages.end() && fs::is_regular_file(fs::path(folder) / page->file, error))
        return (fs::path(folder) / page->file).string();
    return (fs::path(folder) / contentsFile).string();
}
