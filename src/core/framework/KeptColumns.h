#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The columns of a stored row whose values the read could not take whole (binary data in a text, a
// text that goes on after a zero byte, a number wider than its field), each with what the object
// was given in its place. While the object still holds that, a save leaves the column as stored.
class KeptColumns
{
public:
    void Keep(std::string column, std::string given)
    {
        columns_.emplace_back(std::move(column), std::move(given));
    }
    // Whether the column is left as stored while the object holds this for it.
    bool Keeps(const std::string& column, const std::string& held) const;
    bool Empty() const { return columns_.empty(); }
    std::size_t Count() const { return columns_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> columns_;
};
