/*
 * Reads work sheets that overlap a period and writes a list of them back. The three loaders differ
 * only in the SQL condition they build; Load runs it through a WorkSheetBroker, which appends to
 * the caller's list. SaveWorkSheets walks the list inside SaveWhole, deleting, updating or
 * inserting sheet by sheet, and puts the ids and changed flags in memory back when the save did
 * not go through.
 */
#include "db/plan/WorkSheetStorage.h"

#include "core/plan/Resource.h"
#include "core/projects/ProjectActivity.h"
#include "db/framework/IdSequence.h"
#include "db/framework/SaveWhole.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TimestampConversion.h"
#include "db/plan/WorkSheetBroker.h"

#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// Both comparisons are strict, so sheets that only touch the period do not match: for 8:00 to
// 12:00, a sheet from 12:00 to 13:00 fails "fra < 12:00". A head that holds a term of its own must
// end in "and".
std::string PeriodCondition(const std::string& head, const Range<Time>& period)
{
    std::ostringstream condition;
    condition << head << "til > ";
    FormatSqlDate(condition, period.From()) << " and fra < ";
    FormatSqlDate(condition, period.To());
    return condition.str();
}

void Load(const Plan<Time>* plan, const ProjectList<Time>* projects, const std::string& condition,
          WorkSheetList& list)
{
    if (!plan || !projects) return;
    // Each load takes a fresh broker, because a broker remembers the row ids it has read and would
    // skip them the second time.
    WorkSheetBroker broker;
    broker.LoadInto(*plan, *projects, condition.c_str(), list);
}

// A sheet that its loads would leave out is not written: the save fails, naming it.
bool Refused(const WorkSheet& sheet)
{
    // The same division as in Fill, so the check sees the number that would be written.
    const std::string fault = WorkSheetBroker::DurationFault(sheet.duration.Seconds() / 60);
    if (fault.empty()) return false;
    const std::string text =
        "The work sheet of " + DateText(sheet.period.From()) + " cannot be stored: " + fault + ".";
    ReportStorageFailure(-1, text.c_str());
    return true;
}

void Fill(DBWorkSheet& record, const WorkSheet& sheet)
{
    record.id = sheet.id;
    // The broker reads activity 0 back as a sheet without an activity.
    record.activity = sheet.activity ? sheet.activity->GetId() : 0;
    record.resource = sheet.resource ? sheet.resource->GetId() : 0;
    record.fra = TimeToTimestamp(sheet.period.From());
    record.til = TimeToTimestamp(sheet.period.To());
    // Whole minutes: 5400 seconds become 90. SaveWorkSheets calls Refused before Fill, so the
    // number lies between 0 and LargestMinutes here.
    record.duration = static_cast<int>(sheet.duration.Seconds() / 60);
}

} // namespace

void LoadWorkSheetsOfResource(const Plan<Time>* plan, const ProjectList<Time>* projects,
                              const Resource& resource, const Range<Time>& period, WorkSheetList& list)
{
    Load(plan, projects,
         PeriodCondition("     resource = " + std::to_string(resource.GetId()) + " and ", period), list);
}

void LoadWorkSheetsOfActivity(const Plan<Time>* plan, const ProjectList<Time>* projects,
                              const ProjectActivity<Time>& activity, const Range<Time>& period,
                              WorkSheetList& list)
{
    Load(plan, projects,
         PeriodCondition("     activity = " + std::to_string(activity.GetId()) + " and ", period), list);
}

void LoadWorkSheets(const Plan<Time>* plan, const ProjectList<Time>* projects, const Range<Time>& period,
                    WorkSheetList& list)
{
    Load(plan, projects, PeriodCondition("     ", period), list);
}

SaveResult SaveWorkSheets(WorkSheetList& list)
{
    // The ids the inserts hand out and the changed flags, as they were: a sheet the database did not
    // take is stored again at the next try.
    std::vector<std::pair<int, int>> before;
    // The copies are matched to the sheets by index, so the list must keep its length and order
    // until the save is over.
    for (const auto& sheet : list)
        before.emplace_back(sheet->id, sheet->changed);
    const SaveResult result = SaveWhole([&list] {
        SequenceSave save;
        {
            WorkSheetBroker broker;
            for (const auto& sheet : list) {
                // Tested first, so a removed sheet is not checked for its duration, and one that
                // was never stored (id 0) needs no statement.
                if (sheet->removed) {
                    if (sheet->id != 0) {
                        // The record is shared by all sheets of the loop; clearing it drops the
                        // values of the sheet before.
                        broker.record = DBWorkSheet{};
                        broker.record.id = sheet->id;
                        broker.DeleteThing(&broker.record);
                    }
                } else if ((sheet->id == 0 || sheet->changed) && Refused(*sheet)) {
                    // The first refused sheet ends the loop. Stored sheets without changes do not
                    // get this check, as nothing of them is written.
                    break;
                } else if (sheet->id != 0) {
                    if (sheet->changed) {
                        Fill(broker.record, *sheet);
                        broker.UpdateThing(&broker.record);
                    }
                } else {
                    // The id is set before Fill, which copies it into the record. With the counter
                    // at 41 the sheet gets 42.
                    sheet->id = static_cast<int>(++save.Counter());
                    Fill(broker.record, *sheet);
                    broker.InsertThing(&broker.record);
                }
                // Cleared before the outcome of the whole save is known; the restore below brings
                // the flag back if it fails.
                sheet->changed = 0;
            }
        }
        save.End();
    });
    // Without this, a new sheet would keep an id that is not in the database, and the next try
    // would update it instead of inserting it.
    if (!result.saved)
        for (std::size_t i = 0; i < list.size(); ++i)
            std::tie(list[i]->id, list[i]->changed) = before[i];
    return result;
}
