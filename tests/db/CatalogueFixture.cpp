/*
 * Gives the tests plain SELECT results and a comparable summary of the database. Each broker binds
 * its own members as result columns and runs the statement in its constructor; CreateIt then
 * copies the bound values once per row, so the rows are complete as soon as the object exists.
 */
#include "CatalogueFixture.h"

#include "EngineSql.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/ColumnText.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/TableHelpers.h"

namespace
{

class IntRowsBroker : public SQLBroker
{
public:
    // The vector gets its full size before binding and never grows, because the broker keeps
    // pointers to its elements.
    IntRowsBroker(const std::string& select, int columns) : values_(static_cast<std::size_t>(columns))
    {
        for (int& value : values_)
            BindResult(&value);
        Select(select.c_str());
    }
    void CreateIt() override { rows.push_back(values_); }
    std::vector<std::vector<int>> rows;

private:
    std::vector<int> values_;
};

class TextRowsBroker : public SQLBroker
{
public:
    explicit TextRowsBroker(const std::string& select)
    {
        BindResult(&text_);
        Select(select.c_str());
    }
    void CreateIt() override { rows.emplace_back(text_); }
    std::vector<std::string> rows;

private:
    char text_[1024] = {};
};

} // namespace

void CatalogueTest::SetUp()
{
    DatabaseTest::SetUp();
    ClearCatalogueLists();
}

void CatalogueTest::TearDown()
{
    ClearCatalogueLists();
    DatabaseTest::TearDown();
}

std::vector<std::vector<int>> IntRows(const std::string& select, int columns)
{
    return IntRowsBroker(select, columns).rows;
}

std::vector<std::string> TextRows(const std::string& select)
{
    return TextRowsBroker(select).rows;
}

// An entry looks like "PlanDuty:1". Only row counts are compared, so a value changed inside an
// existing row does not show.
std::vector<std::string> DatabaseSnapshot()
{
    std::vector<std::string> state;
    for (const std::string& table : TextRows(EngineSql::TableNames()))
        state.push_back(table + ":" + std::to_string(TableSize(table.c_str())));
    for (const std::string& nr : TextRows("SELECT nr FROM SequenceNo"))
        state.push_back("sequence:" + nr);
    return state;
}
