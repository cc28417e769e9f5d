#pragma once

#include "service/HTTPQuery.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// A query split at "&" into name=value pieces and each value at "+" into words, without any
// percent-decoding. A repeated name collects the words of all its pieces.
class HTTPQueryImpl final : public HTTPQuery
{
public:
    explicit HTTPQueryImpl(const std::string& raw);

    int GetCount(const char* name) override;
    const char* GetValue(const char* name, int index) override;
    const char* GetFirstValue(const char* name) override;
    const char* GetFrom(const char* name) override;

private:
    std::map<std::string, std::vector<std::string>> words_;
    std::map<std::string, std::size_t> positions_;
    std::string raw_;
};
