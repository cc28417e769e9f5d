#pragma once

#include "controls/AddItemRecord.h"

#include <vector>

class PlanGridAddItemHost;
class PlanGridAddItemTarget;

// The live add-item targets, and the add-item drag over them: a modal loop that moves the ghost,
// finds the accepting grid under the cursor, drives the auto-scroll timer and hands the drop to
// the last target. Each target registers itself for its whole life.
class AddItemTargetRegistry
{
public:
    static AddItemTargetRegistry& Instance();
    void Register(PlanGridAddItemTarget* target);
    void Unregister(PlanGridAddItemTarget* target);
    // Drags the host's record, its payload already set: answers the drop of the
    // accepting target under the cursor at the end, 0 without one.
    int RunDrag(PlanGridAddItemHost& host, HWND window);
    // Forwards the ghost's move to the current target; nothing without one.
    void NotifyOver(AddItemRecord* record);
    // The host's window is going away during its drag: the target lets go of its provisional row now,
    // while the record still exists, and the drag ends without a drop.
    void Abandon(PlanGridAddItemHost* host);

private:
    AddItemTargetRegistry() = default;
    PlanGridAddItemTarget* TargetUnderCursor(int kind);
    std::vector<PlanGridAddItemTarget*> targets_;
    PlanGridAddItemTarget* current_ = nullptr;
    PlanGridAddItemHost* host_ = nullptr;
    AddItemRecord* record_ = nullptr;
};
