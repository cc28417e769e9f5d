#pragma once

#include "catalogues/employees/EmployeeWorkHourHandle.h"
#include "catalogues/employees/EmployeeWorkHourListBoxDropTarget.h"
#include "controls/ObjectListBox.h"
#include "core/catalogues/WorkHourProfile.h"

#include <memory>
#include <vector>

class WorkHourProfile;

// The seven days of the profile an employee's schedule shows, Monday first, with their times and
// worked hours. A profile dropped onto it replaces the one shown. While it shows a profile it holds
// one use of it. Before its window exists it only keeps the profile; the rows come with Fill.
class EmployeeWorkHourListBox : public ObjectListBox<EmployeeWorkHourHandle>
{
public:
    static constexpr int ControlId = 1686;
    static constexpr int WeekdayHeaderId = 1163;
    static constexpr int FromHeaderId = 1067;
    static constexpr int ToHeaderId = 1068;
    static constexpr int BreakHeaderId = 1570;
    static constexpr int HoursHeaderId = 1688;

    // Told when a drop replaced the profile.
    class OnDroppedAction
    {
    public:
        virtual ~OnDroppedAction() = default;
        virtual void Dropped() = 0;
    };

    EmployeeWorkHourListBox(CWnd* owner, std::unique_ptr<OnDroppedAction> action);
    ~EmployeeWorkHourListBox() override;

    void RegisterDropTarget();
    void OnBeforeDestroy() override;

    void SetProfile(WorkHourProfile* profile);
    // Shows no profile.
    void Clear();
    // The rows of the profile kept, once the window exists.
    void Fill();
    WorkHourProfile* GetProfile() const { return profile_; }
    // The profile's title, or the empty text.
    const char* GetName() const;
    void Dropped();

private:
    void RemoveRows();

    WorkHourProfile* profile_ = nullptr; // one use held
    EmployeeWorkHourListBoxDropTarget target_;
    std::unique_ptr<OnDroppedAction> action_;
    std::vector<std::unique_ptr<EmployeeWorkHourHandle>> handles_;
};
