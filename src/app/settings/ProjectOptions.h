/*
 * Holds the project bar settings and the matching threshold in one shared record, reached through
 * GetProjectOptions. Getters answer from memory, while setters also update the profile. The
 * threshold and the default colour are atomic because other threads read them; the other fields
 * have no such protection.
 */
#pragma once

#include "platform/win/base/ColorRef.h"

#include <atomic>

// The switches and colours of the project bars and the work-team matching threshold (section
// ProjectOptions of the profile file).
class ProjectOptions
{
public:
    ProjectOptions() = default;
    // A copy's setters would write the profile and leave the shared record behind.
    ProjectOptions(const ProjectOptions&) = delete;
    ProjectOptions& operator=(const ProjectOptions&) = delete;

    int GetLastActivityIndicator() const { return lastActivityIndicator_; }
    int GetAllocationWarning() const { return allocationWarning_; }
    int GetNoteIndicator() const { return noteIndicator_; }
    int GetAbsoluteConstraintIndicator() const { return absoluteConstraintIndicator_; }
    int GetRelativeConstraintWarning() const { return relativeConstraintWarning_; }
    int GetShowAssignments() const { return showAssignments_; }
    // Relaxed order suffices, as no other data is published through this number.
    int GetMatchingThreshold() const { return threshold_.load(std::memory_order_relaxed); }
    COLORREF GetAssignmentsColor() const { return assignmentsColor_; }
    COLORREF GetDefaultColor() const { return defaultColor_.load(std::memory_order_relaxed); }

    void SetLastActivityIndicator(int value);
    void SetAllocationWarning(int value);
    void SetNoteIndicator(int value);
    void SetAbsoluteConstraintIndicator(int value);
    void SetRelativeConstraintWarning(int value);
    void SetShowAssignments(int value);
    // Limited to 0 to 100.
    void SetMatchingThreshold(int value);
    void SetAssignmentsColor(COLORREF value);
    void SetDefaultColor(COLORREF value);

private:
    // Assigns the fields without the setters, whose extra profile writes are not needed after a
    // read.
    friend void ReadProjectOptions(ProjectOptions& options);

    int lastActivityIndicator_ = 1;
    int allocationWarning_ = 1;
    int noteIndicator_ = 1;
    int absoluteConstraintIndicator_ = 1;
    int relativeConstraintWarning_ = 1;
    int showAssignments_ = 0;
    // Read by the HTTP service threads.
    std::atomic<int> threshold_{100};
    COLORREF assignmentsColor_ = RGB(255, 0, 0);
    // Atomic like the threshold; a plain field here would be a data race with SetDefaultColor.
    std::atomic<COLORREF> defaultColor_{RGB(0, 0, 0)};
};

void ReadProjectOptions(ProjectOptions& options);

ProjectOptions& GetProjectOptions();
