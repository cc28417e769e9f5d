#pragma once

#include "controls/AddItemRecord.h"

// A grid window that may take a new item; registered with the drag manager for its whole life.
class PlanGridAddItemTarget {
public:
    PlanGridAddItemTarget();
    PlanGridAddItemTarget(const PlanGridAddItemTarget&) = delete;
    PlanGridAddItemTarget& operator=(const PlanGridAddItemTarget&) = delete;
    virtual ~PlanGridAddItemTarget();
    virtual HWND GetWindow() = 0;
    virtual int CanAccept(int kind) = 0;
    virtual void Enter(AddItemRecord& record) = 0;
    virtual void Move(AddItemRecord& record) = 0;
    virtual void Leave(AddItemRecord& record) = 0;
    virtual int Drop(AddItemRecord& record) = 0;
    // The next auto-scroll interval in milliseconds, 0 to keep the current one.
    virtual int AutoScrollStep() = 0;
    virtual void Test(AddItemRecord& record) = 0;
};
