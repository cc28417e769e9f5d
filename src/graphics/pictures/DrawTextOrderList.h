#pragma once

#include "core/framework/CleanupClient.h"
#include "core/framework/SimpleString.h"
#include "core/framework/Singelton.h"
#include "platform/mfc/CFont.h"
#include "platform/win/base/Geometry.h"

#include <memory>
#include <vector>

class CDC;

// One queued bar label: the bar's rectangle in row units and its text.
struct DrawTextOrder {
    RECT rect{};
    SimpleString text;
};

// The labels the assignment bars of one row queue while the row draws; the row flushes them after
// its last bar, so labels lie above every bar, inside their bar when they fit and otherwise beside
// it where the neighbours leave room.
class DrawTextOrderList : public Singelton<DrawTextOrderList>, public CleanupClient
{
public:
    DrawTextOrderList();
    ~DrawTextOrderList();

    // Appends the order; the list owns it.
    void Add(DrawTextOrder* order);
    // Draws every label (only at the one-day resolution) within the area and empties the list.
    void DrawAll(CDC& dc, const RECT& area);
    // Where each label goes, from the texts' widths; the placement DrawAll draws into.
    std::vector<RECT> Place(const std::vector<int>& extents, const RECT& area) const;
    void Cleanup() override { orders_.clear(); }
    size_t GetCount() const { return orders_.size(); }

private:
    std::vector<std::unique_ptr<DrawTextOrder>> orders_;
    CFont font_;
};

DrawTextOrderList& GetDrawTextOrderList();
// DrawAll on the one list.
void FlushBarLabels(CDC& dc, const RECT& area);
