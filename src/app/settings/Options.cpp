#include "app/settings/Options.h"

#include "app/settings/RegistryValue.h"

#include <algorithm>

namespace
{

constexpr const char* OptionsSection = "Options";
constexpr const char* ServerSection = "Server";
constexpr int AddressSize = 128;

// Values that would hang or break the program are brought to the nearest sound value; the
// normalised value is what the profile then holds.
int SoundTimeSlice(int minutes)
{
    return std::clamp(minutes, 1, 24 * 60);
}
int SoundSize(int pixels)
{
    return std::max(pixels, 1);
}
int SoundUndoLevel(int level)
{
    return std::max(level, 0);
}
int SoundWeekProfile(int mask)
{
    mask &= 0x7F;
    return mask == 0x7F ? 0x7E : mask; // at least Monday is worked
}

int ReadInt(const char* key, int defaultValue, int (*sound)(int) = nullptr)
{
    RegistryValue<int> setting(OptionsSection, key, defaultValue);
    if (sound) setting.Value() = sound(setting.Value());
    return setting.Value();
}

COLORREF ReadColor(const char* key, COLORREF defaultValue)
{
    return ReadSetting<unsigned long>(OptionsSection, key, defaultValue);
}

struct PositionKeys {
    const char* x;
    const char* y;
    const char* cx;
    const char* cy;
};
constexpr PositionKeys ProjectListKeys{"ProjectListPosX", "ProjectListPosY", "ProjectListPosCX",
                                       "ProjectListPosCY"};
constexpr PositionKeys ProjectDialogKeys{"ProjectDialogPosX", "ProjectDialogPosY", "ProjectDialogPosCX",
                                         "ProjectDialogPosCY"};

RECT ReadPosition(const PositionKeys& keys)
{
    RECT r;
    r.left = ReadSetting<long>(OptionsSection, keys.x, 0);
    r.top = ReadSetting<long>(OptionsSection, keys.y, 0);
    long width = ReadSetting<long>(OptionsSection, keys.cx, 0);
    long height = ReadSetting<long>(OptionsSection, keys.cy, 0);
    r.right = r.left + width;
    r.bottom = r.top + height;
    return r;
}

void WritePosition(const PositionKeys& keys, const RECT& r)
{
    WriteSetting<long>(OptionsSection, keys.x, r.left);
    WriteSetting<long>(OptionsSection, keys.y, r.top);
    WriteSetting<long>(OptionsSection, keys.cx, r.right - r.left);
    WriteSetting<long>(OptionsSection, keys.cy, r.bottom - r.top);
}

void WriteInt(const char* key, int value)
{
    WriteSetting<int>(OptionsSection, key, value);
}

void WriteColor(const char* key, COLORREF value)
{
    WriteSetting<unsigned long>(OptionsSection, key, value);
}

} // namespace

Options::Options() : serverAddress_("127.0.0.1") {}

void LoadOptions(Options& o)
{
    o.showWelcomeDialog_ = ReadInt("ShowWelcomeDialog", 1);
    o.runningDemo_ = ReadInt("RunningDemo", 0);
    o.timeSlice_ = ReadInt("TimeSlice", 15, SoundTimeSlice);
    o.undoLevel_ = ReadInt("UndoLevel", 20, SoundUndoLevel);
    o.autoSave_ = ReadInt("AutoSave", 1);
    o.autoSaveLevel_ = ReadInt("AutoSaveLevel", 20);
    o.askAutoSave_ = ReadInt("AskAutoSave", 1);
    o.showGenerateDialog_ = ReadInt("ShowGenerateDialog", 1);
    o.showEmployeeScheduleWarning_ = ReadInt("ShowEmployeeScheduleWarning", 1);
    o.colHeaderWidth_ = ReadInt("colHeaderWidth", 125, SoundSize);
    o.colHeaderHeight_ = ReadInt("colHeaderHeight", 40, SoundSize);
    o.taskRowHeaderHeight_ = ReadInt("taskRowHeaderHeight", 37, SoundSize);
    o.vagtRowHeaderHeight_ = ReadInt("vagtRowHeaderHeight", 33, SoundSize);
    o.rowHeaderWidth_ = ReadInt("rowHeaderWidth", 125, SoundSize);
    o.dutyRowHeaderWidth_ = ReadInt("dutyRowHeaderWidth", 125, SoundSize);
    o.resolution_ = ReadInt("resolution", 1);
    o.planColor_ = ReadColor("planColor", 0xFFFFFF);
    o.skabelonColor_ = ReadColor("skabelonColor", 0xC8DCB4);
    o.itemColor_ = ReadColor("itemColor", 0x5BADFF);
    o.assignmentColor_ = ReadColor("assignmentColor", 0xC09E7D);
    o.vacanceColor_ = ReadColor("vacanceColor", RGB(255, 0, 0));
    o.resourceDemandColor_ = ReadColor("resourceDemandColor", 0xC09E7D);
    o.printTask_ = ReadInt("PrintTask", 1);
    o.printDuty_ = ReadInt("PrintDuty", 1);
    o.showTaskType_ = ReadInt("ShowTaskType", 1);
    o.hasWeekEnd_ = ReadInt("HasWeekEnd", 1);
    o.weekProfile_ = ReadInt("WeekProfile", 96, SoundWeekProfile);
    o.projectListPos_ = ReadPosition(ProjectListKeys);
    o.projectDialogPos_ = ReadPosition(ProjectDialogKeys);
    {
        ProfileString address(ServerSection, "Address", "127.0.0.1", AddressSize);
        o.serverAddress_ = address.Text();
    }
    o.serverPort_ = ReadSetting<int>(ServerSection, "Port", 8081);
    o.serverRunning_ = ReadSetting<int>(ServerSection, "Running", 0);
}

Options& GetOptions()
{
    static Options& options = []() -> Options& {
        static Options record;
        LoadOptions(record);
        return record;
    }();
    return options;
}

void Options::SetShowWelcomeDialog(int v)
{
    WriteInt("ShowWelcomeDialog", v);
    showWelcomeDialog_ = v;
}
void Options::SetRunningDemo(int v)
{
    WriteInt("RunningDemo", v);
    runningDemo_ = v;
}
void Options::SetTimeSlice(int v)
{
    v = SoundTimeSlice(v);
    WriteInt("TimeSlice", v);
    timeSlice_ = v;
}
void Options::SetUndoLevel(int v)
{
    v = SoundUndoLevel(v);
    WriteInt("UndoLevel", v);
    undoLevel_ = v;
}
void Options::SetAutoSave(int v)
{
    WriteInt("AutoSave", v);
    autoSave_ = v;
}
void Options::SetAutoSaveLevel(int v)
{
    WriteInt("AutoSaveLevel", v);
    autoSaveLevel_ = v;
}
void Options::SetAskAutoSave(int v)
{
    WriteInt("AskAutoSave", v);
    askAutoSave_ = v;
}
void Options::SetShowGenerateDialog(int v)
{
    WriteInt("ShowGenerateDialog", v);
    showGenerateDialog_ = v;
}
void Options::SetShowEmployeeScheduleWarning(int v)
{
    WriteInt("ShowEmployeeScheduleWarning", v);
    showEmployeeScheduleWarning_ = v;
}
void Options::SetColHeaderWidth(int v)
{
    v = SoundSize(v);
    WriteInt("colHeaderWidth", v);
    colHeaderWidth_ = v;
}
void Options::SetColHeaderHeight(int v)
{
    v = SoundSize(v);
    WriteInt("colHeaderHeight", v);
    colHeaderHeight_ = v;
}
void Options::SetTaskRowHeaderHeight(int v)
{
    v = SoundSize(v);
    WriteInt("taskRowHeaderHeight", v);
    taskRowHeaderHeight_ = v;
}
void Options::SetVagtRowHeaderHeight(int v)
{
    v = SoundSize(v);
    WriteInt("vagtRowHeaderHeight", v);
    vagtRowHeaderHeight_ = v;
}
void Options::SetRowHeaderWidth(int v)
{
    v = SoundSize(v);
    WriteInt("rowHeaderWidth", v);
    rowHeaderWidth_ = v;
}
void Options::SetDutyRowHeaderWidth(int v)
{
    v = SoundSize(v);
    WriteInt("dutyRowHeaderWidth", v);
    dutyRowHeaderWidth_ = v;
}
void Options::SetResolutionOption(int v)
{
    WriteInt("resolution", v);
    resolution_ = v;
}
void Options::SetPlanColor(COLORREF v)
{
    WriteColor("planColor", v);
    planColor_ = v;
}
void Options::SetSkabelonColor(COLORREF v)
{
    WriteColor("skabelonColor", v);
    skabelonColor_ = v;
}
void Options::SetItemColor(COLORREF v)
{
    WriteColor("itemColor", v);
    itemColor_ = v;
}
void Options::SetAssignmentColor(COLORREF v)
{
    WriteColor("assignmentColor", v);
    assignmentColor_ = v;
}
void Options::SetVacanceColor(COLORREF v)
{
    WriteColor("vacanceColor", v);
    vacanceColor_ = v;
}
void Options::SetResourceDemandColor(COLORREF v)
{
    WriteColor("resourceDemandColor", v);
    resourceDemandColor_ = v;
}
void Options::SetPrintTask(int v)
{
    WriteInt("PrintTask", v);
    printTask_ = v;
}
void Options::SetPrintDuty(int v)
{
    WriteInt("PrintDuty", v);
    printDuty_ = v;
}
void Options::SetHasWeekEnd(int v)
{
    WriteInt("HasWeekEnd", v);
    hasWeekEnd_ = v;
}
void Options::SetWeekProfile(int v)
{
    v = SoundWeekProfile(v);
    WriteInt("WeekProfile", v);
    weekProfile_ = v;
}
void Options::SetShowTaskType(int v)
{
    WriteInt("ShowTaskType", v);
    showTaskType_ = v;
}
void Options::SetProjectListPos(const RECT& r)
{
    WritePosition(ProjectListKeys, r);
    projectListPos_ = r;
}
void Options::SetProjectDialogPos(const RECT& r)
{
    WritePosition(ProjectDialogKeys, r);
    projectDialogPos_ = r;
}

void Options::SetServerAddress(const char* address)
{
    ProfileString stored(ServerSection, "Address", address, AddressSize);
    stored.SetText(address);
    serverAddress_ = address ? address : "";
}

void Options::SetServerPort(int v)
{
    WriteSetting<int>(ServerSection, "Port", v);
    serverPort_ = v;
}
void Options::SetServerRunning(int v)
{
    WriteSetting<int>(ServerSection, "Running", v);
    serverRunning_ = v;
}
