#pragma once

#include <utility>
#include <vector>

// A sort key of a list's column header: the comparison answers whether the first item is greater
// than the second.
template <class T> class mygreater
{
public:
    mygreater() = default;
    mygreater(const mygreater&) = delete;
    mygreater& operator=(const mygreater&) = delete;
    virtual ~mygreater() = default;
    virtual bool operator()(const T* first, const T* second) const = 0;
};

// Ascending by insertion: each item goes before the first one it is not greater than, so equal
// keys end up in the reverse of their former order. Items are pointers, plain or owning.
template <class T, class Item> void SortByInsertion(std::vector<Item>& items, const mygreater<T>& greater)
{
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (auto& x : items) {
        auto at = sorted.begin();
        while (at != sorted.end() && greater(&*x, &**at))
            ++at;
        sorted.insert(at, std::move(x));
    }
    items.swap(sorted);
}
