#include "PlanDatabase.h"

#include "catalogues/CreateVacanceHandle.h"
#include "catalogues/EditVacanceHandle.h"
#include "catalogues/VacanciesDialog.h"
#include "core/EventSubscriber.h"
#include "core/Person.h"
#include "core/TypedOnEventEntry.h"
#include "core/Vacance.h"
#include "core/VacanciesChangedEvent.h"
#include "db/VacancyStore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The periods of the vacancy events, as they arrive.
class VacancyEvents : public EventSubscriber
{
public:
    VacancyEvents()
    {
        AddEntry(new TypedOnEventEntry<VacancyEvents, VacanciesChangedEvent>(this, &VacancyEvents::On));
    }
    std::vector<Range<Time>> periods;

private:
    void On(VacanciesChangedEvent* event) { periods.push_back(event->GetPeriod()); }
};

// Anna with one stored vacancy, 2031-03-10 to 2031-03-20, in memory and in table Vacancy.
class VacanciesCommitTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        // The tables a vacancy's write clears the employee's assignments in; none of them has rows.
        for (const char* table :
             {"Resource (id INTEGER, resourceType INTEGER, fra DATETIME, til DATETIME, seq INTEGER)",
              "PlanDuty (id INTEGER, resource INTEGER, info INTEGER, fra DATETIME, til DATETIME)",
              "PlanDutyResourceApplication (id INTEGER, vagt INTEGER, requirement INTEGER)",
              "PlanDutyAssignment (id INTEGER, requirement INTEGER, fra DATETIME, til DATETIME, "
              "autoAllocated "
              "INTEGER)",
              "PlanActivityAssignment (id INTEGER, requirement INTEGER, fra DATETIME, til DATETIME, "
              "autoAllocated INTEGER)",
              "PlanAssignment (activityAssignment INTEGER, vagtAssignment INTEGER)"})
            RunSql(std::string("CREATE TABLE ") + table);
        StoreOne();
    }
    void StoreOne()
    {
        auto vacancy = std::make_unique<Vacance>(0, Range<Time>(Date(2031, 3, 10), Date(2031, 3, 20)));
        ASSERT_EQ(InsertVacancy(anna, *vacancy), 0) << (messages.empty() ? "" : messages.back());
        stored = vacancy.get();
        const int id = vacancy->GetId();
        anna.GetVacancies().Insert(id, vacancy.release()).reset();
    }
    EditVacanceHandle& Edit() { return Add(std::make_unique<EditVacanceHandle>(anna, *stored)); }
    CreateVacanceHandle& Create(const Range<Time>& period)
    {
        return Add(std::make_unique<CreateVacanceHandle>(anna, period));
    }
    template <class Handle> Handle& Add(std::unique_ptr<Handle> handle)
    {
        Handle& added = *handle;
        dialog.EntriesOf(anna).push_back(std::move(handle));
        return added;
    }
    static std::vector<std::string> Rows()
    {
        return TextRows("SELECT id || '|' || person || '|' || fra || '|' || til FROM Vacancy ORDER BY id");
    }
    static Range<Time> Period(const Time& from, const Time& to) { return Range<Time>(from, to); }

    Person anna{5, "Anna", "AN", 0};
    Vacance* stored = nullptr;
    VacanciesDialog dialog;
    VacancyEvents events;
};

TEST_F(VacanciesCommitTest, WithoutAChangeNothingIsWrittenOrPublished)
{
    Edit();
    Create(Period(Date(2031, 4, 1), Date(2031, 4, 2))).MarkDeleted();
    dialog.CommitVacancies();
    EXPECT_TRUE(events.periods.empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|5|2031-03-10 00:00:00|2031-03-20 00:00:00"}));
}

// Each kind of change reports its period against the starting bounds 2030-01-01 and 1980-01-01,
// which take part in the minimum and the maximum; an edited vacancy reports its old and new
// periods together, a deleted one the period it had.
TEST_F(VacanciesCommitTest, TheReportedPeriodCoversEveryChange)
{
    const Time bound = Date(2030, 1, 1);
    struct Case {
        const char* name;
        std::function<void()> change;
        Range<Time> reported;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"new",
         [&] { Create(Period(Date(2031, 3, 1), Date(2031, 3, 5))); },
         Period(bound, Date(2031, 3, 5)),
         {"1|5|2031-03-10 00:00:00|2031-03-20 00:00:00", "2|5|2031-03-01 00:00:00|2031-03-05 00:00:00"}},
        {"moved later",
         [&] { Edit().SetPeriod(Period(Date(2031, 5, 1), Date(2031, 5, 3))); },
         Period(bound, Date(2031, 5, 3)),
         {"1|5|2031-05-01 00:00:00|2031-05-03 00:00:00"}},
        {"moved earlier",
         [&] { Edit().SetPeriod(Period(Date(2029, 5, 1), Date(2029, 5, 3))); },
         Period(Date(2029, 5, 1), Date(2031, 3, 20)),
         {"1|5|2029-05-01 00:00:00|2029-05-03 00:00:00"}},
        {"deleted after an edit",
         [&] {
             EditVacanceHandle& edit = Edit();
             edit.SetPeriod(Period(Date(2032, 1, 1), Date(2032, 1, 2)));
             edit.MarkDeleted();
         },
         Period(bound, Date(2031, 3, 20)),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        dialog.CommitVacancies();
        EXPECT_EQ(events.periods, std::vector<Range<Time>>{c.reported});
        EXPECT_EQ(Rows(), c.rows);
        // Memory follows the table.
        std::vector<std::string> held;
        for (const auto& [id, vacancy] : anna.GetVacancies())
            held.push_back(std::to_string(id));
        EXPECT_EQ(held.size(), c.rows.size());
        // The one stored vacancy again, and nothing pending, for the next case.
        events.periods.clear();
        dialog = VacanciesDialog();
        anna.GetVacancies().DeleteAll();
        RunSql("DELETE FROM Vacancy");
        StoreOne();
    }
}

// A write the table refuses is reported; the vacancy in memory keeps its period, nothing is
// published for it, and the commit goes on with the next entry.
TEST_F(VacanciesCommitTest, ARefusedWriteIsReportedAndChangesNothingInMemory)
{
    RunSql("CREATE TRIGGER NoUpdate BEFORE UPDATE ON Vacancy BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    Edit().SetPeriod(Period(Date(2031, 5, 1), Date(2031, 5, 3)));
    Create(Period(Date(2031, 6, 1), Date(2031, 6, 2)));
    dialog.CommitVacancies();
    EXPECT_EQ(messages, std::vector<std::string>{"The vacancy could not be saved."});
    EXPECT_EQ(stored->GetPeriod(), Period(Date(2031, 3, 10), Date(2031, 3, 20)));
    EXPECT_EQ(events.periods, std::vector<Range<Time>>{Period(Date(2030, 1, 1), Date(2031, 6, 2))});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|5|2031-03-10 00:00:00|2031-03-20 00:00:00",
                                                "2|5|2031-06-01 00:00:00|2031-06-02 00:00:00"}));
}
} // namespace
