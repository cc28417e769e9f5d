#pragma once

#include "catalogues/employees/PersonHandler.h"
#include "dialogs/mygreater.h"

class Person;

// Employees by name, byte by byte and case-sensitive; the vacancy register orders by it too.
class ComparePersonName : public mygreater<Person>
{
public:
    bool operator()(const Person* first, const Person* second) const override;
};

// The employee catalogue's sort keys: short name, first competence's abbreviation (none is the
// empty text), name.
class CompareInitials : public mygreater<PersonHandler>
{
public:
    bool operator()(const PersonHandler* first, const PersonHandler* second) const override;
};

class CompareCompetencies : public mygreater<PersonHandler>
{
public:
    bool operator()(const PersonHandler* first, const PersonHandler* second) const override;
};

class CompareName : public mygreater<PersonHandler>
{
public:
    bool operator()(const PersonHandler* first, const PersonHandler* second) const override;
};

// The abbreviation of the employee's first competence, or the empty text.
const char* FirstCompetenceInitials(const Person& person);
