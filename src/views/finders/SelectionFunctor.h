#pragma once

#include "controls/PlanGridItemFunctor.h"
#include "platform/win/base/Geometry.h"

class SelectionVisitor;

// Walks the grid's rows and hands the visitor the counted rows whose sequence number lies in
// top..bottom of a selection; rows outside the sequence are skipped and not counted. The walk ends
// after bottom, or when the visitor answers 0.
class SelectionFunctor : public PlanGridItemFunctor
{
public:
    SelectionFunctor(const RECT& selection, SelectionVisitor& visitor)
        : selection_(selection), visitor_(visitor)
    {
    }
    int operator()(LPARAM data) override;

private:
    const RECT& selection_;     // not owned
    SelectionVisitor& visitor_; // not owned
    int count_ = 0;
};
