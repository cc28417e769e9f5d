#include "../VacancyFixture.h"

#include "catalogues/employees/ApplyVacancyChanges.h"
#include "catalogues/employees/CreateVacanceHandle.h"
#include "catalogues/employees/EditVacanceHandle.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Vacance.h"
#include "db/catalogues/VacancyStore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Anna with one stored vacancy, 2031-03-10 to 2031-03-20, in memory and in table Vacancy.
class VacanciesCommitTest : public VacancyTest
{
protected:
    void SetUp() override
    {
        VacancyTest::SetUp();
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
    VacanceHandle& Edit() { return Add(std::make_unique<EditVacanceHandle>(anna, *stored)); }
    VacanceHandle& Create(const Range<Time>& period)
    {
        return Add(std::make_unique<CreateVacanceHandle>(anna, std::make_unique<Vacance>(0, period)));
    }
    VacanceHandle& Add(std::unique_ptr<VacanceHandleImp> imp)
    {
        if (handles.empty()) handles.emplace_back(&anna, VacanceHandleList{});
        return *handles.front().second.emplace_back(std::make_unique<VacanceHandle>(std::move(imp)));
    }
    static void Move(VacanceHandle& handle, const Range<Time>& period)
    {
        handle.GetVacance().SetPeriod(period);
    }
    static std::vector<std::string> Rows() { return VacancyRows(); }
    static Range<Time> Period(const Time& from, const Time& to) { return Range<Time>(from, to); }

    Person anna{5, "Anna", "AN", 0};
    Vacance* stored = nullptr;
    VacanceHandleMap handles;
};

TEST_F(VacanciesCommitTest, WithoutAChangeNothingIsWrittenOrPublished)
{
    Edit();
    Create(Period(Date(2031, 4, 1), Date(2031, 4, 2))).MarkRemoved();
    ApplyVacancyChanges(handles);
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
         [&] { Move(Edit(), Period(Date(2031, 5, 1), Date(2031, 5, 3))); },
         Period(bound, Date(2031, 5, 3)),
         {"1|5|2031-05-01 00:00:00|2031-05-03 00:00:00"}},
        {"moved earlier",
         [&] { Move(Edit(), Period(Date(2029, 5, 1), Date(2029, 5, 3))); },
         Period(Date(2029, 5, 1), Date(2031, 3, 20)),
         {"1|5|2029-05-01 00:00:00|2029-05-03 00:00:00"}},
        {"deleted after an edit",
         [&] {
             VacanceHandle& edit = Edit();
             Move(edit, Period(Date(2032, 1, 1), Date(2032, 1, 2)));
             edit.MarkRemoved();
         },
         Period(bound, Date(2031, 3, 20)),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        ApplyVacancyChanges(handles);
        EXPECT_EQ(events.periods, std::vector<Range<Time>>{c.reported});
        EXPECT_EQ(Rows(), c.rows);
        // Memory follows the table.
        std::vector<std::string> held;
        for (const auto& [id, vacancy] : anna.GetVacancies())
            held.push_back(std::to_string(id));
        EXPECT_EQ(held.size(), c.rows.size());
        // The one stored vacancy again, and nothing pending, for the next case.
        events.periods.clear();
        handles.clear();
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
    Move(Edit(), Period(Date(2031, 5, 1), Date(2031, 5, 3)));
    Create(Period(Date(2031, 6, 1), Date(2031, 6, 2)));
    ApplyVacancyChanges(handles);
    EXPECT_EQ(messages, std::vector<std::string>{"The vacancy could not be saved."});
    EXPECT_EQ(stored->GetPeriod(), Period(Date(2031, 3, 10), Date(2031, 3, 20)));
    EXPECT_EQ(events.periods, std::vector<Range<Time>>{Period(Date(2030, 1, 1), Date(2031, 6, 2))});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|5|2031-03-10 00:00:00|2031-03-20 00:00:00",
                                                "2|5|2031-06-01 00:00:00|2031-06-02 00:00:00"}));
}
// Once stored, a new vacancy is an ordinary stored one: a later change updates its row.
TEST_F(VacanciesCommitTest, ANewVacancyOnceStoredIsUpdatedByTheNextCommit)
{
    VacanceHandle& added = Create(Period(Date(2031, 4, 1), Date(2031, 4, 2)));
    ApplyVacancyChanges(handles);
    Move(added, Period(Date(2031, 4, 5), Date(2031, 4, 7)));
    ApplyVacancyChanges(handles);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|5|2031-03-10 00:00:00|2031-03-20 00:00:00",
                                                "2|5|2031-04-05 00:00:00|2031-04-07 00:00:00"}));
    EXPECT_EQ(events.periods.back(), Period(Date(2030, 1, 1), Date(2031, 4, 7)));
    EXPECT_EQ(anna.GetVacancies().Count(), 2u);
}
} // namespace
