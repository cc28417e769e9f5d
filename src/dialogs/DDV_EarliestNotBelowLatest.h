#pragma once

class CDataExchange;

// On saving, a window whose earliest bound is smaller than its latest one could never be met: the
// user is told and the exchange fails on the earliest bound's control.
void DDV_EarliestNotBelowLatest(CDataExchange* exchange, int earliest, int latest, int earliestId);
