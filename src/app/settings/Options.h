/*
 * Holds the general settings in memory so that reading one costs no file access. GetOptions hands
 * out the single shared record, which LoadOptions has filled by then. A caller changes a setting
 * through its setter, which may bring the value within limits first, so the getter can return
 * something other than what was passed. Two week-end fields are atomic for readers on other
 * threads; the rest are plain fields without any locking.
 */
#pragma once

#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Geometry.h"

#include <atomic>
#include <string>

// The general settings of sections Options and Server of the profile file. Getters give the value
// in memory; setters keep the value and write it to the profile at once.
class Options
{
public:
    Options();
    // A copy would split the state: its setters would write the shared profile while the record
    // behind GetOptions kept the old value.
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    int GetShowWelcomeDialog() const { return showWelcomeDialog_; }
    int GetRunningDemo() const { return runningDemo_; }
    int GetTimeSlice() const { return timeSlice_; }
    int GetUndoLevel() const { return undoLevel_; }
    int GetAutoSave() const { return autoSave_; }
    int GetAutoSaveLevel() const { return autoSaveLevel_; }
    int GetAskAutoSave() const { return askAutoSave_; }
    int GetShowGenerateDialog() const { return showGenerateDialog_; }
    int GetShowEmployeeScheduleWarning() const { return showEmployeeScheduleWarning_; }
    int GetColHeaderWidth() const { return colHeaderWidth_; }
    int GetColHeaderHeight() const { return colHeaderHeight_; }
    int GetTaskRowHeaderHeight() const { return taskRowHeaderHeight_; }
    int GetVagtRowHeaderHeight() const { return vagtRowHeaderHeight_; }
    int GetRowHeaderWidth() const { return rowHeaderWidth_; }
    int GetDutyRowHeaderWidth() const { return dutyRowHeaderWidth_; }
    int GetResolutionOption() const { return resolution_; }
    COLORREF GetPlanColor() const { return planColor_; }
    COLORREF GetSkabelonColor() const { return skabelonColor_; }
    COLORREF GetItemColor() const { return itemColor_; }
    COLORREF GetAssignmentColor() const { return assignmentColor_; }
    COLORREF GetVacanceColor() const { return vacanceColor_; }
    COLORREF GetResourceDemandColor() const { return resourceDemandColor_; }
    int GetPrintTask() const { return printTask_; }
    int GetPrintDuty() const { return printDuty_; }
    // Relaxed order is enough for a single number, but nothing ties it to the week profile: a
    // reader may see a new value of one with the old value of the other.
    int GetHasWeekEnd() const { return hasWeekEnd_.load(std::memory_order_relaxed); }
    int GetWeekProfile() const { return weekProfile_.load(std::memory_order_relaxed); }
    int GetShowTaskType() const { return showTaskType_; }
    RECT GetProjectListPos() const { return projectListPos_; }
    RECT GetProjectDialogPos() const { return projectDialogPos_; }
    // The pointer goes into the record's own string and holds only until SetServerAddress changes
    // it; copy the text to keep it longer.
    const char* GetServerAddress() const { return serverAddress_.c_str(); }
    int GetServerPort() const { return serverPort_; }
    int GetServerRunning() const { return serverRunning_; }

    void SetShowWelcomeDialog(int value);
    void SetRunningDemo(int value);
    // Limited to 1 to 1440 minutes, so after SetTimeSlice(0) the getter gives 1.
    void SetTimeSlice(int value);
    void SetUndoLevel(int value);
    void SetAutoSave(int value);
    void SetAutoSaveLevel(int value);
    void SetAskAutoSave(int value);
    void SetShowGenerateDialog(int value);
    void SetShowEmployeeScheduleWarning(int value);
    // The header sizes are limited to 1 to LargestGridSize pixels.
    void SetColHeaderWidth(int value);
    void SetColHeaderHeight(int value);
    void SetTaskRowHeaderHeight(int value);
    void SetVagtRowHeaderHeight(int value);
    void SetRowHeaderWidth(int value);
    void SetDutyRowHeaderWidth(int value);
    void SetResolutionOption(int value);
    void SetPlanColor(COLORREF value);
    void SetSkabelonColor(COLORREF value);
    void SetItemColor(COLORREF value);
    void SetAssignmentColor(COLORREF value);
    void SetVacanceColor(COLORREF value);
    void SetResourceDemandColor(COLORREF value);
    void SetPrintTask(int value);
    void SetPrintDuty(int value);
    void SetHasWeekEnd(int value);
    // Bits above the seventh are dropped, and a mask with all seven days off loses Monday's bit.
    void SetWeekProfile(int value);
    void SetShowTaskType(int value);
    void SetProjectListPos(const RECT& rect);
    void SetProjectDialogPos(const RECT& rect);
    // Null is taken as the empty text.
    void SetServerAddress(const char* address);
    // A port outside 1 to 65535 is replaced by 8081.
    void SetServerPort(int value);
    void SetServerRunning(int value);

private:
    // Loading assigns the fields directly, since each read has already written its key back; going
    // through the setters would write everything twice.
    friend void LoadOptions(Options& options);

    // These initial values hold only until LoadOptions assigns the fields; its own defaults must
    // be kept equal to them.
    int showWelcomeDialog_ = 1;
    int runningDemo_ = 0;
    int timeSlice_ = 15;
    int undoLevel_ = 20;
    int autoSave_ = 1;
    int autoSaveLevel_ = 20;
    int askAutoSave_ = 1;
    int showGenerateDialog_ = 1;
    int showEmployeeScheduleWarning_ = 1;
    int colHeaderWidth_ = 125;
    int colHeaderHeight_ = 40;
    int taskRowHeaderHeight_ = 37;
    int vagtRowHeaderHeight_ = 33;
    int rowHeaderWidth_ = 125;
    int dutyRowHeaderWidth_ = 125;
    int resolution_ = 1;
    COLORREF planColor_ = 0xFFFFFF;
    // As 0x00BBGGRR this is red 180, green 220, blue 200.
    COLORREF skabelonColor_ = 0xC8DCB4;
    COLORREF itemColor_ = 0x5BADFF;
    COLORREF assignmentColor_ = 0xC09E7D;
    COLORREF vacanceColor_ = RGB(255, 0, 0);
    COLORREF resourceDemandColor_ = 0xC09E7D;
    int printTask_ = 1;
    int printDuty_ = 1;
    // Read by the HTTP service threads through the working-day test.
    std::atomic<int> hasWeekEnd_{1};
    // 96 is binary 1100000, with Monday as the lowest bit: Saturday and Sunday off.
    std::atomic<int> weekProfile_{96};
    int showTaskType_ = 1;
    RECT projectListPos_{0, 0, 0, 0};
    RECT projectDialogPos_{0, 0, 0, 0};
    // Gets its first value in the constructor, unlike the other fields.
    std::string serverAddress_;
    int serverPort_ = 8081;
    int serverRunning_ = 0;
};

// The largest width or height of a grid's columns, rows and headers, in pixels, and the largest
// coordinate of a window: what a screen can show.
inline constexpr int LargestGridSize = 1000;
// A long, because std::clamp needs all its arguments of one type and the coordinates it bounds are
// long.
inline constexpr long LargestScreenCoordinate = 32767;

// Reads every key of both sections into the record, writing each back in normalised form.
void LoadOptions(Options& options);

// The settings record, loaded on first use.
Options& GetOptions();
