#include "app/settings/ProjectOptions.h"

#include "app/settings/RegistryValue.h"

namespace
{
constexpr const char* Section = "ProjectOptions";

int ReadInt(const char* key, int defaultValue)
{
    return ReadSetting<int>(Section, key, defaultValue);
}
COLORREF ReadColor(const char* key, COLORREF defaultValue)
{
    return ReadSetting<unsigned long>(Section, key, defaultValue);
}
void WriteInt(const char* key, int value)
{
    WriteSetting<int>(Section, key, value);
}
void WriteColor(const char* key, COLORREF value)
{
    WriteSetting<unsigned long>(Section, key, value);
}
} // namespace

void ReadProjectOptions(ProjectOptions& o)
{
    o.lastActivityIndicator_ = ReadInt("lastActivityIndicator", 1);
    o.allocationWarning_ = ReadInt("allocationWarning", 1);
    o.noteIndicator_ = ReadInt("noteIndicator", 1);
    o.absoluteConstraintIndicator_ = ReadInt("absoluteConstraintIndicator", 1);
    o.relativeConstraintWarning_ = ReadInt("relativeConstraintWarning", 1);
    o.showAssignments_ = ReadInt("showAssignments", 0);
    o.threshold_ = ReadInt("threshold", 100);
    o.assignmentsColor_ = ReadColor("assignmentsColor", RGB(255, 0, 0));
    o.defaultColor_ = ReadColor("defaultColor", RGB(0, 0, 0));
}

ProjectOptions& GetProjectOptions()
{
    static ProjectOptions& options = []() -> ProjectOptions& {
        static ProjectOptions record;
        ReadProjectOptions(record);
        return record;
    }();
    return options;
}

void ProjectOptions::SetLastActivityIndicator(int v)
{
    WriteInt("lastActivityIndicator", v);
    lastActivityIndicator_ = v;
}
void ProjectOptions::SetAllocationWarning(int v)
{
    WriteInt("allocationWarning", v);
    allocationWarning_ = v;
}
void ProjectOptions::SetNoteIndicator(int v)
{
    WriteInt("noteIndicator", v);
    noteIndicator_ = v;
}
void ProjectOptions::SetAbsoluteConstraintIndicator(int v)
{
    WriteInt("absoluteConstraintIndicator", v);
    absoluteConstraintIndicator_ = v;
}
void ProjectOptions::SetRelativeConstraintWarning(int v)
{
    WriteInt("relativeConstraintWarning", v);
    relativeConstraintWarning_ = v;
}
void ProjectOptions::SetShowAssignments(int v)
{
    WriteInt("showAssignments", v);
    showAssignments_ = v;
}
void ProjectOptions::SetMatchingThreshold(int v)
{
    WriteInt("threshold", v);
    threshold_ = v;
}
void ProjectOptions::SetAssignmentsColor(COLORREF v)
{
    WriteColor("assignmentsColor", v);
    assignmentsColor_ = v;
}
void ProjectOptions::SetDefaultColor(COLORREF v)
{
    WriteColor("defaultColor", v);
    defaultColor_ = v;
}
