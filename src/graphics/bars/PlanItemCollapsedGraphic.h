#pragma once

#include "core/plan/PlanItem.h"
#include "graphics/Graphic.h"

#include <memory>

// The assignment state of a plan item, counted afresh at every question.
class PlanItemRefBase
{
public:
    virtual ~PlanItemRefBase() = default;
    // Every piece of every requirement has a counterpart; an item without pieces counts as full.
    virtual bool IsFullyAssigned() = 0;
    // Some piece had a counterpart at the last IsFullyAssigned.
    virtual bool IsPartlyAssigned() = 0;
};

template <class Row, class Other, class TimeT> class PlanItemRef : public PlanItemRefBase
{
public:
    explicit PlanItemRef(PlanItem<Row, Other, TimeT>* item) : item_(item) {}
    bool IsFullyAssigned() override
    {
        int total = 0;
        assigned_ = 0;
        for (auto* requirement : item_->GetRequirements())
            for (const auto& entry : requirement->GetAssignments()) {
                ++total;
                if (entry.second->GetPartner()) ++assigned_;
            }
        return total == assigned_;
    }
    bool IsPartlyAssigned() override { return assigned_ > 0; }

private:
    PlanItem<Row, Other, TimeT>* item_; // not owned
    int assigned_ = 0;
};

// The one bar of an item with several requirements in a collapsed row: full in the assignment
// colour, empty in the item's, or the item's with the upper-left half in the assignment colour.
// Its place, colour and key are its item bar's.
class PlanItemCollapsedGraphicBase : public Graphic
{
public:
    explicit PlanItemCollapsedGraphicBase(std::unique_ptr<PlanItemRefBase> ref) : ref_(std::move(ref)) {}

    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    RECT GetRect() override;
    ColourValue GetColour() override;
    void Draw(CDC& dc) override;
    int GetItemKey() override;
    // 2 when every piece of every requirement of the item has a counterpart (also without any
    // piece), 1 when some piece has, 0 when none has.
    int AssignmentState();

private:
    std::unique_ptr<PlanItemRefBase> ref_;
};

template <class Row, class Other, class TimeT>
class PlanItemCollapsedGraphic : public PlanItemCollapsedGraphicBase
{
public:
    explicit PlanItemCollapsedGraphic(PlanItem<Row, Other, TimeT>* item)
        : PlanItemCollapsedGraphicBase(std::make_unique<PlanItemRef<Row, Other, TimeT>>(item)), item_(item)
    {
    }
    PlanItem<Row, Other, TimeT>* GetItem() const { return item_; }

private:
    PlanItem<Row, Other, TimeT>* item_; // not owned
};
