/*
 * Exercises the catalogue lists, one per entry type, which are reached through
 * TheList<T>::Instance() and iterate in key order. The lists are shared by the whole process, so
 * the fixture clears them before and after each test. Entries made with new pass to the list,
 * which hands them back as a unique_ptr when they are replaced or removed.
 */
#include "core/catalogues/CatalogueLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Keeps the order of iteration, so comparing the result with a literal vector checks the sorting
// as well as the contents.
template <class T> std::vector<int> Ids()
{
    std::vector<int> ids;
    for (const auto& entry : TheList<T>::Instance())
        ids.push_back(entry.second->GetId());
    return ids;
}

class Catalogues : public ::testing::Test
{
protected:
    void SetUp() override { ClearCatalogueLists(); }
    void TearDown() override { ClearCatalogueLists(); }
};
} // namespace

TEST_F(Catalogues, SequencedKindsIterateBySequenceThenId)
{
    auto& competences = TheList<Qualification>::Instance();
    competences.Insert(Row<Qualification>(2, 5), new Qualification(5));
    competences.Insert(Row<Qualification>(2, 3), new Qualification(3));
    competences.Insert(Row<Qualification>(1, 9), new Qualification(9));
    // Sequence 1 puts id 9 first; 3 and 5 share sequence 2 and fall back to id order, although 5
    // was inserted before 3.
    EXPECT_EQ(Ids<Qualification>(), (std::vector<int>{9, 3, 5}));
    EXPECT_EQ(competences.Find(Row<Qualification>(2, 3))->GetId(), 3);
    EXPECT_EQ(competences.Find(Row<Qualification>(3, 3)), nullptr);
    EXPECT_EQ(competences.FindById(5)->GetId(), 5);
}

TEST_F(Catalogues, FindByIdTakesTheFirstInKeyOrder)
{
    auto& profiles = TheList<WorkHourProfile>::Instance();
    auto* late = new WorkHourProfile(4, 1);
    auto* early = new WorkHourProfile(4, 1);
    // Both profiles have id 4. The one with key 9 goes in first, so a search in order of insertion
    // would find it instead of the one with key 1.
    profiles.Insert(Row<WorkHourProfile>(9, 4), late);
    profiles.Insert(Row<WorkHourProfile>(1, 4), early);
    EXPECT_EQ(profiles.FindById(4), early);
    EXPECT_EQ(profiles.FindById(7), nullptr);
}

TEST_F(Catalogues, ReplacingAnEntryHandsTheOldOneBack)
{
    auto& employees = TheList<Person>::Instance();
    auto* first = new Person(1);
    EXPECT_EQ(employees.Insert(Row<Person>(1, 1), first), nullptr);
    std::unique_ptr<Person> displaced = employees.Insert(Row<Person>(1, 1), new Person(1));
    EXPECT_EQ(displaced.get(), first);
    EXPECT_EQ(employees.Count(), 1u);
    std::unique_ptr<Person> removed = employees.Remove(Row<Person>(1, 1));
    ASSERT_NE(removed, nullptr);
    EXPECT_TRUE(employees.IsEmpty());
    // Removing a key that is no longer there yields null.
    EXPECT_EQ(employees.Remove(Row<Person>(1, 1)), nullptr);
}

TEST_F(Catalogues, ClearingEmptiesEveryList)
{
    TheList<TaskType>::Instance().Insert(Row<TaskType>(3, 0), new TaskType(3));
    TheList<VagtType>::Instance().Insert(Row<VagtType>(1, 2), new VagtType(2, 1));
    TheList<Qualification>::Instance().Insert(Row<Qualification>(1, 2), new Qualification(2));
    TheList<Person>::Instance().Insert(Row<Person>(8, 1), new Person(8));
    TheList<WorkHourProfile>::Instance().Insert(Row<WorkHourProfile>(1, 6), new WorkHourProfile(6, 1));
    ClearCatalogueLists();
    EXPECT_TRUE(TaskTypeList->IsEmpty());
    EXPECT_TRUE(VagtTypeList->IsEmpty());
    EXPECT_TRUE(QualificationList->IsEmpty());
    EXPECT_TRUE(PersonList->IsEmpty());
    EXPECT_TRUE(TurnusList->IsEmpty());
    EXPECT_TRUE(WorkHourProfileList->IsEmpty());
}

TEST_F(Catalogues, PublishedPointersAreTheLists)
{
    EXPECT_EQ(TaskTypeList, &TheList<TaskType>::Instance());
    EXPECT_EQ(WorkHourProfileList, &TheList<WorkHourProfile>::Instance());
    // Filled and cleaned through the instance but checked through the global pointer.
    TheList<TaskType>::Instance().Insert(Row<TaskType>(3, 0), new TaskType(3));
    TheList<TaskType>::Instance().Cleanup();
    EXPECT_TRUE(TaskTypeList->IsEmpty());
}
