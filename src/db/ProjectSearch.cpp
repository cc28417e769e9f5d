/*
 * Finds projects by a piece of their short title or title. SearchProjects turns the text into a
 * condition, and the broker runs it with the caller's list as its target.
 */
#include "db/ProjectSearch.h"

#include <string>

namespace
{
// The text 50% o'clock becomes '%50!% o''clock%' ESCAPE '!'. The escape character ! is escaped
// too, or it would swallow the character after it. A null text counts as empty and gives '%%',
// which matches any title that is not NULL.
std::string LikePattern(const char* text)
{
    std::string pattern = "'%";
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c == '\'')
            pattern += "''";
        else if (*c == '%' || *c == '_' || *c == '!')
            pattern += std::string("!") + *c;
        else
            pattern += *c;
    }
    return pattern + "%' ESCAPE '!'";
}
} // namespace

std::string ProjectSearchCondition(const char* text)
{
    const std::string pattern = LikePattern(text);
    return "shortTitle LIKE " + pattern + " OR title LIKE " + pattern;
}

void SearchProjects(const char* text, ProjectCandidateList& list)
{
    SearchProjectBroker broker(&list);
    // Held in a variable so that the pointer from c_str stays valid during the select.
    const std::string condition = ProjectSearchCondition(text);
    broker.AutoSelect(condition.c_str(), nullptr, 0);
}
