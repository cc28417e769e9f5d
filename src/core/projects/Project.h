#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/KeptColumns.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"
#include "core/framework/SimpleString.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>
#include <type_traits>

template <class TimeT> class RelativeConstraint;

// A titled, coloured project of a plan or a project template: it owns its activities and the
// relative constraints between them, and keeps the removal lists of its project list.
template <class TimeT> class Project : public Dirty
{
public:
    using ActivityT = ProjectActivity<TimeT>;
    using ConstraintT = RelativeConstraint<TimeT>;
    using ListT = ProjectList<TimeT>;

    // A loaded project; the planned days are kept as extra planned days until normalised.
    Project(Plan<TimeT>* plan, ListT* list, int id, const char* shortTitle, const char* title,
            const char* site, int colour, int manDays, int plannedDays, int startWeek);
    Project(Plan<TimeT>* plan, ListT* list);
    static std::unique_ptr<Project> ProjectEmpty(Plan<TimeT>* plan, ListT* list);
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    // The activities, then the constraints; then a stored project reports its id.
    ~Project() override;

    int GetId() const { return id_; }
    int& IdRef() { return id_; }
    const SimpleString& ShortTitle() const { return shortTitle_; }
    const SimpleString& Title() const { return title_; }
    SimpleString& TitleRef() { return title_; }
    const char* Site() const { return site_.Chars(); }
    SimpleString& SiteRef() { return site_; }
    int GetColor() const { return colour_; }
    int& ColorRef() { return colour_; }
    int GetManDays() const { return manDays_; }
    int GetStartAt() const { return startWeek_; }
    int GetPlannedDays() const;
    int GetExtraPlannedDays() const { return extraPlannedDays_; }
    Range<TimeT>& PeriodRef() { return period_; }
    const Range<TimeT>& GetPeriod() const { return period_; }
    Plan<TimeT>* GetPlan() const { return plan_; }
    ListT* GetProjectList() const { return list_; }
    PlanInstance* GetPlanInstance() const;
    ptrlist<ActivityT>& GetActivities() { return activities_; }
    const ptrlist<ActivityT>& GetActivities() const { return activities_; }
    ptrlist<ActivityT>& ActivitiesRef() { return activities_; }
    ptrlist<ConstraintT>& GetRelativeConstraints() { return constraints_; }
    const ptrlist<ConstraintT>& GetRelativeConstraints() const { return constraints_; }
    ptrlist<ConstraintT>& RelativeConstraintsRef() { return constraints_; }

    SimpleString& ShortTitleRef() requires std::is_same_v<TimeT, Time> { return shortTitle_; }
    int& ManDaysRef() requires std::is_same_v<TimeT, Time> { return manDays_; }
    int& StartAtRef() requires std::is_same_v<TimeT, Time> { return startWeek_; }
    void SetExtraPlannedDays(int days) { extraPlannedDays_ = days; }
    // The columns of its stored row that its save leaves as stored while they hold what was read.
    KeptColumns& GetKeptColumns() { return keptColumns_; }
    const KeptColumns& GetKeptColumns() const { return keptColumns_; }

    IdList& GetDeletedProjectIds() const { return *deletedProjectIds_; }
    IdList& GetDeletedProjectActivityIds() const { return *deletedActivityIds_; }
    IdList& GetDeletedRelativeConstraintIds() const { return *deletedRelativeIds_; }
    IdList& GetDeletedAbsoluteConstraintIds() const { return *deletedAbsoluteIds_; }
    IdList& GetDeletedDecisionPointIds() const { return *deletedDecisionPointIds_; }

    // Short title, a blank and title when the short title is not empty, else the title; the
    // caller's own copy.
    SimpleString GetDisplayName() const;
    // Appends the activity, owned from now on.
    void AddActivity(ActivityT* activity);
    // Puts the activity, owned from now on, right after the given one, or first when that is null.
    void InsertActivityAfter(const ActivityT* after, ActivityT* activity)
    {
        activities_.InsertAfter(after, activity);
    }
    // Takes every occurrence out of the list; the caller owns it.
    [[nodiscard]] std::unique_ptr<ActivityT> RemoveActivity(ActivityT* activity);
    // Enters the constraint (owned) in the project and in the lists of its two activities.
    void AddRelativeConstraint(ConstraintT* constraint);
    // Takes the constraint out of those lists again; the caller owns it.
    [[nodiscard]] std::unique_ptr<ConstraintT> RemoveRelativeConstraint(ConstraintT* constraint);
    bool IsLastActivity(const ActivityT* activity) const;
    // Whether a constraint from -> to may be added without closing a chain of first incoming
    // constraints; the walk remembers where it has been, so stored cycles cannot hang it.
    bool CanLink(const ActivityT* from, const ActivityT* to) const;

    Range<Day<Time>> DayRange() const requires std::is_same_v<TimeT, Time>;
    void NormalisePlannedDays() requires std::is_same_v<TimeT, Time>;
    // Keeps a divided stored activity for the next save to rewrite.
    void HandOverActivity(std::unique_ptr<ActivityT> activity) requires std::is_same_v<TimeT, Time>;

private:
    Range<TimeT> period_;
    int id_ = 0;
    SimpleString shortTitle_;
    SimpleString title_;
    SimpleString site_;
    ptrlist<ActivityT> activities_;
    ptrlist<ConstraintT> constraints_;
    int colour_ = 0;
    int manDays_ = 0;
    int extraPlannedDays_ = 0;
    int startWeek_ = 0;
    Plan<TimeT>* plan_;
    ListT* list_;
    IdList* deletedProjectIds_;
    IdList* deletedActivityIds_;
    IdList* deletedRelativeIds_;
    IdList* deletedAbsoluteIds_;
    IdList* deletedDecisionPointIds_;
    KeptColumns keptColumns_;
};

extern template class Project<Time>;
extern template class Project<TimeSpan>;
