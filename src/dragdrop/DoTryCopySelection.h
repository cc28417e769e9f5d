#pragma once

#include "graphics/Visitor.h"

class PlanItemRep;

// Run over the source row picture of a copy: answers 1 when the items starting in the days
// first..last, moved by the offset in days, fit into the target row, 0 to refuse. Activity items
// are copied only along their own row. Template rows answer 1 for now.
class DoTryCopySelection : public Visitor
{
public:
    DoTryCopySelection(int first, int last, int offsetDays, PlanItemRep* target)
        : first_(first), last_(last), offset_(offsetDays), target_(target)
    {
    }
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture*) override { return 1; }
    int VisitTemplateVagtPicture(TemplateVagtPicture*) override { return 1; }

private:
    int first_;
    int last_;
    int offset_;
    PlanItemRep* target_; // not owned
};
