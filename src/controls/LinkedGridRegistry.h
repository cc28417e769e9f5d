#pragma once

#include "platform/win/base/WinTypes.h"

#include <vector>

class PlanGridLayout;

// The grids whose geometry is kept equal, in the order they joined. Process-wide, user-interface thread.
class LinkedGridRegistry {
public:
    static LinkedGridRegistry& Instance();
    void Add(PlanGridLayout* layout);
    void Remove(PlanGridLayout* layout);
    bool Contains(const PlanGridLayout* layout) const;
    const std::vector<PlanGridLayout*>& Grids() const { return grids_; }
    // Sends the grid's column width, first column and row header width (0x200) and its row height and
    // first row (0x400) to the other registered grids, as the grid's link styles allow.
    void Push(PlanGridLayout& from, DWORD bits);

private:
    LinkedGridRegistry() = default;
    std::vector<PlanGridLayout*> grids_;
};
