#pragma once

#include "core/time/Time.h"

#include <vector>

class Person;

// A rota of employees, an entry of the rota catalogue: every rotation period (whole days, at
// least 1) from its start, the positions of its members pass on to the next member.
class Turnus
{
public:
    using MemberList = std::vector<Person*>;

    explicit Turnus(int id = 0) : id_(id) {}
    Turnus(int id, const Time& start, int periodDays) : id_(id), start_(start), periodDays_(periodDays) {}
    Turnus(const Turnus&) = delete;
    Turnus& operator=(const Turnus&) = delete;

    int GetId() const { return id_; }
    const Time& GetStart() const { return start_; }
    int GetPeriodDays() const { return periodDays_ < 1 ? 1 : periodDays_; }
    // The members in rota order; not owned.
    MemberList& GetMembers() { return members_; }
    const MemberList& GetMembers() const { return members_; }

private:
    int id_;
    Time start_;
    int periodDays_ = 1;
    MemberList members_;
};
