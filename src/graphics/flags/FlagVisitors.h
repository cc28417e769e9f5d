/*
 * Finds or removes one kind of flag among the graphics of a bar. AcceptAll leads the visitor
 * through the graphics, each override passes its graphic to Meet, and Meet calls Found only when
 * the graphic's type is the template argument. HasFlagVisitor records the hit and
 * RemoveFlagVisitor deletes it; both answer 1 to stop the walk. HasFlag and RemoveFlag wrap a
 * whole walk in one call, and the named references at the end fix the kind for callers.
 */
#pragma once

#include "graphics/Visitor.h"
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/flags/PlanAllocationWarningFlagGraphic.h"
#include "graphics/flags/PlanConstraintViolatedFlagGraphic.h"
#include "graphics/flags/PlanDecisionWarningFlagGraphic.h"
#include "graphics/flags/PlanProjectActivityNoteFlagGraphic.h"
#include "graphics/flags/ProjectActivityFixedFlagGraphic.h"
#include "graphics/flags/ProjectActivityMaterialFlagGraphic.h"

#include <type_traits>

// Meets the warning flags of one kind under a bar; the other kinds are passed over.
template <class Flag> class FlagVisitor : public Visitor
{
public:
    // A new kind of flag needs an override like these; without one its graphics never reach Meet,
    // and a visitor made for it finds nothing.
    int VisitPlanConstraintViolatedFlagGraphic(PlanConstraintViolatedFlagGraphic* g) override
    {
        return Meet(g);
    }
    int VisitPlanAllocationWarningFlagGraphic(PlanAllocationWarningFlagGraphic* g) override
    {
        return Meet(g);
    }
    int VisitPlanDecisionWarningFlagGraphic(PlanDecisionWarningFlagGraphic* g) override { return Meet(g); }
    int VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic* g) override
    {
        return Meet(g);
    }
    int VisitProjectActivityFixedFlagGraphic(ProjectActivityFixedFlagGraphic* g) override { return Meet(g); }
    int VisitProjectActivityMaterialFlagGraphic(ProjectActivityMaterialFlagGraphic* g) override
    {
        return Meet(g);
    }
    int VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* g) override { return Meet(g); }

protected:
    // Answers 1, which ends the walk at the first flag of the kind.
    virtual int Found(Graphic* flag) = 0;

private:
    // G is the parameter type of the calling override, so the choice falls at compile time: for
    // PlanDecisionWarningFlagGraphic only that override calls Found, while the other six answer 0
    // and the walk goes on. The match is exact, so the base class WarningFlagGraphic as Flag would
    // match nothing.
    template <class G> int Meet(G* graphic)
    {
        if constexpr (std::is_same_v<G, Flag>)
            return Found(graphic);
        else
            return 0;
    }
};

// Walks the bar at construction and remembers whether it holds a flag of the kind.
template <class Flag> class HasFlagVisitor : public FlagVisitor<Flag>
{
public:
    // found_ has its 0 before the body runs, and the virtual call already reaches this class's
    // Found; an override in a class derived from this one would not be reached during the walk.
    explicit HasFlagVisitor(Graphic* bar) { bar->AcceptAll(this); }
    int GetFound() const { return found_; }

protected:
    int Found(Graphic*) override
    {
        found_ = 1;
        return 1;
    }

private:
    int found_ = 0;
};

// Frees the first flag of the kind, in drawing order; the walk ends there, before the changed list.
template <class Flag> class RemoveFlagVisitor : public FlagVisitor<Flag>
{
protected:
    int Found(Graphic* flag) override
    {
        // The pointer is dangling after this, so nothing may be read through it; the constant 1
        // keeps the walk from moving on.
        flag->Delete();
        return 1;
    }
};

template <class Flag> bool HasFlag(Graphic* bar)
{
    return HasFlagVisitor<Flag>(bar).GetFound() != 0;
}

// Takes away at most one flag: a bar with two of the kind keeps the second, and one with none
// stays unchanged.
template <class Flag> void RemoveFlag(Graphic* bar)
{
    RemoveFlagVisitor<Flag> remove;
    bar->AcceptAll(&remove);
}

using HasConstraintViolatedFlagVisitor = HasFlagVisitor<PlanConstraintViolatedFlagGraphic>;
using RemoveConstraintViolatedFlagVisitor = RemoveFlagVisitor<PlanConstraintViolatedFlagGraphic>;
using HasAllocationWarningFlagVisitor = HasFlagVisitor<PlanAllocationWarningFlagGraphic>;
using RemoveAllocationWarningFlagVisitor = RemoveFlagVisitor<PlanAllocationWarningFlagGraphic>;
using HasDecisionWarningFlagVisitor = HasFlagVisitor<PlanDecisionWarningFlagGraphic>;
using RemoveDecisionWarningFlagVisitor = RemoveFlagVisitor<PlanDecisionWarningFlagGraphic>;
using HasNoteFlagVisitor = HasFlagVisitor<PlanProjectActivityNoteFlagGraphic>;
using RemoveNoteFlagVisitor = RemoveFlagVisitor<PlanProjectActivityNoteFlagGraphic>;
using HasFixedWarningFlagVisitor = HasFlagVisitor<ProjectActivityFixedFlagGraphic>;
using RemoveFixedWarningFlagVisitor = RemoveFlagVisitor<ProjectActivityFixedFlagGraphic>;
using HasMaterialWarningFlagVisitor = HasFlagVisitor<ProjectActivityMaterialFlagGraphic>;
using RemoveMaterialWarningFlagVisitor = RemoveFlagVisitor<ProjectActivityMaterialFlagGraphic>;
using HasAbsoluteConstraintFlagVisitor = HasFlagVisitor<PlanAbsoluteConstraintGraphic>;
using RemoveAbsoluteConstraintFlagVisitor = RemoveFlagVisitor<PlanAbsoluteConstraintGraphic>;

// The test and removal operations of the bar's flag upkeep, one pair per kind.
inline constexpr bool (&HasConstraintViolatedFlag)(Graphic*) = HasFlag<PlanConstraintViolatedFlagGraphic>;
// These names are references bound to one instantiation each, so they can be called or passed like
// plain functions.
inline constexpr void (&RemoveConstraintViolatedFlag)(Graphic*) =
    RemoveFlag<PlanConstraintViolatedFlagGraphic>;
inline constexpr bool (&HasAllocationWarningFlag)(Graphic*) = HasFlag<PlanAllocationWarningFlagGraphic>;
inline constexpr void (&RemoveAllocationWarningFlag)(Graphic*) = RemoveFlag<PlanAllocationWarningFlagGraphic>;
inline constexpr bool (&HasDecisionWarningFlag)(Graphic*) = HasFlag<PlanDecisionWarningFlagGraphic>;
inline constexpr void (&RemoveDecisionWarningFlag)(Graphic*) = RemoveFlag<PlanDecisionWarningFlagGraphic>;
inline constexpr bool (&HasNoteFlag)(Graphic*) = HasFlag<PlanProjectActivityNoteFlagGraphic>;
inline constexpr void (&RemoveNoteFlag)(Graphic*) = RemoveFlag<PlanProjectActivityNoteFlagGraphic>;
// Tests the same kind as HasFixedWarningFlagVisitor; the function names of the fixed and material
// pairs leave out "Warning".
inline constexpr bool (&HasFixedFlag)(Graphic*) = HasFlag<ProjectActivityFixedFlagGraphic>;
inline constexpr void (&RemoveFixedFlag)(Graphic*) = RemoveFlag<ProjectActivityFixedFlagGraphic>;
inline constexpr bool (&HasMaterialFlag)(Graphic*) = HasFlag<ProjectActivityMaterialFlagGraphic>;
inline constexpr void (&RemoveMaterialFlag)(Graphic*) = RemoveFlag<ProjectActivityMaterialFlagGraphic>;
inline constexpr bool (&HasAbsoluteConstraintFlag)(Graphic*) = HasFlag<PlanAbsoluteConstraintGraphic>;
inline constexpr void (&RemoveAbsoluteConstraintFlag)(Graphic*) = RemoveFlag<PlanAbsoluteConstraintGraphic>;
