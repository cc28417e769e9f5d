/*
 * Turns what a load could not take into lines, writes all of them to standard error and shows them
 * in a single message box. TellLoadGaps treats a failure as final and then skips the row lines;
 * otherwise both reporting functions end in TellLines.
 */
#include "app/LoadGapsReport.h"

#include "core/plan/PlanID.h"
#include "core/plan/PlanLoadGaps.h"
#include "db/framework/LeftOutRows.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/WinMessages.h"

#include <cstdio>

namespace
{

// More lines would not fit a message box on the screen; standard error has them all.
constexpr std::size_t ShownLines = 25;

void Show(const std::string& text)
{
    MessageBox(nullptr, text.c_str(), "Oribast", MB_OK | MB_ICONEXCLAMATION);
}

std::string PlanName(const PlanID& row)
{
    return std::string("the plan \"") + row.name.Chars() + "\"";
}

void AppendLines(std::string& text, const std::vector<std::string>& lines)
{
    // With 30 lines, 25 are shown and the text ends in "... and 5 more."; with exactly 25 nothing
    // is added.
    for (std::size_t i = 0; i < lines.size() && i < ShownLines; ++i)
        text += "\n" + lines[i];
    if (lines.size() > ShownLines)
        text += "\n... and " + std::to_string(lines.size() - ShownLines) + " more.";
}

// Rows left out first, then what the program takes all the same, each line saying how: a header
// over the second part that spoke of rows left out would tell the user of a loss that is none.
void TellLines(const std::string& what, const std::vector<std::string>& leftOut,
               const std::vector<std::string>& shown)
{
    for (const std::string& line : leftOut)
        std::fprintf(stderr, "Oribast: %s: left out %s\n", what.c_str(), line.c_str());
    for (const std::string& line : shown)
        std::fprintf(stderr, "Oribast: %s: %s\n", what.c_str(), line.c_str());
    // The message box waits for the user, so the lines are flushed out before it appears.
    std::fflush(stderr);
    std::string text;
    if (!leftOut.empty()) {
        const bool one = leftOut.size() == 1;
        text = "Reading " + what + ", the program left out " +
               (one ? std::string("one stored row") : std::to_string(leftOut.size()) + " stored rows") +
               " that it cannot take as " + (one ? "it is" : "they are") + ":\n";
        AppendLines(text, leftOut);
        text += one ? "\n\nThe row stays in the database as it is." : "\n\nThe rows stay in the database as they are.";
    }
    if (!shown.empty()) {
        // An empty text means that no row was left out, so this part has to open the message
        // itself; otherwise it continues the first part.
        text += text.empty() ? "Reading " + what + ", the program takes " : std::string("\n\nIt takes ");
        text += shown.size() == 1 ? "this as the line says:\n" : "these as each line says:\n";
        AppendLines(text, shown);
    }
    Show(text);
}

} // namespace

std::vector<std::string> LeftOutLines(const std::vector<LeftOutRow>& rows, bool shown)
{
    std::vector<std::string> lines;
    // Each row belongs to one of the two lists by its flag, so a call with false and one with true
    // cover all rows without repeats.
    for (const LeftOutRow& row : rows)
        if (row.shown == shown) lines.push_back(row.Line());
    return lines;
}

void TellLoadGaps(const PlanID& row, const PlanLoadGaps& gaps)
{
    if (!gaps.failure.empty()) {
        std::string text = PlanName(row) + " cannot be opened: " + gaps.failure + ".";
        // PlanName begins with a small "the" to fit inside a sentence; here it opens one.
        text[0] = 'T';
        std::fprintf(stderr, "Oribast: %s\n", text.c_str());
        std::fflush(stderr);
        Show(text);
        return;
    }
    if (gaps.AnyLines()) TellLines(PlanName(row), gaps.rows, gaps.shown);
}

void TellLeftOutRows(const std::string& what, const std::vector<LeftOutRow>& rows)
{
    // TellLines shows its box even when both lists are empty, so the check has to be made here.
    if (!rows.empty()) TellLines(what, LeftOutLines(rows, false), LeftOutLines(rows, true));
}
