#pragma once

// A row of table AcceptedQualification: a competence accepted by a work team's requirement, ranked.
struct DBAcceptedQualification {
    int requirement = 0;
    int priority = 0;
    int qualification = 0;
};
