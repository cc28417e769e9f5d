#pragma once

#include "core/Singelton.h"

class VagtType;

// The duty pen: whether drawing on a duty row creates duties, and of which duty type.
class DutyModeManager : public Singelton<DutyModeManager>
{
public:
    bool IsPenOn() const { return penOn_; }
    VagtType* GetPenType() const { return penType_; }
    // As the duty type catalogue's edit-mode check box says; closing the plan turns it off.
    void SetPen(bool on, VagtType* type)
    {
        penOn_ = on;
        penType_ = type;
    }

private:
    bool penOn_ = false;
    VagtType* penType_ = nullptr; // not owned
};

DutyModeManager& GetDutyModeManager();
bool IsDutyPenModeOn();
VagtType* GetDutyPenType();
// The activity pen: a selected project and the "Pen" check box of the project list.
bool IsPenModeOn();
