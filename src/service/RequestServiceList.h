/*
 * Serves a text set beforehand: it accepts a request without looking at it, and length and body
 * come from the same string.
 */
#pragma once

#include "service/HTTPService.h"

#include <string>
#include <utility>

// The built-in service: the paths of the registered services as text/plain.
class RequestServiceList final : public HTTPService
{
public:
    void SetText(std::string text) { text_ = std::move(text); }

    int Accept(HTTPServiceContextProvider*, HTTPRequestHeader*) override { return 1; }
    void Finish() override {}
    // Counts bytes, matching what WriteBody sends.
    int ContentLength() override { return static_cast<int>(text_.size()); }
    const char* ContentType() override { return "text/plain"; }
    void WriteBody(std::iostream* stream) override;

private:
    std::string text_;
};
