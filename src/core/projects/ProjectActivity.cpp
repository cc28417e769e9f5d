/*
 * Works out an activity's start, end, staffing, caption and freedom to move, mostly from its plan
 * items, which sit in a map ordered by start. Reads go largely through virtual accessors, so a
 * derived class that redirects PlanItemsRef or Title also redirects the results computed here.
 * Staffing is stored instead: UpdateStaffing sets it and IsPartlyStaffed reports what the last
 * call left. A remembered period, once set, overrides the items in Start, End and GetDayRange.
 */
#include "core/projects/ProjectActivity.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/WholeDaysOf.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// Exactly one blank counts as missing, two blanks are a text. The pointer must not be null.
bool IsMissing(const char* text)
{
    return text[0] == '\0' || std::strcmp(text, " ") == 0;
}

Time NotEntered()
{
    Time t;
    return t.SetEarliest();
}
} // namespace

std::unique_ptr<ResourceRequirement> CopyRequirement(const ResourceRequirement& requirement)
{
    auto copy = std::make_unique<ResourceRequirement>(0, requirement.GetText());
    copy->GetAccepted() = requirement.GetAccepted();
    return copy;
}

void CopyCutToFit(const char* text, char* buffer, std::size_t size)
{
    if (size == 0) return;
    std::size_t length = std::strlen(text);
    if (length >= size) {
        // One byte is kept for the NUL. With "aé", the bytes 61 C3 A9, and size 3, the length
        // drops to 2; text[2] is the continuation byte A9, so it drops to 1; text[1] is C3, which
        // starts a character, so "a" is copied.
        length = size - 1;
        // Back off continuation bytes so that no character is cut in two.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// The project must not be null: its list of deleted ids is fetched here and kept for the
// destructor.
template <class TimeT>
ProjectActivity<TimeT>::ProjectActivity(ProjectT* project, int id, const char* title, const char* site,
                                        const Time& progressFrom, const Time& progressTo, int progressPercent,
                                        const Time& progressDate, int fixed)
    : Dirty(project), id_(id), project_(project), deletedIds_(&project->GetDeletedProjectActivityIds()),
      title_(title), site_(site), fixed_(fixed), notes_(this),
      progress_(this, progressFrom, progressTo, progressPercent, progressDate)
{
}

template <class TimeT>
ProjectActivity<TimeT>::ProjectActivity(ProjectT* project)
    : ProjectActivity(project, 0, "", "", NotEntered(), NotEntered(), 0, Time(), 0)
{
}

template <class TimeT>
ProjectActivity<TimeT>::ProjectActivity(ProjectT* project, const ResourceRequirementList& requirements)
    : ProjectActivity(project)
{
    for (const auto& requirement : requirements)
        requirements_.push_back(CopyRequirement(*requirement));
}

template <class TimeT>
std::unique_ptr<ProjectActivity<TimeT>> ProjectActivity<TimeT>::ProjectActivityEmpty(ProjectT* project)
{
    return std::make_unique<ProjectActivity>(project);
}

template <class TimeT>
std::unique_ptr<ProjectActivity<TimeT>>
ProjectActivity<TimeT>::ProjectActivityWithRequirements(ProjectT* project,
                                                        const ResourceRequirementList& list)
{
    return std::make_unique<ProjectActivity>(project, list);
}

template <class TimeT> ProjectActivity<TimeT>::~ProjectActivity()
{
    // The list lies outside the activity and must outlive it. An activity with id 0 has nothing to
    // report.
    if (id_ != 0) deletedIds_->push_back(id_);
    // The owned parts go while the other members still exist; plan items and relative constraints
    // are plain pointers and are not deleted here.
    requirements_.clear();
    decisionPoints_.DeleteAll();
    materials_.clear();
    removedRequirements_.clear();
    absolute_.reset();
}

template <class TimeT> SimpleString ProjectActivity<TimeT>::Caption() const
{
    return IsMissing(Title()) ? project_->GetDisplayName() : SimpleString(Title());
}

template <class TimeT> void ProjectActivity<TimeT>::FullName(char* buffer, std::size_t size) const
{
    std::string name = project_->GetDisplayName().Chars();
    if (Title()[0] != '\0') name.append(":").append(Title());
    CopyCutToFit(name.c_str(), buffer, size);
}

template <class TimeT> const char* ProjectActivity<TimeT>::SiteText() const
{
    return IsMissing(Site()) ? project_->Site() : Site();
}

template <class TimeT> int ProjectActivity<TimeT>::GetRequirementDays() const
{
    int days = 0;
    for (const auto& entry : PlanItemsRef())
        days += static_cast<int>(entry.second->GetRequirements().Count());
    return days;
}

template <class TimeT> typename ProjectActivity<TimeT>::Days ProjectActivity<TimeT>::GetDayRange() const
{
    return Days(Day<TimeT>(Start()), Day<TimeT>(End()));
}

// The percent is the mean over the items, rounded down: 100, 50 and 50 give 200 / 3 = 66. Without
// items it is 0, yet the answer is true.
template <class TimeT> bool ProjectActivity<TimeT>::UpdateStaffing()
{
    staffingPercent_ = 0;
    outOfSync_ = 0;
    const PlanItemMap& items = PlanItemsRef();
    const std::size_t wanted = RequirementsRef().size();
    unsigned sum = 0;
    std::size_t fullyStaffed = 0;
    for (const auto& entry : items) {
        // One item with a different number of requirements sets the flag; only the counts are
        // compared.
        if (entry.second->GetRequirements().Count() != wanted) outOfSync_ = 1;
        unsigned percent = 0;
        if (entry.second->GetStaffing(percent)) ++fullyStaffed;
        sum += percent;
    }
    if (!items.empty()) staffingPercent_ = static_cast<int>(sum / items.size());
    return fullyStaffed == items.size();
}

template <class TimeT> bool ProjectActivity<TimeT>::CanMove()
{
    if (IsFixed()) return false;
    if (ProgressRef().Percent() != 0) return false;
    Days stored = GetPeriod();
    const Plan<TimeT>* plan = project_->GetPlan();
    // Checks the stored period, not the one worked out from the items. Without a plan, or with an
    // invalid or empty period, the check is skipped; otherwise the period must lie within the
    // plan's days, bounds included.
    if (plan && stored.IsValid() && !stored.IsEmpty()) {
        Days planDays = WholeDaysOf(plan->GetPeriod());
        if (!(planDays.From() <= stored.From() && stored.To() <= planDays.To())) return false;
    }
    return MaterialStatusRef().IsOnSite() == 0;
}

template <class TimeT> bool ProjectActivity<TimeT>::IsPartlyStaffed(int* percent) const
{
    if (percent) *percent = staffingPercent_;
    return staffingPercent_ > 0 && staffingPercent_ < 100;
}

// Keeps the extreme on each side of zero, so opposite violations do not cancel out. Counts of 2, 3
// and -3 leave 3 and -3; 3 > 3 fails, so days becomes -3.
template <class TimeT> bool ProjectActivity<TimeT>::ConstraintViolation(int& days) const
{
    int negative = 0;
    int positive = 0;
    for (const RelativeConstraint<TimeT>* constraint : OutgoingRef()) {
        int count = 0;
        constraint->CountGapDays(count);
        negative = std::min(negative, count);
        positive = std::max(positive, count);
    }
    days = positive > -negative ? positive : negative;
    return days != 0;
}

template <class TimeT> void ProjectActivity<TimeT>::SetAbsoluteConstraint(AbsoluteT* constraint)
{
    // Without this check, passing the constraint already held would make reset delete it and keep
    // a dangling pointer.
    if (constraint == absolute_.get()) return;
    // Removing hands the constraint to the caller, the undo record that keeps it; replacing
    // deletes the old one, so that it is not lost and its row goes at the next save.
    if (!constraint) static_cast<void>(absolute_.release());
    absolute_.reset(constraint);
}

// The earliest item answers for the whole activity; without items the result is null, which
// GetSchema passes on.
template <class TimeT> typename ProjectActivity<TimeT>::RowT* ProjectActivity<TimeT>::GetRow()
{
    const PlanItemMap& items = PlanItemsRef();
    return items.empty() ? nullptr : items.begin()->second->GetRow();
}

template <class TimeT> const typename ProjectActivity<TimeT>::RowT* ProjectActivity<TimeT>::GetRow() const
{
    const PlanItemMap& items = PlanItemsRef();
    return items.empty() ? nullptr : items.begin()->second->GetRow();
}

template <class TimeT> typename ProjectActivity<TimeT>::SchemaT* ProjectActivity<TimeT>::GetSchema()
{
    RowT* row = GetRow();
    return row ? row->GetSchema() : nullptr;
}

template <class TimeT>
const typename ProjectActivity<TimeT>::SchemaT* ProjectActivity<TimeT>::GetSchema() const
{
    const RowT* row = GetRow();
    return row ? row->GetSchema() : nullptr;
}

template <class TimeT> PlanInstance* ProjectActivity<TimeT>::GetPlanInstance() const
{
    return project_->GetPlanInstance();
}

template <class TimeT> void ProjectActivity<TimeT>::AddPlanItem(PlanItemT* item)
{
    PlanItemsRef()[item->GetPeriod().From()] = item;
}

// Finds the entry by the item's present start, so it must run before the item's period changes.
template <class TimeT> void ProjectActivity<TimeT>::RemovePlanItem(PlanItemT* item)
{
    PlanItemsRef().erase(item->GetPeriod().From());
}

template <class TimeT> TimeT ProjectActivity<TimeT>::Start() const
{
    if (periodRemembered_) return rememberedPeriod_.From();
    const PlanItemMap& items = PlanItemsRef();
    return items.empty() ? TimeT() : items.begin()->second->GetPeriod().From();
}

// Takes the end of the item that starts last, which relies on no earlier item ending later.
template <class TimeT> TimeT ProjectActivity<TimeT>::End() const
{
    if (periodRemembered_) return rememberedPeriod_.To();
    const PlanItemMap& items = PlanItemsRef();
    return items.empty() ? TimeT() : items.rbegin()->second->GetPeriod().To();
}

// Reads the items directly, because Start and End would repeat a period already remembered.
// Without items an earlier remembered period stays as it was.
template <class TimeT> void ProjectActivity<TimeT>::RememberPeriod() requires std::is_same_v<TimeT, Time>
{
    const PlanItemMap& items = PlanItemsRef();
    if (items.empty()) return;
    rememberedPeriod_ =
        Range<Time>(items.begin()->second->GetPeriod().From(), items.rbegin()->second->GetPeriod().To());
    periodRemembered_ = 1;
}

// Refuses the activity itself and a second constraint to the same successor. Activities are
// compared by address, and only direct constraints are looked at.
template <class TimeT> bool ProjectActivity<TimeT>::CanPrecede(const ProjectActivity* other) const
{
    if (other == this) return false;
    for (const RelativeConstraint<TimeT>* constraint : OutgoingRef())
        if (constraint->GetRhs() == other) return false;
    return true;
}

template class ProjectActivity<Time>;
template class ProjectActivity<TimeSpan>;
