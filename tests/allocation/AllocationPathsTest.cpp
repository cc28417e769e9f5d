#include "AllocationFixture.h"
#include "AllocationRun.h"
#include "allocation/AllocateCommand.h"
#include "allocation/DayCollection.h"
#include "allocation/DayCollector.h"
#include "allocation/RowNumbering.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/TheList.h"
#include "core/catalogues/Turnus.h"
#include "core/catalogues/TurnusCalculator.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace allocation_fixture;

// A fortnight of a few employees and tasks drawn from the seed: duties overnight, touching
// midnight or overlapping an absence, activities of one or two requirements, some already paired,
// and a rota of the first two employees moving them through their places every other day.
class PathWorld
{
public:
    explicit PathWorld(unsigned seed) : random_(seed)
    {
        for (int i = 0; i < 6; ++i)
            employees_.push_back(world.AddEmployee({1 + Pick(4), 1 + Pick(4)}));
        std::vector<ActivityRow*> rows;
        for (int t = 0; t < 4; ++t) {
            TaskType* team = world.AddTeam({{1 + Pick(4)}, {1 + Pick(4), 1 + Pick(4)}});
            if (Pick(4) == 0)
                team->GetMembers() = {employees_[static_cast<std::size_t>(Pick(6))]->GetItem()->GetPerson()};
            rows.push_back(world.RowOf(world.AddTask(team)));
        }
        // Before the duties, which learn their absence when they are made.
        world.AddVacancy(employees_[static_cast<std::size_t>(Pick(6))], Span(3 + Pick(12), 0, 12));
        for (int day = 3; day < 17; ++day) {
            for (DutyRow* row : employees_) {
                if (Pick(5) == 0) continue;
                const int from = Pick(6) == 0 ? 20 + Pick(3) : 5 + Pick(6);
                // Evening duties end at midnight or run into the next day.
                if (from >= 20)
                    world.AddDuty(row, Range<Time>(At(day, from), At(day + 1, Pick(2) * (2 + Pick(5)))));
                else
                    world.AddDuty(row, Span(day, from, from + 6 + Pick(4)));
            }
            for (ActivityRow* row : rows)
                if (Pick(3) != 0) {
                    const int from = 6 + Pick(8);
                    Activity* activity =
                        world.AddActivity(row, Span(day, from, from + 1 + Pick(6), 0, Pick(2) * 30));
                    if (Pick(6) == 0) PairWithSomeDuty(*activity, day);
                }
        }
        rota_ = new Turnus(1, world.window.From(), 2);
        rota_->GetMembers() = {employees_[0]->GetItem()->GetPerson(), employees_[1]->GetItem()->GetPerson()};
        TheList<Turnus>::Instance().Insert(Row<Turnus>(1, 1), rota_);
    }
    ~PathWorld()
    {
        TheList<Turnus>::Instance().DeleteAll();
        BuildRotas(world.plan->GetDutySchema().GetStructure());
    }

    AllocationWorld world;

private:
    int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // A pair made before the run, with the first duty of the day that overlaps the activity and
    // holds no pair yet.
    void PairWithSomeDuty(Activity& activity, int day)
    {
        const Range<Time> period = activity.GetPeriod();
        for (DutyRow* row : employees_)
            for (const auto& [start, duty] : *row) {
                const Range<Time> shift = duty->GetPeriod();
                if (!(shift.From() < At(day + 1, 0)) || !shift.Overlaps(period)) continue;
                if (!PairedPieces(FirstApplication(duty.get())).empty()) continue;
                const Range<Time> common(std::max(shift.From(), period.From()),
                                         std::min(shift.To(), period.To()));
                model_fixture::Pair(FirstRequirement(&activity), FirstApplication(duty.get()), common);
                return;
            }
    }

    std::mt19937 random_;
    std::vector<DutyRow*> employees_;
    Turnus* rota_ = nullptr;
};

// The plan's pieces without addresses: rows by position, pieces by their times, partners by the
// row, item start, requirement and piece they lie in, with every modification flag.
std::string Content(AllocPlan& plan)
{
    std::map<const void*, std::string> places;
    auto name = [&places](const auto& schema, const char* side) {
        int r = 0;
        for (const auto* row : schema) {
            for (const auto& [start, item] : *row) {
                int q = 0;
                for (const auto* requirement : item->GetRequirements()) {
                    for (const auto& [from, piece] : requirement->GetAssignments())
                        places[piece.get()] = std::string(side) + std::to_string(r) + "@" +
                                              plan_invariants::Text(start) + "/" + std::to_string(q) + "@" +
                                              plan_invariants::Text(from);
                    ++q;
                }
            }
            ++r;
        }
    };
    name(plan.GetDutySchema(), "d");
    name(plan.GetActivitySchema(), "a");
    std::ostringstream out;
    auto write = [&](const auto& schema) {
        out << "schema d" << schema.IsDirty() << "\n";
        for (const auto* row : schema) {
            out << "row d" << row->IsDirty() << "\n";
            for (const auto& [start, item] : *row) {
                out << " item d" << item->IsDirty() << "\n";
                for (const auto* requirement : item->GetRequirements()) {
                    out << "  req d" << requirement->IsDirty();
                    for (const auto& [from, piece] : requirement->GetAssignments())
                        out << " " << places[piece.get()] << "-" << plan_invariants::Text(piece->To()) << " a"
                            << piece->IsAutomatic() << " to "
                            << (piece->GetPartner() ? places[piece->GetPartner()] : "-");
                    out << "\n";
                }
            }
        }
    };
    write(plan.GetDutySchema());
    write(plan.GetActivitySchema());
    out << "plan d" << plan.IsDirty();
    return out.str();
}

// Every day of a walk, with days skipped and the walk begun again: the day collectors list what
// the plain collection lists, on both sides, for both partial flags, as the rota moves on.
TEST(AllocationPaths, DayCollectorListsWhatThePlainCollectionLists)
{
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        PathWorld paths(seed);
        AllocationWorld& world = paths.world;
        NumberResources(world.plan->GetDutySchema().GetStructure());
        NumberTasks(world.plan->GetActivitySchema().GetStructure());
        BuildRotas(world.plan->GetDutySchema().GetStructure());
        std::size_t listed = 0;
        for (const int partial : {0, 1}) {
            DayCollector<Resource, Task> duties(world.plan->GetDutySchema(), partial);
            DayCollector<Task, Resource> activities(world.plan->GetActivitySchema(), partial);
            for (const int from : {2, 9, 5}) {
                ResetAndRotate(world.window.From());
                for (int day = 2; day <= 18; ++day) {
                    if (day >= from && (day + static_cast<int>(seed)) % 4 != 0) {
                        DutyApplicationList plainA, indexedA;
                        CollectDayApplications(world.plan->GetDutySchema(), At(day, 0), partial, plainA);
                        duties.Collect(At(day, 0), indexedA);
                        EXPECT_EQ(indexedA, plainA) << "partial " << partial << ", June " << day;
                        ActivityRequirementList plainR, indexedR;
                        CollectDayRequirements(world.plan->GetActivitySchema(), At(day, 0), partial, plainR);
                        activities.Collect(At(day, 0), indexedR);
                        EXPECT_EQ(indexedR, plainR) << "partial " << partial << ", June " << day;
                        listed += plainA.size() + plainR.size();
                    }
                    RotateAll(At(day + 1, 0));
                }
            }
        }
        EXPECT_GT(listed, 0u);
    }
}

// The same plans allocated by both paths: the same pieces, pairs and flags after Do, Undo and
// Redo, and as many requirements recorded for undo.
TEST(AllocationPaths, IndexedRunMakesThePairsOfThePlainRun)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<std::string> states[2];
        std::size_t recorded[2][2] = {};
        for (const AllocationPath path : {AllocationPath::Plain, AllocationPath::Indexed}) {
            const auto p = static_cast<std::size_t>(path == AllocationPath::Indexed);
            PathWorld paths(seed);
            AllocationWorld& world = paths.world;
            auto* command =
                new DutyAllocateCommand(world.plan->GetDutySchema(), world.plan->GetActivitySchema(),
                                        world.window.From(), world.window.To(), path);
            DoCommand(command);
            recorded[p][0] = command->GetDutyRecord().Count();
            recorded[p][1] = command->GetActivityRecord().Count();
            states[p].push_back(Content(*world.plan));
            GetUndoRegistry().Undo(world.plan.get());
            states[p].push_back(Content(*world.plan));
            GetUndoRegistry().Redo(world.plan.get());
            states[p].push_back(Content(*world.plan));
        }
        EXPECT_EQ(states[1], states[0]);
        EXPECT_EQ(recorded[1][0], recorded[0][0]);
        EXPECT_EQ(recorded[1][1], recorded[0][1]);
        EXPECT_NE(states[0][0], states[0][1]);
    }
}
} // namespace
