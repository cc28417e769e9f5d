#pragma once

#include "commands/CommandList.h"
#include "graphics/Visitor.h"

class PlanItemRep;

// Run over the source row picture of a copy: appends one new item for each item starting in the
// days first..last, moved by the offset in days, where the moved period lies in the plan period.
// Activity items are copied along their own row. Duty and template rows copy nothing yet.
class DoCreateCopyCommand : public Visitor
{
public:
    DoCreateCopyCommand(CommandList::Commands& commands, int first, int last, int offsetDays,
                        PlanItemRep* target)
        : commands_(commands), first_(first), last_(last), offset_(offsetDays), target_(target)
    {
    }
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture*) override { return 1; }
    int VisitTemplateActivityPicture(TemplateActivityPicture*) override { return 1; }
    int VisitTemplateVagtPicture(TemplateVagtPicture*) override { return 1; }

    PlanItemRep* GetTarget() const { return target_; }

private:
    CommandList::Commands& commands_;
    int first_;
    int last_;
    int offset_;
    PlanItemRep* target_; // not owned
};
