#pragma once

#include "core/time/SpecialDateStorage.h"

// The special days manager's storage in table SpecialDate.
class DatabaseSpecialDateStorage : public SpecialDateStorage
{
public:
    void LoadAll(std::vector<Time>& dates) override;
    void Delete(const Time& date) override;
    void Insert(const Time& date) override;
};

// Makes the special days manager keep its dates in the open data source.
void InstallSpecialDateStorage();
