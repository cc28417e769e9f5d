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

void TellLines(const std::string& what, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        std::fprintf(stderr, "Oribast: %s: left out %s\n", what.c_str(), line.c_str());
    std::fflush(stderr);
    std::string text =
        "Reading " + what + ", the program left out " +
        (lines.size() == 1 ? std::string("one stored row") : std::to_string(lines.size()) + " stored rows") +
        " that it cannot take as " + (lines.size() == 1 ? "it is" : "they are") + ":\n";
    for (std::size_t i = 0; i < lines.size() && i < ShownLines; ++i)
        text += "\n" + lines[i];
    if (lines.size() > ShownLines)
        text += "\n... and " + std::to_string(lines.size() - ShownLines) + " more.";
    text += lines.size() == 1 ? "\n\nThe row stays in the database as it is."
                              : "\n\nThe rows stay in the database as they are.";
    Show(text);
}

} // namespace

std::vector<std::string> LeftOutLines(const std::vector<LeftOutRow>& rows)
{
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const LeftOutRow& row : rows)
        lines.push_back(row.Line());
    return lines;
}

void TellLoadGaps(const PlanID& row, const PlanLoadGaps& gaps)
{
    if (!gaps.failure.empty()) {
        std::string text = PlanName(row) + " cannot be opened: " + gaps.failure + ".";
        text[0] = 'T';
        std::fprintf(stderr, "Oribast: %s\n", text.c_str());
        std::fflush(stderr);
        Show(text);
        return;
    }
    if (!gaps.rows.empty()) TellLines(PlanName(row), gaps.rows);
}

void TellLeftOutRows(const std::string& what, const std::vector<LeftOutRow>& rows)
{
    if (!rows.empty()) TellLines(what, LeftOutLines(rows));
}
