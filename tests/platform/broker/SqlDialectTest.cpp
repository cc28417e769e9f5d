#include "platform/broker/SqlDialect.h"

#include <gtest/gtest.h>

namespace
{

struct Case {
    const char* in;
    const char* out;
};

TEST(SqlDialectTest, AccessFormsBecomeOdbcForms)
{
    const Case cases[] = {
        {"SELECT * FROM T WHERE fra > #3/1/2006#", "SELECT * FROM T WHERE fra > {ts '2006-03-01 00:00:00'}"},
        {"x < #12/31/2006# AND y > #1/1/2007#",
         "x < {ts '2006-12-31 00:00:00'} AND y > {ts '2007-01-01 00:00:00'}"},
        {"x = #1/2/2006 8:05:09#", "x = {ts '2006-01-02 08:05:09'}"},
        {"x = #1/2/2006 18:05#", "x = {ts '2006-01-02 18:05:00'}"},
        {"name = '#1/1/2006#'", "name = '#1/1/2006#'"},
        {"name = 'it''s #1/1/2006#' OR d = #2/2/2006#",
         "name = 'it''s #1/1/2006#' OR d = {ts '2006-02-02 00:00:00'}"},
        {"x = #13/1/2006#", "x = #13/1/2006#"},
        {"x = #1/1/06#", "x = #1/1/06#"},
        {"DELETE FROM PlanItem a WHERE a.id = 3", "DELETE FROM PlanItem AS a WHERE a.id = 3"},
        {"  delete from T b where b.x=1", "  delete from T AS b where b.x=1"},
        {"DELETE FROM T AS a WHERE a.id = 3", "DELETE FROM T AS a WHERE a.id = 3"},
        {"DELETE FROM T WHERE id = 3", "DELETE FROM T WHERE id = 3"},
        {"SELECT a FROM T a WHERE a.x = 1", "SELECT a FROM T a WHERE a.x = 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdaptStatement(c.in), c.out) << c.in;
}

} // namespace
