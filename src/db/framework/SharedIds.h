#pragma once

#include <cstdint>
#include <set>
#include <string>

// The ids of a table that more than one row holds, as another program may leave them. Of such an
// id a load takes the first row it reads and leaves the others out; since a write by id would
// reach them all, no change to the row taken is written either (the broker writes by a key only
// while one row holds it).
class SharedIds
{
public:
    explicit SharedIds(const char* table, const char* column = "id");

    bool Holds(std::int64_t id) const { return ids_.count(id) != 0; }
    // Whether this is the first row of the id that the load meets; the first row of a shared id is
    // reported once, as kept alone.
    bool First(std::int64_t id);

private:
    std::string table_;
    std::set<std::int64_t> ids_;
    std::set<std::int64_t> met_;
};
