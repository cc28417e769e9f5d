#include "db/projects/ProjectSearch.h"

#include <string>

namespace
{
// Matches the text anywhere; its LIKE wildcards and the escape character itself are escaped.
std::string ContainsPattern(const char* text)
{
    std::string pattern = "%";
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c == '%' || *c == '_' || *c == '!') pattern += '!';
        pattern += *c;
    }
    return pattern + "%";
}
} // namespace

void SearchProjects(const char* text, ProjectCandidateList& list)
{
    SearchProjectBroker broker(&list);
    const std::string pattern = ContainsPattern(text);
    broker.AutoSelect("shortTitle LIKE ? ESCAPE '!' OR title LIKE ? ESCAPE '!'", {pattern, pattern}, nullptr);
}
