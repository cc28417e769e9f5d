#pragma once

#include "graphics/Visitor.h"

#include <functional>
#include <vector>

// Has every item bar it meets rebuild its requirement and assignment bars for the row's present
// collapse state and line count; answers 0 everywhere, so a walk meets every bar. The bars are
// rebuilt when the visitor goes, so no child list changes while it is walked.
class RefreshVisitor : public Visitor
{
public:
    RefreshVisitor() = default;
    ~RefreshVisitor() override;
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;

private:
    std::vector<std::function<void()>> rebuilds_;
};
