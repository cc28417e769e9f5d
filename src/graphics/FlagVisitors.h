/*
 * Tests for, or deletes, a flag graphic of one type beneath a bar. The visit methods forward to
 * one template that compares the visited type with the wanted one at compile time, and only a
 * match reaches the virtual Found. The testing visitor walks the bar while it is constructed and
 * keeps the result, while the removing one is passed to AcceptAll by RemoveFlag. Both depend on
 * AcceptAll stopping at the first nonzero answer; the inline functions at the end only choose the
 * type.
 */
#pragma once

#include "graphics/PlanAbsoluteConstraintGraphic.h"
#include "graphics/PlanAllocationWarningFlagGraphic.h"
#include "graphics/PlanConstraintViolatedFlagGraphic.h"
#include "graphics/PlanDecisionWarningFlagGraphic.h"
#include "graphics/PlanProjectActivityNoteFlagGraphic.h"
#include "graphics/ProjectActivityFixedFlagGraphic.h"
#include "graphics/ProjectActivityMaterialFlagGraphic.h"
#include "graphics/Visitor.h"

#include <type_traits>

// Meets the warning flags of one kind under a bar; the other kinds are passed over.
template <class Flag> class FlagVisitor : public Visitor
{
public:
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
    // G is deduced from the parameter of the calling visit method, so the branch is settled at
    // compile time without a cast. With Flag as PlanDecisionWarningFlagGraphic, only the decision
    // flag's visit calls Found; the other six return 0 and the walk goes on.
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
    // The walk reaches this class's Found because the base part is already built. A class derived
    // from this one could not replace Found for this walk, since its own part does not exist yet.
    // The bar must not be null.
    explicit HasFlagVisitor(Graphic* bar) { bar->AcceptAll(this); }
    int GetFound() const { return found_; }

protected:
    int Found(Graphic*) override
    {
        found_ = 1;
        return 1;
    }

private:
    // The initialiser runs before the constructor body, so it cannot overwrite the walk's result.
    int found_ = 0;
};

// Frees the first flag of the kind, in drawing order; the walk ends there, before the changed list.
template <class Flag> class RemoveFlagVisitor : public FlagVisitor<Flag>
{
protected:
    int Found(Graphic* flag) override
    {
        // Delete goes through the parent, which erases the flag from the very child list AcceptAll
        // is iterating. Answering 0 here would let that loop go on with invalid iterators. The
        // flag pointer is dead after this line.
        flag->Delete();
        return 1;
    }
};

template <class Flag> bool HasFlag(Graphic* bar)
{
    // Each call walks the tree anew, so the answer reflects the children as they are now.
    return HasFlagVisitor<Flag>(bar).GetFound() != 0;
}

template <class Flag> void RemoveFlag(Graphic* bar)
{
    // One call frees at most one flag, so a bar holding two of the kind keeps the second until
    // another call. Without a match the tree stays unchanged.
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
inline bool HasConstraintViolatedFlag(Graphic* bar)
{
    return HasFlag<PlanConstraintViolatedFlagGraphic>(bar);
}
inline void RemoveConstraintViolatedFlag(Graphic* bar)
{
    RemoveFlag<PlanConstraintViolatedFlagGraphic>(bar);
}
inline bool HasAllocationWarningFlag(Graphic* bar)
{
    return HasFlag<PlanAllocationWarningFlagGraphic>(bar);
}
inline void RemoveAllocationWarningFlag(Graphic* bar)
{
    RemoveFlag<PlanAllocationWarningFlagGraphic>(bar);
}
inline bool HasDecisionWarningFlag(Graphic* bar)
{
    return HasFlag<PlanDecisionWarningFlagGraphic>(bar);
}
inline void RemoveDecisionWarningFlag(Graphic* bar)
{
    RemoveFlag<PlanDecisionWarningFlagGraphic>(bar);
}
inline bool HasNoteFlag(Graphic* bar)
{
    return HasFlag<PlanProjectActivityNoteFlagGraphic>(bar);
}
inline void RemoveNoteFlag(Graphic* bar)
{
    RemoveFlag<PlanProjectActivityNoteFlagGraphic>(bar);
}
inline bool HasFixedFlag(Graphic* bar)
{
    return HasFlag<ProjectActivityFixedFlagGraphic>(bar);
}
inline void RemoveFixedFlag(Graphic* bar)
{
    RemoveFlag<ProjectActivityFixedFlagGraphic>(bar);
}
inline bool HasMaterialFlag(Graphic* bar)
{
    return HasFlag<ProjectActivityMaterialFlagGraphic>(bar);
}
inline void RemoveMaterialFlag(Graphic* bar)
{
    RemoveFlag<ProjectActivityMaterialFlagGraphic>(bar);
}
inline bool HasAbsoluteConstraintFlag(Graphic* bar)
{
    return HasFlag<PlanAbsoluteConstraintGraphic>(bar);
}
inline void RemoveAbsoluteConstraintFlag(Graphic* bar)
{
    RemoveFlag<PlanAbsoluteConstraintGraphic>(bar);
}
