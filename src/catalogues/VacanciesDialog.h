#pragma once

#include "catalogues/VacanceHandle.h"

#include <memory>
#include <vector>

class Person;

// The vacancy register's pending changes per employee; its window comes with the employee
// catalogues. CommitVacancies is what its OK runs.
class VacanciesDialog
{
public:
    using Entries = std::vector<std::unique_ptr<VacanceHandle>>;

    // The employee's list, made empty on first use; employees keep the order they came in.
    Entries& EntriesOf(Person& person);

    // Writes every pending change and publishes the period they cover, when any was written.
    void CommitVacancies();

private:
    std::vector<std::pair<Person*, Entries>> employees_;
};
