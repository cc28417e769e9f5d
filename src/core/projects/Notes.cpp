/*
 * Stores a text and derives its first non-empty line, clearing the old line beforehand so that
 * null, empty or all-line-feed input leaves none.
 */
#include "core/projects/Notes.h"

#include <string>

void Notes::SetText(const char* text)
{
    text_.AssignChars(text);
    firstLine_.Clear();
    if (!text || !*text) return;
    std::string copy(text);
    std::size_t from = copy.find_first_not_of('\n');
    if (from == std::string::npos) return;
    std::size_t to = copy.find('\n', from);
    firstLine_.AssignChars(
        copy.substr(from, to == std::string::npos ? std::string::npos : to - from).c_str());
}
