#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/Singelton.h"

class ClosePlanEvent;
class DutyPlanEditModeEvent;
class VagtType;

// The duty pen: whether drawing on an employee row creates duties, and of which duty type. The
// duty type catalogue announces every change; closing the plan puts the pen down but keeps the
// duty type for the next time it is taken up.
class DutyModeManager : public Singelton<DutyModeManager>, public EventSubscriber
{
public:
    DutyModeManager();

    int GetPenMode() const { return penMode_; }
    // None while the catalogue has no selection.
    VagtType* GetDutyType() const { return dutyType_; }

    void OnDutyPlanEditMode(DutyPlanEditModeEvent* event);
    void OnClosePlan(ClosePlanEvent* event);

private:
    int penMode_ = 0;
    VagtType* dutyType_ = nullptr; // not owned
};

// Built on first use: the first time an employee row asks.
DutyModeManager& GetDutyModeManager();
bool IsDutyPenModeOn();
VagtType* GetDutyPenType();
// The activity pen: a selected project and the "Pen" check box of the project list.
bool IsPenModeOn();
// The activity plan's PERT network: a PERT project and the PERT flag set.
bool IsPertModeOn();
