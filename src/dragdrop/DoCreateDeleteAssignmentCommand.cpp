#include "dragdrop/DoCreateDeleteAssignmentCommand.h"

#include "commands/DeleteAssignmentExCommand.h"
#include "core/Assignment.h"
#include "core/PlanItem.h"
#include "core/Requirement.h"
#include "dragdrop/SelectedDays.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateVagtPicture.h"

template <class Row, class Other, class TimeT>
int DoCreateDeleteAssignmentCommand::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    ForEachItemOverlapping(*row, SelectedDays(*row, first_, last_), [&](PlanItem<Row, Other, TimeT>* item) {
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                if (entry.second->GetPartner())
                    commands_.push_back(
                        std::make_unique<DeleteAssignmentExCommand<Row, Other, TimeT>>(entry.second.get()));
    });
    return 1;
}

int DoCreateDeleteAssignmentCommand::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    return Collect(picture);
}
int DoCreateDeleteAssignmentCommand::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    return Collect(picture);
}
int DoCreateDeleteAssignmentCommand::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    return Collect(picture);
}
int DoCreateDeleteAssignmentCommand::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    return Collect(picture);
}
