#pragma once

#include "core/projects/ProjectActivity.h"

// A project activity that answers every question by asking the activity it wraps. It can take
// the wrapped activity's place in the project's list; while it stands there it owns the wrapped
// activity, together with any other decorator that wraps it.
template <class TimeT> class ProjectActivityDecorator : public ProjectActivity<TimeT>
{
public:
    using Base = ProjectActivity<TimeT>;
    using typename Base::AbsoluteT;
    using typename Base::ConstraintList;
    using typename Base::Days;
    using typename Base::DecisionPointList;
    using typename Base::PlanItemMap;
    using typename Base::RowT;
    using typename Base::SchemaT;

    explicit ProjectActivityDecorator(Base* wrapped);
    // The last decorator that stands in the project deletes the wrapped activity.
    ~ProjectActivityDecorator() override;

    Base* GetDecorated() const { return wrapped_; }
    int IsSwappedIn() const { return swappedIn_; }
    // Stands in the project's list in place of the wrapped activity, at the end.
    virtual void TakeOver() { SwapIn(); }
    // Hands the place back: the wrapped activity returns, at the end of the list.
    virtual void GiveBack() { SwapOut(); }

    int GetId() const override { return wrapped_->GetId(); }
    int& IdRef() override { return wrapped_->IdRef(); }
    SimpleString& TitleRef() override { return wrapped_->TitleRef(); }
    const char* Title() const override { return wrapped_->Title(); }
    SimpleString Caption() const override { return wrapped_->Caption(); }
    void FullName(char* buffer, std::size_t size) const override { wrapped_->FullName(buffer, size); }
    SimpleString& SiteRef() override { return wrapped_->SiteRef(); }
    const char* Site() const override { return wrapped_->Site(); }
    const char* SiteText() const override { return wrapped_->SiteText(); }
    int& FixedRef() override { return wrapped_->FixedRef(); }
    int IsFixed() const override { return wrapped_->IsFixed(); }
    Notes& NotesRef() override { return wrapped_->NotesRef(); }
    const Notes& NotesRef() const override { return Wrapped().NotesRef(); }
    bool HasNotes() const override { return wrapped_->HasNotes(); }
    int GetDays() const override { return wrapped_->GetDays(); }
    int GetRequirementDays() const override { return wrapped_->GetRequirementDays(); }
    Progress<TimeT>& ProgressRef() override { return wrapped_->ProgressRef(); }
    const Progress<TimeT>& ProgressRef() const override { return Wrapped().ProgressRef(); }
    Days GetDayRange() const override { return wrapped_->GetDayRange(); }
    Days GetPeriod() const override { return wrapped_->GetPeriod(); }
    Days& PeriodRef() override { return wrapped_->PeriodRef(); }
    bool UpdateStaffing() override { return wrapped_->UpdateStaffing(); }
    bool CanMove() override { return wrapped_->CanMove(); }
    bool IsPartlyStaffed(int* percent) const override { return wrapped_->IsPartlyStaffed(percent); }
    int RequirementsOutOfSync() const override { return wrapped_->RequirementsOutOfSync(); }
    bool ConstraintViolation(int& days) const override { return wrapped_->ConstraintViolation(days); }
    AbsoluteT* ReleaseAbsoluteConstraint() override { return wrapped_->ReleaseAbsoluteConstraint(); }
    void SetAbsoluteConstraint(AbsoluteT* constraint) override
    {
        wrapped_->SetAbsoluteConstraint(constraint);
    }
    RowT* GetRow() override { return wrapped_->GetRow(); }
    const RowT* GetRow() const override { return Wrapped().GetRow(); }
    SchemaT* GetSchema() override { return wrapped_->GetSchema(); }
    const SchemaT* GetSchema() const override { return Wrapped().GetSchema(); }
    PlanInstance* GetPlanInstance() const override { return wrapped_->GetPlanInstance(); }
    PlanItemMap& PlanItemsRef() override { return wrapped_->PlanItemsRef(); }
    const PlanItemMap& PlanItemsRef() const override { return Wrapped().PlanItemsRef(); }
    ResourceRequirementList& RequirementsRef() override { return wrapped_->RequirementsRef(); }
    const ResourceRequirementList& RequirementsRef() const override { return Wrapped().RequirementsRef(); }
    AbsoluteT* GetAbsoluteConstraint() override { return wrapped_->GetAbsoluteConstraint(); }
    const AbsoluteT* GetAbsoluteConstraint() const override { return Wrapped().GetAbsoluteConstraint(); }
    ConstraintList& IncomingRef() override { return wrapped_->IncomingRef(); }
    const ConstraintList& IncomingRef() const override { return Wrapped().IncomingRef(); }
    ConstraintList& OutgoingRef() override { return wrapped_->OutgoingRef(); }
    const ConstraintList& OutgoingRef() const override { return Wrapped().OutgoingRef(); }
    DecisionPointList& DecisionPointsRef() override { return wrapped_->DecisionPointsRef(); }
    const DecisionPointList& DecisionPointsRef() const override { return Wrapped().DecisionPointsRef(); }
    MaterialList& MaterialsRef() override { return wrapped_->MaterialsRef(); }
    const MaterialList& MaterialsRef() const override { return Wrapped().MaterialsRef(); }
    MaterialStatus& MaterialStatusRef() override { return wrapped_->MaterialStatusRef(); }
    const MaterialStatus& MaterialStatusRef() const override { return Wrapped().MaterialStatusRef(); }
    // The decorator's own list.
    ResourceRequirementList& RemovedRequirementsRef() override { return Base::RemovedRequirementsRef(); }
    // The visitor meets the wrapped activity.
    int Accept(ProjectActivityVisitor<TimeT>& visitor) override { return wrapped_->Accept(visitor); }

    // The list swap alone, without anything a derived take-over adds.
    void SwapIn();
    void SwapOut();

protected:
    // The own activity part, for the decorators that answer some questions themselves.
    Base& Own() { return *this; }
    const Base& Own() const { return *this; }

private:
    const Base& Wrapped() const { return *wrapped_; }

    Base* wrapped_;
    int swappedIn_ = 0;
};

// The activity that any decorators around it stand in for; the activity itself when it has none.
template <class TimeT> ProjectActivity<TimeT>* Undecorated(ProjectActivity<TimeT>* activity)
{
    while (auto* decorator = dynamic_cast<ProjectActivityDecorator<TimeT>*>(activity))
        activity = decorator->GetDecorated();
    return activity;
}

extern template class ProjectActivityDecorator<Time>;
extern template class ProjectActivityDecorator<TimeSpan>;
