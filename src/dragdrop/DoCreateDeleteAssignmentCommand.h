#pragma once

#include "commands/CommandList.h"
#include "graphics/PlanPicture.h"
#include "graphics/Visitor.h"

// Run over a row picture: appends the removal of every linked piece of every item of the row that
// overlaps the days first..last of a selection; the whole item's links go, also those outside.
class DoCreateDeleteAssignmentCommand : public Visitor
{
public:
    DoCreateDeleteAssignmentCommand(CommandList::Commands& commands, int first, int last)
        : commands_(commands), first_(first), last_(last)
    {
    }
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override;

private:
    template <class Row, class Other, class TimeT> int Collect(PlanPicture<Row, Other, TimeT>* picture);

    CommandList::Commands& commands_;
    int first_;
    int last_;
};
