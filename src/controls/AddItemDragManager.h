#pragma once

#include "controls/AddItemRecord.h"

#include <vector>

class PlanGridAddItemHost;
class PlanGridAddItemTarget;

// Runs the add-item drag: a modal loop that moves the ghost, finds the accepting grid under the cursor,
// drives the auto-scroll timer and hands the drop to the last target.
class AddItemDragManager
{
public:
    static AddItemDragManager& Instance();
    void Register(PlanGridAddItemTarget* target);
    void Unregister(PlanGridAddItemTarget* target);
    // Answers the Drop of the target under the cursor at the end, 0 without one.
    int Run(PlanGridAddItemHost& host, HWND window, AddItemRecord& record);
    // Forwards the ghost's move to the current target.
    void MoveCurrent(AddItemRecord& record);
    // The host's window is going away during its drag: the target lets go of its provisional row now,
    // while the record still exists, and the drag ends without a drop.
    void Abandon(PlanGridAddItemHost* host);

private:
    AddItemDragManager() = default;
    PlanGridAddItemTarget* TargetUnderCursor(int kind);
    std::vector<PlanGridAddItemTarget*> targets_;
    PlanGridAddItemTarget* current_ = nullptr;
    PlanGridAddItemHost* host_ = nullptr;
    AddItemRecord* record_ = nullptr;
};
