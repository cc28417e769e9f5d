#pragma once

#include "core/time/Time.h"

#include <string>

// One part of the program that announced its product id, version and build time.
class UpdateCandidate
{
public:
    UpdateCandidate(std::string name, std::string productId, std::string version, Time time)
        : name_(std::move(name)), productId_(std::move(productId)), version_(std::move(version)), time_(time)
    {
    }

    const std::string& Name() const { return name_; }
    const std::string& ProductId() const { return productId_; }
    const std::string& Version() const { return version_; }
    const Time& GetTime() const { return time_; }

private:
    std::string name_;
    std::string productId_;
    std::string version_;
    Time time_;
};
