#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"
#include "core/framework/SimpleString.h"
#include "core/projects/MaterialStatus.h"
#include "core/projects/Notes.h"
#include "core/projects/Progress.h"
#include "core/projects/ProjectActivityVisitor.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <cstddef>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

template <class TimeT> class AbsoluteConstraint;
template <class TimeT> class DecisionPoint;
template <class TimeT> class RelativeConstraint;

// One activity of a project: a run of plan items on one task row, the staff it needs, its
// constraints, decision points, notes, progress and material summary. Every accessor is
// virtual, so that a decorator can stand in for it.
template <class TimeT> class ProjectActivity : public Dirty
{
public:
    using ProjectT = Project<TimeT>;
    using PlanItemT = PlanItem<Task, Resource, TimeT>;
    using PlanItemMap = std::map<TimeT, PlanItemT*>;
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;
    using SchemaT = PlanSchema<Task, Resource, TimeT>;
    using ConstraintList = std::vector<RelativeConstraint<TimeT>*>;
    using DecisionPointList = ptrlist<DecisionPoint<TimeT>>;
    using AbsoluteT = AbsoluteConstraint<TimeT>;
    using Days = Range<Day<TimeT>>;

    // A loaded activity; the four progress values go to its progress.
    ProjectActivity(ProjectT* project, int id, const char* title, const char* site, const Time& progressFrom,
                    const Time& progressTo, int progressPercent, const Time& progressDate, int fixed);
    // Id 0, empty texts, nothing entered.
    explicit ProjectActivity(ProjectT* project);
    // As the empty one, with a copy (id 0) of every requirement of the list.
    ProjectActivity(ProjectT* project, const ResourceRequirementList& requirements);
    static std::unique_ptr<ProjectActivity> ProjectActivityEmpty(ProjectT* project);
    static std::unique_ptr<ProjectActivity>
    ProjectActivityWithRequirements(ProjectT* project, const ResourceRequirementList& list);
    ProjectActivity(const ProjectActivity&) = delete;
    ProjectActivity& operator=(const ProjectActivity&) = delete;
    // A stored activity reports its id; the relative constraints belong to the project.
    ~ProjectActivity() override;

    virtual int GetId() const { return id_; }
    virtual int& IdRef() { return id_; }
    virtual SimpleString& TitleRef() { return title_; }
    virtual const char* Title() const { return title_.Chars(); }
    // The title, or the project's display name when it is empty or a single blank.
    virtual SimpleString Caption() const;
    // The project's display name, then ":" and the title; cut between characters to fit.
    virtual void FullName(char* buffer, std::size_t size) const;
    virtual SimpleString& SiteRef() { return site_; }
    virtual const char* Site() const { return site_.Chars(); }
    // The site, or the project's site when it is empty or a single blank.
    virtual const char* SiteText() const;
    virtual int& FixedRef() { return fixed_; }
    virtual int IsFixed() const { return fixed_; }
    virtual Notes& NotesRef() { return notes_; }
    virtual const Notes& NotesRef() const { return notes_; }
    virtual bool HasNotes() const { return NotesRef().HasText(); }
    virtual int GetDays() const { return static_cast<int>(PlanItemsRef().size()); }
    virtual int GetRequirementDays() const;
    virtual Progress<TimeT>& ProgressRef() { return progress_; }
    virtual const Progress<TimeT>& ProgressRef() const { return progress_; }
    virtual Days GetDayRange() const;
    virtual Days GetPeriod() const { return period_; }
    virtual Days& PeriodRef() { return period_; }
    // Recomputes the staffing percent and the out-of-sync flag; true when every item is staffed.
    virtual bool UpdateStaffing();
    virtual bool CanMove();
    virtual bool IsPartlyStaffed(int* percent) const;
    virtual int RequirementsOutOfSync() const { return outOfSync_; }
    // The violation of the outgoing constraints with the largest magnitude, negative on a tie.
    virtual bool ConstraintViolation(int& days) const;
    // Another constraint replaces the present one, which is deleted; none releases the present one
    // to the caller.
    virtual void SetAbsoluteConstraint(AbsoluteT* constraint);
    // Detaches the constraint without deleting it: the caller owns it now.
    virtual AbsoluteT* ReleaseAbsoluteConstraint() { return absolute_.release(); }
    virtual RowT* GetRow();
    virtual const RowT* GetRow() const;
    virtual SchemaT* GetSchema();
    virtual const SchemaT* GetSchema() const;
    virtual PlanInstance* GetPlanInstance() const;
    virtual PlanItemMap& PlanItemsRef() { return planItems_; }
    virtual const PlanItemMap& PlanItemsRef() const { return planItems_; }
    virtual ResourceRequirementList& RequirementsRef() { return requirements_; }
    virtual const ResourceRequirementList& RequirementsRef() const { return requirements_; }
    virtual AbsoluteT* GetAbsoluteConstraint() { return absolute_.get(); }
    virtual const AbsoluteT* GetAbsoluteConstraint() const { return absolute_.get(); }
    virtual ConstraintList& IncomingRef() { return incoming_; }
    virtual const ConstraintList& IncomingRef() const { return incoming_; }
    virtual ConstraintList& OutgoingRef() { return outgoing_; }
    virtual const ConstraintList& OutgoingRef() const { return outgoing_; }
    virtual DecisionPointList& DecisionPointsRef() { return decisionPoints_; }
    virtual const DecisionPointList& DecisionPointsRef() const { return decisionPoints_; }
    virtual MaterialList& MaterialsRef() { return materials_; }
    virtual const MaterialList& MaterialsRef() const { return materials_; }
    virtual MaterialStatus& MaterialStatusRef() { return materialStatus_; }
    virtual const MaterialStatus& MaterialStatusRef() const { return materialStatus_; }
    virtual ResourceRequirementList& RemovedRequirementsRef() { return removedRequirements_; }
    virtual int Accept(ProjectActivityVisitor<TimeT>& visitor) { return visitor.VisitProjectActivity(*this); }

    ProjectT* GetProject() const { return project_; }
    // Enters the item under the start of its period, replacing one there.
    void AddPlanItem(PlanItemT* item);
    void RemovePlanItem(PlanItemT* item);
    bool HasPlanItems() const { return !PlanItemsRef().empty(); }
    // The remembered period while it stands in for the plan items; zero without either.
    TimeT Start() const;
    TimeT End() const;
    void RememberPeriod() requires std::is_same_v<TimeT, Time>;
    void ForgetPeriod() requires std::is_same_v<TimeT, Time> { periodRemembered_ = 0; }
    int IsPeriodRemembered() const { return periodRemembered_; }
    // Set while the material list replaces the stored rows as a whole, until the next save.
    int IsMaterialsReplaced() const { return materialsReplaced_; }
    void SetMaterialsReplaced(int replaced) { materialsReplaced_ = replaced; }
    bool CanPrecede(const ProjectActivity* other) const;
    // How many decorators wrap this activity.
    int& UseCountRef() { return useCount_; }

private:
    int id_;
    ProjectT* project_;
    PlanItemMap planItems_;
    ResourceRequirementList requirements_;
    ResourceRequirementList removedRequirements_;
    std::unique_ptr<AbsoluteT> absolute_;
    ConstraintList incoming_;
    ConstraintList outgoing_;
    DecisionPointList decisionPoints_;
    MaterialList materials_;
    IdList* deletedIds_;
    SimpleString title_;
    SimpleString site_;
    int fixed_ = 0;
    int staffingPercent_ = 0;
    int outOfSync_ = 0;
    Notes notes_;
    Days period_;
    Progress<TimeT> progress_;
    MaterialStatus materialStatus_;
    int periodRemembered_ = 0;
    int materialsReplaced_ = 0;
    Range<TimeT> rememberedPeriod_;
    int useCount_ = 0;
};

// Copies the text and the accepted competences; id 0.
std::unique_ptr<ResourceRequirement> CopyRequirement(const ResourceRequirement& requirement);
// Copies the text into the buffer, cut between UTF-8 characters so that it fits with its NUL.
void CopyCutToFit(const char* text, char* buffer, std::size_t size);

extern template class ProjectActivity<Time>;
extern template class ProjectActivity<TimeSpan>;
