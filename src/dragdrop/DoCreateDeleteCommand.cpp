#include "dragdrop/DoCreateDeleteCommand.h"

#include "commands/DeletePlanItemCommand.h"
#include "dragdrop/SelectedDays.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateVagtPicture.h"

template <class Row, class Other, class TimeT>
int DoCreateDeleteCommand::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    ForEachItemOverlapping(*row, SelectedDays(*row, first_, last_), [&](PlanItem<Row, Other, TimeT>* item) {
        commands_.push_back(std::make_unique<DeletePlanItemCommand<Row, Other, TimeT>>(item, 0));
    });
    return 1;
}

int DoCreateDeleteCommand::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    return Collect(picture);
}
int DoCreateDeleteCommand::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    return Collect(picture);
}
int DoCreateDeleteCommand::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    return Collect(picture);
}
int DoCreateDeleteCommand::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    return Collect(picture);
}
