/*
 * Flattens a RelativeConstraint into plain integers, with its activities and project reduced to
 * their ids, ready to be bound to table columns.
 */
#pragma once

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

// A row of PlanRelativeConstraint or TemplateRelativeConstraint.
template <class TimeT> struct DBRelativeConstraint {
    int id = 0;
    int project = 0;
    int lhs = 0;
    int rhs = 0;
    int earliest = 0;
    int latest = 0;

    void Fill(const RelativeConstraint<TimeT>& constraint)
    {
        id = constraint.GetId();
        // The project comes from the left activity alone; Fill needs both activities set and the
        // left one in a project.
        project = constraint.GetLhs()->GetProject()->GetId();
        lhs = constraint.GetLhs()->GetId();
        rhs = constraint.GetRhs()->GetId();
        earliest = constraint.GetEarliest();
        latest = constraint.GetLatest();
    }
};
