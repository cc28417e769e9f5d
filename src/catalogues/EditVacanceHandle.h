#pragma once

#include "catalogues/VacanceHandle.h"

class Vacance;

// A stored vacancy: an edit updates its row, a deletion deletes it once. The period reported
// after an edit is the union of the old and the new one, so that both are refreshed.
class EditVacanceHandle : public VacanceHandle
{
public:
    EditVacanceHandle(Person& person, Vacance& stored);

    int Commit() override;
    Time GetFrom() const override { return covered_.From(); }
    Time GetTo() const override { return covered_.To(); }

private:
    Vacance* stored_; // the employee's; null once deleted
    Range<Time> covered_;
};
