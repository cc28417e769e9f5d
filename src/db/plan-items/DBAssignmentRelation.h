#pragma once

// A row of PlanAssignment: which activity assignment goes with which duty assignment.
template <class TimeT> struct DBAssignmentRelation {
    unsigned activityAssignment = 0;
    unsigned vagtAssignment = 0;
};
