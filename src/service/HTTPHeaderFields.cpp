/*
 * Stores a header's first line and named fields, and reads and writes them as text with lines
 * ended by carriage return and line feed. Reading passes the first line to SetFirstLine and the
 * later ones to ParseField, where OnField decides whether a field is stored.
 */
#include "service/HTTPHeaderFields.h"

#include <istream>
#include <ostream>

void HTTPHeaderFields::SetFirstLine(const std::string& line)
{
    firstLine_ = line;
}

const std::string& HTTPHeaderFields::GetFirstLine()
{
    return firstLine_;
}

const std::string& HTTPHeaderFields::SetField(const std::string& name, const std::string& value)
{
    std::string& stored = fields_[name];
    stored = value;
    return stored;
}

int HTTPHeaderFields::HasField(const std::string& name)
{
    return fields_.count(name) != 0;
}

const std::string& HTTPHeaderFields::GetField(const std::string& name)
{
    // Static because the caller receives a reference, which must stay valid after the return.
    static const std::string empty;
    auto found = fields_.find(name);
    return found == fields_.end() ? empty : found->second;
}

void HTTPHeaderFields::SetIntField(const std::string& name, int value)
{
    SetField(name, std::to_string(value));
}

void HTTPHeaderFields::ParseField(const std::string& line)
{
    // Only the first colon separates, so "Host: localhost:8080" keeps "localhost:8080" as its
    // value. A line without a colon is ignored.
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) return;
    std::string name = line.substr(0, colon);
    std::string value = line.substr(colon + 1);
    // For a value of nothing but blanks the search gives npos, and erase then empties it.
    value.erase(0, value.find_first_not_of(" \t\r\n\v\f"));
    if (OnField(name, value)) SetField(name, value);
}

std::istream& operator>>(std::istream& in, HTTPHeaderFields& header)
{
    char line[MaxHeaderLineLength + 1];
    std::size_t total = 0;
    bool first = true;
    for (;;) {
        // A line too long for the buffer sets failbit, which ends the loop and leaves the stream
        // failed for the caller.
        in.getline(line, sizeof line, '\r');
        // gcount counts the consumed carriage return, so 1 is the empty line.
        if (!in.good() || in.gcount() == 1) break;
        // The carriage return is counted but not stored: "Host: a" gives a count of 8 and a length
        // of 7, and adds 9 to the total with both line-end characters.
        std::size_t length = static_cast<std::size_t>(in.gcount()) - 1;
        total += length + 2;
        if (total > MaxHeaderBytes) {
            in.setstate(std::ios::failbit);
            return in;
        }
        in.get(); // the line feed, not checked
        std::string text(line, length);
        if (first)
            header.SetFirstLine(text);
        else
            header.ParseField(text);
        first = false;
    }
    // Takes the line feed of the empty line, so that the next read starts at the body.
    if (in.good()) in.get();
    return in;
}

std::ostream& operator<<(std::ostream& out, HTTPHeaderFields& header)
{
    out << header.GetFirstLine() << "\r\n";
    for (const auto& [name, value] : header.Fields())
        out << name << ": " << value << "\r\n";
    return out << "\r\n";
}
