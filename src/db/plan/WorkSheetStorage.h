#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/WorkSheet.h"
#include "core/time/Range.h"
#include "db/framework/SaveResult.h"

// Work sheets overlapping a period, resolved against the open plan (its plan and project list);
// without an open plan nothing is loaded. The loaders append and never empty the list.
void LoadWorkSheetsOfResource(const Plan<Time>* plan, const ProjectList<Time>* projects,
                              const Resource& resource, const Range<Time>& period, WorkSheetList& list);
void LoadWorkSheetsOfActivity(const Plan<Time>* plan, const ProjectList<Time>* projects,
                              const ProjectActivity<Time>& activity, const Range<Time>& period,
                              WorkSheetList& list);
void LoadWorkSheets(const Plan<Time>* plan, const ProjectList<Time>* projects, const Range<Time>& period,
                    WorkSheetList& list);
// Inserts new sheets, updates changed ones and deletes removed stored ones, all or nothing; the list
// stays. A save that was rolled back leaves the sheets' ids and changed flags as they were.
SaveResult SaveWorkSheets(WorkSheetList& list);
