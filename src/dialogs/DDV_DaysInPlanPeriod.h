#pragma once

class CDataExchange;

// On saving, a count of days before an activity's start may reach no further than the plan
// period is long, either way: otherwise the user is told the bounds and the exchange fails on the
// field's control.
void DDV_DaysInPlanPeriod(CDataExchange* exchange, int id, int days, int periodDays);
