/*
 * Fills a plan activity from a template activity, copying texts, materials and decision points so
 * that the two share no records. Materials go to the activity itself, decision points to the
 * owner, which differs from it when an Abe stands for the activity.
 */
#include "commands/activities/TemplateMaterials.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/MaterialRecord.h"
#include "core/projects/ProjectActivity.h"

#include <memory>

void CopyTemplateMaterials(const ProjectActivity<TimeSpan>& templateActivity, ProjectActivity<Time>& activity,
                           const Day<Time>& firstDay)
{
    for (const auto& material : templateActivity.MaterialsRef()) {
        auto copy = std::make_unique<MaterialRecord>(*material);
        // The copy brings the template's values along, so delivery and state are overwritten
        // before it enters the list.
        copy->delivery = firstDay.AsTime();
        copy->state = 0;
        activity.MaterialsRef().push_back(std::move(copy));
    }
    // Summarised once after the loop, over records the activity already had as well.
    activity.MaterialStatusRef().Summarise(activity.MaterialsRef());
}

void CopyTemplateActivityParts(const ProjectActivity<TimeSpan>& templateActivity,
                               ProjectActivity<Time>& activity, ProjectActivity<Time>& owner,
                               const Day<Time>& firstDay)
{
    activity.TitleRef().AssignChars(templateActivity.Title());
    activity.SiteRef().AssignChars(templateActivity.Site());
    CopyTemplateMaterials(templateActivity, activity, firstDay);
    for (const auto* point : templateActivity.DecisionPointsRef()) {
        auto* copy = new DecisionPoint<Time>(0, &owner, *point);
        copy->TextRef().AssignChars(point->GetText());
        owner.DecisionPointsRef().Append(copy);
    }
}
