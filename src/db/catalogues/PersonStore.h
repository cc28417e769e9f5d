#pragma once

class Person;

// The employee catalogue's writes: the employee's row and its ranked competences, each as one
// transaction. Each gives 0 when everything was written, else the code of the failed statement
// (nothing of the write is then kept, except the id that InsertPerson gave the employee).

// Gives the employee the next id of table ResourceType first.
int InsertPerson(Person& person);
int UpdatePerson(const Person& person);
// Deletes the row and the competences; vacancy and team rows stay.
int DeletePerson(const Person& person);
