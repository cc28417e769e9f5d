/*
 * Gives each test a database connection and the program's services, and takes them down again.
 * Text queries run through a broker that collects one column, and DatabaseContent uses it to dump
 * the tables as lines that can be compared.
 */
#include "PlanDatabase.h"

#include "EngineSql.h"

#include "allocation/GenerateFromTemplates.h"
#include "app/ProgramServices.h"
#include "commands/structure/ResourceDutyGeneration.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/time/SpecialDayManager.h"
#include "db/framework/IdSequence.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "platform/broker/Connection.h"

namespace
{
class TextRowsBroker : public SQLBroker
{
public:
    // Select calls CreateIt for the rows found, so the buffer is bound first.
    explicit TextRowsBroker(const std::string& select)
    {
        BindResult(&text_);
        Select(select.c_str());
    }
    // Copies the text, as the next row overwrites the buffer.
    void CreateIt() override { rows.emplace_back(text_); }
    std::vector<std::string> rows;

private:
    char text_[4096] = {};
};
} // namespace

void PlanDatabaseTest::SetUp()
{
    // The lambda holds this, so TearDown must put the previous answerer back before the fixture
    // goes.
    previousAnswerer_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
        messages.emplace_back(text);
        return 1;
    });
    ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
    if (!SequenceTableExists()) CreateSequenceTable();
    ClearCatalogueLists();
    GetPlanServiceHooks() = PlanServiceHooks();
    // What the program installs at start-up, so that the tests see what the program sees.
    InstallProgramServices();
    GetSpecialDayManager().Cleanup();
}

void PlanDatabaseTest::TearDown()
{
    // First, while the connection and the catalogue entries used by the plan are still there.
    ClosePlan();
    GetPlanServiceHooks() = PlanServiceHooks();
    GetGenerateFromTemplatesUi().warn = nullptr;
    ResourceDutyGeneration() = nullptr;
    GetSpecialDayManager().SetStorage(nullptr);
    GetSpecialDayManager().Cleanup();
    ClearCatalogueLists();
    GetODBCConnection()->Close();
    SetMessageBoxAnswerer(previousAnswerer_);
}

void PlanDatabaseTest::RunSql(const std::string& statement)
{
    SQLBroker broker;
    broker.Execute(statement.c_str());
}

std::vector<std::string> PlanDatabaseTest::TextRows(const std::string& select)
{
    return TextRowsBroker(select).rows;
}

std::vector<std::string> PlanDatabaseTest::DatabaseContent()
{
    std::vector<std::string> content;
    for (const std::string& table : TextRows(EngineSql::TableNames())) {
        // Builds one SQL expression per table: for columns a and b of T it is 'T' || '|' || a ||
        // '|' || b, each column wrapped by ValueText.
        std::string row = "'" + table + "'";
        for (const std::string& column : TextRows(EngineSql::ColumnNames(table)))
            row += " || '|' || " + EngineSql::ValueText(column);
        content.push_back("== " + table);
        for (const std::string& line :
             TextRows("SELECT " + row + " FROM " + table + " " + EngineSql::RowOrder(row)))
            content.push_back(line);
    }
    return content;
}
