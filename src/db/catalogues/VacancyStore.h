#pragma once

class Person;
class Vacance;

// The vacancy dialog's writes; none of them changes the employee's vacancies in memory. Insert and
// Update write the row and then, in the same transaction and only when the row was written,
// delete the employee's stored assignments on the duties that overlap the (new) period. Each
// gives 0 when all of it was done, else the code of the failed statement and nothing is kept
// (except the id that InsertVacancy gave the vacancy).
int InsertVacancy(const Person& person, Vacance& vacancy);
int UpdateVacancy(const Person& person, const Vacance& vacancy);
// Deletes the row only; no assignment is touched.
int DeleteVacancy(const Person& person, const Vacance& vacancy);
