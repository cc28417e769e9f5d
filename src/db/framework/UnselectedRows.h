#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "platform/broker/TimestampStruct.h"

#include <functional>
#include <string>

// A row of a dated table as such a table's reader sees it.
struct DatedRow {
    unsigned id = 0;
    int owner = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
};

// Leaves out every row that a SELECT of id, owner, start and end gives, for the reason the function
// gives it; the handler, where given, hears each too.
void LeaveOutDatedRows(const char* table, const std::string& select,
                       const std::function<std::string(const DatedRow&)>& reason,
                       const std::function<void(const DatedRow&)>& also = {});

// The rows of a dated table that the reads of a period do not select, though another program may
// have meant them for it: those without a start or an end (or with text that is no date), and those
// starting in the period that end before it. Each is left out with the reason its dates give; the
// handler, where given, hears it too. The owner column names the row the row belongs to.
void ReportUnselectedDatedRows(const char* table, const char* owner, const Range<Time>& period,
                               const std::function<void(const DatedRow&)>& also = {});
