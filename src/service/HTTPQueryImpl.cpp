/*
 * Splits a raw query once, in the constructor, into two maps keyed by name: one holds the words,
 * the other the offset at which the last piece of that name begins. The lookups read only these
 * maps and the kept copy of the query. Nothing changes after construction, so the pointers they
 * return stay valid as long as the object.
 */
#include "service/HTTPQueryImpl.h"

HTTPQueryImpl::HTTPQueryImpl(const std::string& raw) : raw_(raw)
{
    std::size_t start = 0;
    for (;;) {
        std::size_t end = raw_.find('&', start);
        std::string piece = raw_.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t equals = piece.find('=');
        // A piece without "=" is dropped, while "=x" is kept under the empty name.
        if (equals != std::string::npos) {
            std::string name = piece.substr(0, equals);
            std::vector<std::string>& words = words_[name];
            std::size_t from = equals + 1;
            // Runs at least once, so "a=" stores one empty word. "a=1+2&a=3" gives a the words 1,
            // 2 and 3 and the position 6.
            for (;;) {
                std::size_t plus = piece.find('+', from);
                words.push_back(
                    piece.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
            positions_[name] = start;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

int HTTPQueryImpl::GetCount(const char* name)
{
    if (!name) return 0;
    auto found = words_.find(name);
    return found == words_.end() ? 0 : static_cast<int>(found->second.size());
}

const char* HTTPQueryImpl::GetValue(const char* name, int index)
{
    if (!name) return nullptr;
    auto found = words_.find(name);
    if (found == words_.end() || index < 0 || static_cast<std::size_t>(index) >= found->second.size())
        return nullptr;
    return found->second[static_cast<std::size_t>(index)].c_str();
}

const char* HTTPQueryImpl::GetFirstValue(const char* name)
{
    return GetValue(name, 0);
}

const char* HTTPQueryImpl::GetFrom(const char* name)
{
    if (!name) return nullptr;
    auto found = positions_.find(name);
    return found == positions_.end() ? nullptr : raw_.c_str() + found->second;
}
