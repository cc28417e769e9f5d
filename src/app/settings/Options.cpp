/*
 * Fills the shared settings record from the profile file and carries each later change back to it.
 * LoadOptions runs inside the first GetOptions call; each read of a number or colour repairs the
 * value and stores it again, so the file holds the full set of keys afterwards. The setters for
 * int keys apply the same Sound function as the load does, so both ways in keep the same limits.
 * Window positions and the server address take paths of their own, because they are not plain int
 * or colour keys.
 */
#include "app/settings/Options.h"

#include "app/settings/LoadedRecord.h"
#include "app/settings/ProfileSection.h"

#include <algorithm>

namespace
{

constexpr const char* OptionsSection = "Options";
constexpr const char* ServerSection = "Server";
constexpr ProfileSection options(OptionsSection);
constexpr ProfileSection server(ServerSection);
// ProfileString counts the closing zero in this size, so a stored address has at most 127
// characters.
constexpr int AddressSize = 128;

// Values that would hang or break the program are brought to the nearest sound value; the
// normalised value is what the profile then holds. The bounds are those of the options pages where
// they have one, and otherwise what a screen can show.
int SoundTimeSlice(int minutes)
{
    // The upper bound is one day, 1440 minutes; a stored 0 becomes 1, so the slice is never zero.
    return std::clamp(minutes, 1, 24 * 60);
}
int SoundSize(int pixels)
{
    return std::clamp(pixels, 1, LargestGridSize);
}
int SoundUndoLevel(int level)
{
    return std::clamp(level, 0, 100000);
}
int SoundPort(int port)
{
    // Unlike the clamped values, a port out of range falls back to the default: 70000 gives 8081,
    // not 65535.
    return port >= 1 && port <= 65535 ? port : 8081;
}
long SoundCoordinate(long value)
{
    // std::clamp returns a reference, possibly to the temporary lower bound; returning by value
    // copies the number before that temporary ends.
    return std::clamp(value, -LargestScreenCoordinate, LargestScreenCoordinate);
}
long SoundExtent(long value)
{
    return std::clamp(value, 0L, LargestScreenCoordinate);
}
int SoundWeekProfile(int mask)
{
    // Just the seven day bits count, so 255 is first cut to 127.
    mask &= 0x7F;
    // A week with seven days off becomes 126, which clears bit 0, Monday. The default 96 is 32 +
    // 64, bits 5 and 6: Saturday and Sunday.
    return mask == 0x7F ? 0x7E : mask; // at least Monday is worked
}

// The profile keys of one window rectangle. The file holds width and height where RECT holds right
// and bottom, so ReadPosition and WritePosition convert between the two.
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

long ReadBounded(const char* key, long (*sound)(long))
{
    RegistryValue<long> setting(OptionsSection, key, 0);
    setting.Value() = sound(setting.Value());
    // The result is copied out before setting ends; its destructor then writes the bounded number,
    // so a stored 40000 becomes 32767 in the file as well.
    return setting.Value();
}

RECT ReadPosition(const PositionKeys& keys)
{
    RECT r;
    r.left = ReadBounded(keys.x, SoundCoordinate);
    r.top = ReadBounded(keys.y, SoundCoordinate);
    long width = ReadBounded(keys.cx, SoundExtent);
    long height = ReadBounded(keys.cy, SoundExtent);
    // X = 100 and CX = 400 give right = 500. The bounds keep the sum at 65534 or less, so it
    // cannot overflow; with no keys stored the rectangle is empty.
    r.right = r.left + width;
    r.bottom = r.top + height;
    return r;
}

void WritePosition(const PositionKeys& keys, const RECT& r)
{
    WriteSetting<long>(OptionsSection, keys.x, r.left);
    WriteSetting<long>(OptionsSection, keys.y, r.top);
    // Left 100 and right 500 store a width of 400. The numbers go out as given; ReadPosition
    // applies the limits at the next load.
    WriteSetting<long>(OptionsSection, keys.cx, r.right - r.left);
    WriteSetting<long>(OptionsSection, keys.cy, r.bottom - r.top);
}

} // namespace

Options::Options() : serverAddress_("127.0.0.1") {}

// The defaults repeat the initialisers in the class, so change both together; the ones here win,
// as every field is assigned. This function must not call GetOptions, whose static record is still
// being initialised while it runs.
void LoadOptions(Options& o)
{
    o.showWelcomeDialog_ = options.ReadInt("ShowWelcomeDialog", 1);
    o.runningDemo_ = options.ReadInt("RunningDemo", 0);
    o.timeSlice_ = options.ReadInt("TimeSlice", 15, SoundTimeSlice);
    o.undoLevel_ = options.ReadInt("UndoLevel", 20, SoundUndoLevel);
    o.autoSave_ = options.ReadInt("AutoSave", 1);
    o.autoSaveLevel_ = options.ReadInt("AutoSaveLevel", 20);
    o.askAutoSave_ = options.ReadInt("AskAutoSave", 1);
    o.showGenerateDialog_ = options.ReadInt("ShowGenerateDialog", 1);
    o.showEmployeeScheduleWarning_ = options.ReadInt("ShowEmployeeScheduleWarning", 1);
    o.colHeaderWidth_ = options.ReadInt("colHeaderWidth", 125, SoundSize);
    o.colHeaderHeight_ = options.ReadInt("colHeaderHeight", 40, SoundSize);
    o.taskRowHeaderHeight_ = options.ReadInt("taskRowHeaderHeight", 37, SoundSize);
    o.vagtRowHeaderHeight_ = options.ReadInt("vagtRowHeaderHeight", 33, SoundSize);
    o.rowHeaderWidth_ = options.ReadInt("rowHeaderWidth", 125, SoundSize);
    o.dutyRowHeaderWidth_ = options.ReadInt("dutyRowHeaderWidth", 125, SoundSize);
    o.resolution_ = options.ReadInt("resolution", 1);
    o.planColor_ = options.ReadColor("planColor", 0xFFFFFF);
    o.skabelonColor_ = options.ReadColor("skabelonColor", 0xC8DCB4);
    // COLORREF keeps red in the lowest byte: 0x5BADFF is red 255, green 173, blue 91.
    o.itemColor_ = options.ReadColor("itemColor", 0x5BADFF);
    o.assignmentColor_ = options.ReadColor("assignmentColor", 0xC09E7D);
    o.vacanceColor_ = options.ReadColor("vacanceColor", RGB(255, 0, 0));
    o.resourceDemandColor_ = options.ReadColor("resourceDemandColor", 0xC09E7D);
    o.printTask_ = options.ReadInt("PrintTask", 1);
    o.printDuty_ = options.ReadInt("PrintDuty", 1);
    o.showTaskType_ = options.ReadInt("ShowTaskType", 1);
    o.hasWeekEnd_ = options.ReadInt("HasWeekEnd", 1);
    o.weekProfile_ = options.ReadInt("WeekProfile", 96, SoundWeekProfile);
    o.projectListPos_ = ReadPosition(ProjectListKeys);
    o.projectDialogPos_ = ReadPosition(ProjectDialogKeys);
    {
        // The braces limit the life of this object: at their end it writes the text back under the
        // same key.
        ProfileString address(ServerSection, "Address", "127.0.0.1", AddressSize);
        // The text is copied, because Text() points into a buffer that is freed at the closing
        // brace.
        o.serverAddress_ = address.Text();
    }
    o.serverPort_ = server.ReadInt("Port", 8081, SoundPort);
    o.serverRunning_ = server.ReadInt("Running", 0);
}

Options& GetOptions()
{
    // The static inside LoadedRecord is initialised once even if several threads arrive first
    // together; the others wait until the load is done.
    return LoadedRecord(LoadOptions);
}

void Options::SetShowWelcomeDialog(int v)
{
    // StoreInt writes the profile and then the field. Setters without a Sound call keep the number
    // exactly as passed.
    options.StoreInt("ShowWelcomeDialog", showWelcomeDialog_, v);
}
void Options::SetRunningDemo(int v)
{
    options.StoreInt("RunningDemo", runningDemo_, v);
}
void Options::SetTimeSlice(int v)
{
    options.StoreInt("TimeSlice", timeSlice_, SoundTimeSlice(v));
}
void Options::SetUndoLevel(int v)
{
    options.StoreInt("UndoLevel", undoLevel_, SoundUndoLevel(v));
}
void Options::SetAutoSave(int v)
{
    options.StoreInt("AutoSave", autoSave_, v);
}
void Options::SetAutoSaveLevel(int v)
{
    options.StoreInt("AutoSaveLevel", autoSaveLevel_, v);
}
void Options::SetAskAutoSave(int v)
{
    options.StoreInt("AskAutoSave", askAutoSave_, v);
}
void Options::SetShowGenerateDialog(int v)
{
    options.StoreInt("ShowGenerateDialog", showGenerateDialog_, v);
}
void Options::SetShowEmployeeScheduleWarning(int v)
{
    options.StoreInt("ShowEmployeeScheduleWarning", showEmployeeScheduleWarning_, v);
}
void Options::SetColHeaderWidth(int v)
{
    options.StoreInt("colHeaderWidth", colHeaderWidth_, SoundSize(v));
}
void Options::SetColHeaderHeight(int v)
{
    options.StoreInt("colHeaderHeight", colHeaderHeight_, SoundSize(v));
}
void Options::SetTaskRowHeaderHeight(int v)
{
    options.StoreInt("taskRowHeaderHeight", taskRowHeaderHeight_, SoundSize(v));
}
void Options::SetVagtRowHeaderHeight(int v)
{
    options.StoreInt("vagtRowHeaderHeight", vagtRowHeaderHeight_, SoundSize(v));
}
void Options::SetRowHeaderWidth(int v)
{
    options.StoreInt("rowHeaderWidth", rowHeaderWidth_, SoundSize(v));
}
void Options::SetDutyRowHeaderWidth(int v)
{
    options.StoreInt("dutyRowHeaderWidth", dutyRowHeaderWidth_, SoundSize(v));
}
void Options::SetResolutionOption(int v)
{
    options.StoreInt("resolution", resolution_, v);
}
void Options::SetPlanColor(COLORREF v)
{
    // Pass 0x00BBGGRR with the top byte clear: ReadColor takes a larger stored number as no colour
    // and gives the default.
    options.StoreColor("planColor", planColor_, v);
}
void Options::SetSkabelonColor(COLORREF v)
{
    options.StoreColor("skabelonColor", skabelonColor_, v);
}
void Options::SetItemColor(COLORREF v)
{
    options.StoreColor("itemColor", itemColor_, v);
}
void Options::SetAssignmentColor(COLORREF v)
{
    options.StoreColor("assignmentColor", assignmentColor_, v);
}
void Options::SetVacanceColor(COLORREF v)
{
    options.StoreColor("vacanceColor", vacanceColor_, v);
}
void Options::SetResourceDemandColor(COLORREF v)
{
    options.StoreColor("resourceDemandColor", resourceDemandColor_, v);
}
void Options::SetPrintTask(int v)
{
    options.StoreInt("PrintTask", printTask_, v);
}
void Options::SetPrintDuty(int v)
{
    options.StoreInt("PrintDuty", printDuty_, v);
}
void Options::SetHasWeekEnd(int v)
{
    // StoreInt is a template on the field's type, so the atomic members go through the same call
    // as the plain ints.
    options.StoreInt("HasWeekEnd", hasWeekEnd_, v);
}
void Options::SetWeekProfile(int v)
{
    options.StoreInt("WeekProfile", weekProfile_, SoundWeekProfile(v));
}
void Options::SetShowTaskType(int v)
{
    options.StoreInt("ShowTaskType", showTaskType_, v);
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
    // The constructor has just loaded the old address over the one passed as default; without this
    // line the destructor would write the old one back.
    stored.SetText(address);
    // A std::string cannot be assigned from a null pointer, so null becomes the empty text, as
    // SetText does for the file.
    serverAddress_ = address ? address : "";
}

void Options::SetServerPort(int v)
{
    server.StoreInt("Port", serverPort_, SoundPort(v));
}
void Options::SetServerRunning(int v)
{
    server.StoreInt("Running", serverRunning_, v);
}
