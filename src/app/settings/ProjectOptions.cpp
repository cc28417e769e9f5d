/*
 * Loads the project bar settings on the first GetProjectOptions call and stores each change at
 * once. A read repairs its key in the file as it goes, and the threshold passes the same limit on
 * loading and on setting. The remaining int keys are switches kept as given.
 */
#include "app/settings/ProjectOptions.h"

#include "app/settings/LoadedRecord.h"
#include "app/settings/ProfileSection.h"

#include <algorithm>

namespace
{
// A percentage, as the capacity matching page allows.
int SoundThreshold(int percent)
{
    // 150 becomes 100 and -5 becomes 0.
    return std::clamp(percent, 0, 100);
}
constexpr ProfileSection section("ProjectOptions");
} // namespace

// Needs access to the private fields, and assigns every one of them, so its defaults override the
// initialisers in the class.
void ReadProjectOptions(ProjectOptions& o)
{
    o.lastActivityIndicator_ = section.ReadInt("lastActivityIndicator", 1);
    o.allocationWarning_ = section.ReadInt("allocationWarning", 1);
    o.noteIndicator_ = section.ReadInt("noteIndicator", 1);
    o.absoluteConstraintIndicator_ = section.ReadInt("absoluteConstraintIndicator", 1);
    o.relativeConstraintWarning_ = section.ReadInt("relativeConstraintWarning", 1);
    o.showAssignments_ = section.ReadInt("showAssignments", 0);
    // Text that is no number gives the default 100 before the limit is applied.
    o.threshold_ = section.ReadInt("threshold", 100, SoundThreshold);
    o.assignmentsColor_ = section.ReadColor("assignmentsColor", RGB(255, 0, 0));
    o.defaultColor_ = section.ReadColor("defaultColor", RGB(0, 0, 0));
}

ProjectOptions& GetProjectOptions()
{
    // Do not call this from ReadProjectOptions: the static record would be entered again during
    // its own initialisation.
    return LoadedRecord(ReadProjectOptions);
}

void ProjectOptions::SetLastActivityIndicator(int v)
{
    section.StoreInt("lastActivityIndicator", lastActivityIndicator_, v);
}
void ProjectOptions::SetAllocationWarning(int v)
{
    section.StoreInt("allocationWarning", allocationWarning_, v);
}
void ProjectOptions::SetNoteIndicator(int v)
{
    section.StoreInt("noteIndicator", noteIndicator_, v);
}
void ProjectOptions::SetAbsoluteConstraintIndicator(int v)
{
    section.StoreInt("absoluteConstraintIndicator", absoluteConstraintIndicator_, v);
}
void ProjectOptions::SetRelativeConstraintWarning(int v)
{
    section.StoreInt("relativeConstraintWarning", relativeConstraintWarning_, v);
}
void ProjectOptions::SetShowAssignments(int v)
{
    section.StoreInt("showAssignments", showAssignments_, v);
}
void ProjectOptions::SetMatchingThreshold(int v)
{
    // The field is atomic, so a thread reading it meanwhile gets the old or the new number, never
    // a mixture.
    section.StoreInt("threshold", threshold_, SoundThreshold(v));
}
void ProjectOptions::SetAssignmentsColor(COLORREF v)
{
    section.StoreColor("assignmentsColor", assignmentsColor_, v);
}
void ProjectOptions::SetDefaultColor(COLORREF v)
{
    section.StoreColor("defaultColor", defaultColor_, v);
}
