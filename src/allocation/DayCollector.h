#pragma once

#include "allocation/AllocationTypes.h"

#include <cstddef>
#include <utility>
#include <vector>

// The day collection of one plan side over a walk of increasing days, listing exactly what
// CollectDayApplications and CollectDayRequirements list. The rows' items are read once, with
// the start, end and absence the walk looks at, and each row keeps its place in them from one day
// to the next; the visiting order is built again only on a day whose rota changes a row's key.
// The allocation moves pieces only, so items, their periods and absences stay as they were read.
template <class Row, class Other> class DayCollector
{
public:
    using RowT = PlanSchemaRow<Row, Other, Time>;
    using ItemT = PlanItem<Row, Other, Time>;
    using RequirementT = Requirement<Row, Other, Time>;

    DayCollector(const PlanSchema<Row, Other, Time>& schema, int partial);
    DayCollector(const DayCollector&) = delete;
    DayCollector& operator=(const DayCollector&) = delete;

    // Appends the requirements that take part on the day (a Time at midnight).
    void Collect(const Time& day, std::vector<RequirementT*>& list);

private:
    struct Item {
        Time start;
        Time end;
        bool absent;
        const ItemT* item;
    };
    struct RowItems {
        const RowT* row;
        bool admitted;
        // In start order.
        std::vector<Item> items;
        // The first item starting after the end of the last day collected.
        std::size_t next = 0;
    };

    void Order();
    void Collect(RowItems& row, const Range<Time>& day, std::vector<RequirementT*>& list);

    int partial_;
    // In the schema's row order.
    std::vector<RowItems> rows_;
    std::vector<std::pair<int, int>> keys_;
    // Indexes into rows_ in visiting order.
    std::vector<std::size_t> order_;
    bool ordered_ = false;
    Time last_;
};

extern template class DayCollector<Resource, Task>;
extern template class DayCollector<Task, Resource>;
