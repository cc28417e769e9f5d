/*
 * Protects stored project columns that the program can show only in altered form. After a load,
 * KeepOddProjectColumns records what the project shows for each such column and reports the row
 * once. Before an update, KeptProjectColumns compares that record with the project's present
 * values and names the columns to leave alone.
 */
#include "db/projects/OddProjectColumns.h"

#include "core/projects/Project.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/StoredValues.h"
#include "platform/broker/Broker.h"

#include <utility>

template <class TimeT>
void KeepOddProjectColumns(const Broker& broker, const char* table, std::int64_t id, Project<TimeT>& project)
{
    KeptColumns kept;
    std::string notes;
    // An empty text means the column is fine and is skipped; other texts are joined with "; " into
    // one report.
    auto note = [&](const char* column, const std::string& text, std::string shown) {
        if (text.empty()) return;
        notes += (notes.empty() ? "" : "; ") + text;
        kept.Keep(column, std::move(shown));
    };
    note("shortTitle", OddTextNote(broker, {1, "short title", project.ShortTitle().Chars()}),
         project.ShortTitle().Chars());
    note("title", OddTextNote(broker, {2, "title", project.Title().Chars()}), project.Title().Chars());
    note("site", OddTextNote(broker, {3, "site", project.Site()}), project.Site());
    const std::string colour = std::to_string(project.GetColor());
    // The range test uses the integer as fetched, since the project holds only the colour it
    // shows.
    const std::string wide =
        NumberFault("colour", broker.FetchedInteger(4), LowestStoredColour, HighestStoredColour);
    note("color", wide.empty() ? wide : wide + ", shown as " + colour, colour);
    if (notes.empty()) return;
    ReportShownRow(table, id,
                      notes + (kept.Count() == 1 ? ": the column stays as stored unless it is changed"
                                                 : ": the columns stay as stored unless they are changed"));
    // Moved last, because the report above still needs the count.
    project.GetKeptColumns() = std::move(kept);
}

// A column stays on the list only while its value is unchanged: if "Roof" was kept as title and
// the user makes it "Roof 2", title is no longer named and the update writes it.
template <class TimeT> std::vector<std::string> KeptProjectColumns(const Project<TimeT>& project)
{
    const KeptColumns& kept = project.GetKeptColumns();
    std::vector<std::string> columns;
    if (kept.Empty()) return columns;
    if (kept.Keeps("shortTitle", project.ShortTitle().Chars())) columns.push_back("shortTitle");
    if (kept.Keeps("title", project.Title().Chars())) columns.push_back("title");
    if (kept.Keeps("site", project.Site())) columns.push_back("site");
    if (kept.Keeps("color", std::to_string(project.GetColor()))) columns.push_back("color");
    return columns;
}

template void KeepOddProjectColumns(const Broker&, const char*, std::int64_t, Project<Time>&);
template void KeepOddProjectColumns(const Broker&, const char*, std::int64_t, Project<TimeSpan>&);
template std::vector<std::string> KeptProjectColumns(const Project<Time>& project);
template std::vector<std::string> KeptProjectColumns(const Project<TimeSpan>& project);
