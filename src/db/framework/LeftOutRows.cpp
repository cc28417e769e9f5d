#include "db/framework/LeftOutRows.h"

namespace
{

thread_local LeftOutRowsScope* innermost = nullptr;

LeftOutRowsTeller& Teller()
{
    static LeftOutRowsTeller teller;
    return teller;
}

} // namespace

std::string LeftOutRow::Line() const
{
    return (key.empty() ? table : table + " " + key) + ": " + reason + ".";
}

LeftOutRowsScope::LeftOutRowsScope() : outer_(innermost)
{
    innermost = this;
}

LeftOutRowsScope::~LeftOutRowsScope()
{
    innermost = outer_;
}

bool LeftOutRowsScope::IsLeftOut(const std::string& table, const std::string& key) const
{
    return leftOut_.count({table, key}) != 0;
}

void LeftOutRowsScope::Record(const LeftOutRow& row)
{
    if (!row.shown) leftOut_.insert({row.table, row.key});
    if (keys_.insert({row.table, row.key}).second) rows_.push_back(row);
}

void LeftOutRowsScope::NoteTableCreation(const std::string& table, bool made)
{
    if (made)
        madeTables_.push_back(table);
    else
        storedTables_.insert(table);
}

void LeftOutRowsScope::NameMadeTables(const char* heldTable)
{
    if (storedTables_.count(heldTable) == 0) return;
    for (const std::string& table : madeTables_)
        for (LeftOutRowsScope* scope = this; scope; scope = scope->Outer())
            scope->Record(
                LeftOutRow{table, std::string(), "the table was missing and is made anew, empty", true});
}

void NoteTableCreation(const char* table, bool made)
{
    for (LeftOutRowsScope* scope = innermost; scope; scope = scope->Outer())
        scope->NoteTableCreation(table, made);
}

bool IsLeftOut(const char* table, std::int64_t id)
{
    return innermost && innermost->IsLeftOut(table, std::to_string(id));
}

namespace
{
void Report(const LeftOutRow& row)
{
    for (LeftOutRowsScope* scope = innermost; scope; scope = scope->Outer())
        scope->Record(row);
}
} // namespace

void ReportLeftOutRow(const char* table, const std::string& key, const std::string& reason)
{
    Report(LeftOutRow{table, key, reason});
}

void ReportShownRow(const char* table, std::int64_t id, const std::string& reason)
{
    Report(LeftOutRow{table, std::to_string(id), reason, true});
}

void ReportLeftOutRow(const char* table, std::int64_t id, const std::string& reason)
{
    ReportLeftOutRow(table, std::to_string(id), reason);
}

void SetLeftOutRowsTeller(LeftOutRowsTeller teller)
{
    Teller() = std::move(teller);
}

namespace
{
void RunAndTell(const std::string& what, const std::function<void()>& read, const char* heldTable)
{
    const bool alone = innermost == nullptr;
    std::vector<LeftOutRow> rows;
    {
        LeftOutRowsScope scope;
        read();
        if (heldTable) scope.NameMadeTables(heldTable);
        rows = scope.Rows();
    }
    if (alone && !rows.empty() && Teller()) Teller()(what, rows);
}
} // namespace

void ReadAndTell(const std::string& what, const std::function<void()>& read)
{
    RunAndTell(what, read, nullptr);
}

void OpenAndTell(const std::string& what, const char* heldTable, const std::function<void()>& read)
{
    RunAndTell(what, read, heldTable);
}
