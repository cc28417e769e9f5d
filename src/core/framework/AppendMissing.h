#pragma once

#include <algorithm>
#include <vector>

// Appends to c, in b's order, every element of b that a does not hold (by identity).
template <class T> void AppendMissing(const std::vector<T*>& a, const std::vector<T*>& b, std::vector<T*>& c)
{
    for (T* element : b)
        if (std::find(a.begin(), a.end(), element) == a.end()) c.push_back(element);
}
