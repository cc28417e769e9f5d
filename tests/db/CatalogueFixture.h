#pragma once

#include "DatabaseFixture.h"

#include <string>
#include <vector>

// A fresh database and empty catalogue lists for each test.
class CatalogueTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// The rows of a SELECT of integer columns, in the order the statement gives them.
std::vector<std::vector<int>> IntRows(const std::string& select, int columns);
// The first column of a SELECT of one text column.
std::vector<std::string> TextRows(const std::string& select);
// Every table with its number of rows, then the id sequence: what a rolled-back write must leave.
std::vector<std::string> DatabaseSnapshot();
