#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A stored row that a load could not take: its table, its key as text and why, in words for the
// user.
struct LeftOutRow {
    std::string table;
    std::string key;
    std::string reason;
    // Shown all the same, only none of its changes is saved (a row of an id that others share).
    bool shown = false;

    // "PlanDuty 812: its employee row 5 has no row in the plan on 2025-03-04."
    std::string Line() const;
};

// Collects the rows that the loads on this thread leave out while it lives. Scopes nest: a row
// reaches every open scope. A row is listed once per table and key, with its first reason.
class LeftOutRowsScope
{
public:
    LeftOutRowsScope();
    LeftOutRowsScope(const LeftOutRowsScope&) = delete;
    LeftOutRowsScope& operator=(const LeftOutRowsScope&) = delete;
    ~LeftOutRowsScope();

    const std::vector<LeftOutRow>& Rows() const { return rows_; }
    // Whether a row of the table with this key was left out, not only shown unsaved.
    bool IsLeftOut(const std::string& table, const std::string& key) const;
    void Record(const LeftOutRow& row);
    LeftOutRowsScope* Outer() const { return outer_; }
    // A CREATE TABLE run while the scope is open, and whether it made its table.
    void NoteTableCreation(const std::string& table, bool made);
    // Names, in every open scope from this one out, each table that a CREATE TABLE made while this
    // scope was open, when another found the given table there already: the database held the
    // tables of what is opened and lacked those. Tables are made when first needed, so the given
    // one is one that only such an open makes: where it is made too, nothing is named.
    void NameMadeTables(const char* heldTable);

private:
    LeftOutRowsScope* outer_;
    std::vector<std::string> madeTables_;
    std::set<std::string> storedTables_;
    std::vector<LeftOutRow> rows_;
    std::set<std::pair<std::string, std::string>> keys_;
    std::set<std::pair<std::string, std::string>> leftOut_;
};

// Reports a row that is shown all the same, only not wholly as stored: some of its columns stay as
// stored, or none of its changes can be saved; the reason says which.
void ReportShownRow(const char* table, std::int64_t id, const std::string& reason);

// Whether the read in progress on this thread left that row out (false when no scope is open); a
// row shown without being saved is not left out.
bool IsLeftOut(const char* table, std::int64_t id);

// Tells every scope open on this thread of a CREATE TABLE and whether it made its table.
void NoteTableCreation(const char* table, bool made);

// Hands a row to every scope open on this thread; nothing happens without one.
void ReportLeftOutRow(const char* table, const std::string& key, const std::string& reason);
void ReportLeftOutRow(const char* table, std::int64_t id, const std::string& reason);

// Tells the user of the rows that a read left out, named by what was read ("the catalogues"); the
// program sets it at start-up. Without one nothing is told.
using LeftOutRowsTeller = std::function<void(const std::string& what, const std::vector<LeftOutRow>& rows)>;
void SetLeftOutRowsTeller(LeftOutRowsTeller teller);

// Runs a read in a scope of its own. When it left rows out and no scope was open around it (the
// read is not part of a larger one, such as a plan's open), they are told, once, named by what.
void ReadAndTell(const std::string& what, const std::function<void()>& read);
// The same for an open that also names the tables it made anew (see NameMadeTables).
void OpenAndTell(const std::string& what, const char* heldTable, const std::function<void()>& read);
