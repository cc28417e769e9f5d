/*
 * Checks that the bars a pane draws still stand for things the plan holds. ShownItemsLieOnThePlan
 * sends a visitor through the pane's picture, and the visitor describes a mismatch in a string
 * that becomes the failure message. The visits depend on order: a picture sets the row, a bar sets
 * the item and a band sets the requirement that the visits below them are checked against. The
 * drawn pointers may outlive their objects, so an address is looked up with its holder before
 * anything behind it is read.
 */
#include "ViewInvariants.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanItemLedger.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanActivityRequirementGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtCollapsedGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/PlanVagtRequirementGraphic.h"
#include "graphics/bars/TemplateActivityCollapsedGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtCollapsedGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "views/planview/IPlanView.h"

#include <string>

namespace
{
// Carries the current row, item and requirement from one visit to the next. A bar, band or piece
// visit returns 1 when it has described a stray and 0 otherwise, also when there was too little to
// check.
class FindStrayBars : public Visitor
{
public:
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override
    {
        // Kept for the bars that follow, whose checks reach the ledger through this row.
        taskRow_ = picture->GetRow();
        return 0;
    }
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override
    {
        dutyRow_ = picture->GetRow();
        return 0;
    }
    int VisitPlanActivityGraphic(PlanActivityGraphic* graphic) override
    {
        const int found = Check(graphic->GetItem(), taskRow_, "an activity bar");
        // Without a row the item could not be looked up in the ledger, so it is not remembered,
        // and the checks of its bands and pieces then pass without reading it.
        taskItem_ = taskRow_ ? graphic->GetItem() : nullptr;
        // The band of the previous bar must not serve as holder for pieces of this one.
        taskRequirement_ = nullptr;
        return found;
    }
    int VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* graphic) override
    {
        const int found =
            CheckRequirement(taskItem_, graphic->GetRequirement(), "an activity's requirement band");
        // A requirement its item no longer holds may be gone, so it is forgotten; CheckPiece would
        // otherwise read its assignments.
        taskRequirement_ = found ? nullptr : graphic->GetRequirement();
        return found;
    }
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic) override
    {
        return CheckPiece(taskItem_, taskRequirement_, graphic->GetAssignment(), "an activity's piece bar");
    }
    int VisitPlanActivityCollapsedGraphic(PlanActivityCollapsedGraphic* graphic) override
    {
        // Only the item is checked here, and it is not remembered as a holder for bands.
        return Check(graphic->GetItem(), taskRow_, "a collapsed activity bar");
    }
    int VisitPlanVagtGraphic(PlanVagtGraphic* graphic) override
    {
        const int found = Check(graphic->GetItem(), dutyRow_, "a duty bar");
        // The duty side keeps its own row, item and requirement, because its plan items have
        // resource and task the other way round and so are of another type.
        dutyItem_ = dutyRow_ ? graphic->GetItem() : nullptr;
        dutyRequirement_ = nullptr;
        return found;
    }
    int VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* graphic) override
    {
        const int found = CheckRequirement(dutyItem_, graphic->GetRequirement(), "a duty's requirement band");
        dutyRequirement_ = found ? nullptr : graphic->GetRequirement();
        return found;
    }
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* graphic) override
    {
        return CheckPiece(dutyItem_, dutyRequirement_, graphic->GetAssignment(), "a duty's piece bar");
    }
    int VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic* graphic) override
    {
        return Check(graphic->GetItem(), dutyRow_, "a collapsed duty bar");
    }
    // A template window's bars, on the template's own rows.
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override
    {
        // Template rows measure time in TimeSpan instead of Time and need fields of their own.
        // Only the items of template bars are checked, not requirements or pieces.
        templateTaskRow_ = picture->GetRow();
        return 0;
    }
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override
    {
        templateDutyRow_ = picture->GetRow();
        return 0;
    }
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* graphic) override
    {
        return Check(graphic->GetItem(), templateTaskRow_, "a template's activity bar");
    }
    int VisitTemplateActivityCollapsedGraphic(TemplateActivityCollapsedGraphic* graphic) override
    {
        return Check(graphic->GetItem(), templateTaskRow_, "a template's collapsed activity bar");
    }
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* graphic) override
    {
        return Check(graphic->GetItem(), templateDutyRow_, "a template's duty bar");
    }
    int VisitTemplateVagtCollapsedGraphic(TemplateVagtCollapsedGraphic* graphic) override
    {
        return Check(graphic->GetItem(), templateDutyRow_, "a template's collapsed duty bar");
    }

    // Empty as long as nothing was found. The text is worded to follow "the pane shows".
    std::string stray;

private:
    // Asked of the row's side before the item is read: it may be gone.
    static std::string Start(const Time& from)
    {
        // Day 3 of month 5 at 14:30 reads "3.5 14:00"; the minutes are left out.
        return std::to_string(from.Day()) + "." + std::to_string(from.Month()) + " " +
               std::to_string(from.GetHour()) + ":00";
    }
    // A template's item starts at a span, not at a date, so its days name it.
    static std::string Start(const TimeSpan& from) { return "day " + std::to_string(from.Days()); }

    // One template serves plan and template bars on both sides; the overloads of Start choose the
    // wording by the time type.
    template <class Row, class Other, class TimeT>
    int Check(PlanItem<Row, Other, TimeT>* item, PlanSchemaRow<Row, Other, TimeT>* row, const char* what)
    {
        if (!row || !item) return 0;
        // The ledger is asked with the bare pointer. This has to come before GetRow and GetPeriod,
        // which would read freed memory if the item were gone.
        if (!row->GetSchema()->GetItemLedger().IsLive(item)) {
            stray = std::string(what) + " of an item that is gone";
            return 1;
        }
        // The item's own row is searched at the item's start and must give back this very item. If
        // Find gives another one, or none, for a template's duty starting on day 2, the text ends
        // "of an item off its row, from day 2".
        if (item->GetRow()->Find(item->GetPeriod().From()) != item) {
            stray = std::string(what) + " of an item off its row, from " + Start(item->GetPeriod().From());
            return 1;
        }
        return 0;
    }

    // A requirement band lies inside its item's bar and a piece bar inside its band: each is
    // looked for among its holder's, by address, before anything of it is read.
    template <class Row, class Other>
    int CheckRequirement(PlanItem<Row, Other, Time>* item, Requirement<Row, Other, Time>* requirement,
                         const char* what)
    {
        // No item is remembered when its bar had no row, and the band is then passed over.
        if (!item || !requirement) return 0;
        for (auto* held : item->GetRequirements())
            if (held == requirement) return 0;
        stray = std::string(what) + " of a requirement its item no longer has";
        return 1;
    }
    template <class Row, class Other>
    int CheckPiece(PlanItem<Row, Other, Time>* item, Requirement<Row, Other, Time>* requirement,
                   Assignment<Row, Other, Time>* piece, const char* what)
    {
        // The item is not read here; it only shows that the requirement was looked up under a
        // known holder.
        if (!item || !requirement || !piece) return 0;
        // The assignments own their pieces through a smart pointer, so the raw addresses are
        // compared and the drawn piece itself is never read.
        for (const auto& entry : requirement->GetAssignments())
            if (entry.second.get() == piece) return 0;
        stray = std::string(what) + " of a piece its requirement no longer has";
        return 1;
    }

    // What the latest visits left behind. Nothing here is owned, and the pointers serve for a
    // single walk only.
    PlanItem<Task, Resource, Time>* taskItem_ = nullptr;
    PlanItem<Resource, Task, Time>* dutyItem_ = nullptr;
    Requirement<Task, Resource, Time>* taskRequirement_ = nullptr;
    Requirement<Resource, Task, Time>* dutyRequirement_ = nullptr;
    PlanSchemaRow<Task, Resource, Time>* taskRow_ = nullptr;
    PlanSchemaRow<Resource, Task, Time>* dutyRow_ = nullptr;
    PlanSchemaRow<Task, Resource, TimeSpan>* templateTaskRow_ = nullptr;
    PlanSchemaRow<Resource, Task, TimeSpan>* templateDutyRow_ = nullptr;
};
} // namespace

::testing::AssertionResult ShownItemsLieOnThePlan(IPlanView& pane)
{
    PlanViewPicture* picture = pane.GetPicture();
    // A pane without a picture draws nothing, so nothing can be stray.
    if (!picture) return ::testing::AssertionSuccess();
    // A new visitor for each call, so no pointer from an earlier walk is used after the plan has
    // changed.
    FindStrayBars find;
    picture->AcceptAll(&find);
    // The verdict rests on the text, not on what AcceptAll returns.
    if (find.stray.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pane shows " << find.stray;
}
