/*
 * Checks how the resource rows of a plan are read and written: which rows a load takes and in what
 * order, and which ids and sequence numbers a save gives out. A row names its employee by id, so
 * the fixture first puts three people into the shared list.
 */
#include "../CatalogueFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "db/plan/ResourceStorage.h"

#include <memory>
#include <vector>

namespace
{

Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

class ResourceStorageTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        for (int id : {5, 6, 7}) {
            auto* person = new Person(id, "Employee", "EM", 0);
            PersonList->Insert(Row<Person>(id, 1), person);
            people.push_back(person);
        }
        // Nothing looks at what this load brings. It is run for its effect on the database, before
        // the tests insert rows with plain SQL.
        Structure<Resource> none(nullptr, nullptr, &window);
        LoadResources(none);
    }

    std::vector<int> LoadedIds()
    {
        Structure<Resource> rows(nullptr, nullptr, &window);
        LoadResources(rows);
        std::vector<int> ids;
        for (const Resource* resource : rows)
            ids.push_back(resource->GetId());
        return ids;
    }

    // The structures keep a pointer to this range, so it has to live longer than they do.
    Range<Time> window{Date(2024, 3, 1), Date(2024, 7, 1)};
    std::vector<Person*> people;
};

} // namespace

TEST_F(ResourceStorageTest, RowsLoadBySequenceThenIdWithinTheWindow)
{
    // Rows 3 and 4 share sequence 2, so the id decides between them. The two rows that must be
    // left out have sequence 0 and would head the list if they were taken.
    RunSql("INSERT INTO Resource (id, resourceType, fra, til, seq) VALUES "
           "(4, 5, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 2), "
           "(3, 6, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 2), "
           "(9, 7, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 1), "
           // Outside the window, and of an employee missing from the catalogue.
           "(10, 5, '2024-08-01 00:00:00', '2025-01-01 00:00:00', 0), "
           "(11, 99, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 0)");
    EXPECT_EQ(LoadedIds(), (std::vector<int>{9, 3, 4}));
}

TEST_F(ResourceStorageTest, SavingNumbersAndWritesEveryRow)
{
    {
        Structure<Resource> rows(nullptr, nullptr, &window);
        for (Person* person : people)
            rows.Append(new Resource(&rows, 0, 0, person, Range<Time>(Date(2024, 1, 1), Date(2025, 1, 1))));
        rows.SetFlag(1);
        SaveResources(rows);
        EXPECT_FALSE(rows.IsDirty());
        EXPECT_EQ(rows.Front()->GetId(), 1);
        EXPECT_EQ(rows.Back()->GetId(), 3);
    }
    EXPECT_EQ(IntRows("SELECT id, resourceType, seq FROM Resource ORDER BY id", 3),
              (std::vector<std::vector<int>>{{1, 5, 1}, {2, 6, 2}, {3, 7, 3}}));
    // A retired row to delete goes; the others are renumbered.
    Structure<Resource> rows(nullptr, nullptr, &window);
    LoadResources(rows);
    ASSERT_EQ(rows.Count(), 3u);
    // The row at index 1 has id 2. Passing it to the retired list is what tells the save to delete
    // it. The others keep their ids, and row 3 moves up from sequence 3 to 2.
    rows.GetRetiredToDelete().Append(rows.Remove(rows.At(1)).release());
    SaveResources(rows);
    EXPECT_EQ(IntRows("SELECT id, seq FROM Resource ORDER BY id", 2),
              (std::vector<std::vector<int>>{{1, 1}, {3, 2}}));
}
