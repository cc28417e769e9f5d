#pragma once

class Qualification;

// The competence catalogue's writes. Each gives 0, or the code of the failed statement.
// Gives the competence the next id of table Qualification first.
int InsertQualification(Qualification& competence);
int UpdateQualification(const Qualification& competence);
// The catalogue asks IsQualificationUnused first.
int DeleteQualification(const Qualification& competence);
