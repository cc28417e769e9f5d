#pragma once

// A row of PlanDecisionPoint or TemplateDecisionPoint: whole days before the activity's start.
template <class TimeT> struct DBDecisionPoint {
    int id = 0;
    int activity = 0;
    int earliest = 0;
    int latest = 0;
};
