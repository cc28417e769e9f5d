#pragma once

// A row of table ResourceQualification: a competence of an employee, ranked.
struct DBPersonQualifications {
    int ResourceType = 0;
    int Priority = 0;
    int Qualification = 0;
};
