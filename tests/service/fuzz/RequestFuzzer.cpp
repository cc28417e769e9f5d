// Feeds arbitrary bytes to the request-header reader and to the query parser and checks what
// they promise: no crash, no overrun, a path without its query, every counted word present, and
// a header that reads back the same after it was written.
#include "service/HTTPQueryImpl.h"
#include "service/HTTPRequestHeader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace
{

// Names the broken promise before the fuzzer records the input.
#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "broken: %s\n", #condition);                                                \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

void ProbeName(HTTPQuery& query, const char* name)
{
    int count = query.GetCount(name);
    CHECK(count >= 0);
    for (int i = 0; i < count; ++i)
        CHECK(query.GetValue(name, i) != nullptr);
    CHECK(query.GetValue(name, count) == nullptr);
    CHECK(query.GetValue(name, -1) == nullptr);
    CHECK((query.GetFirstValue(name) != nullptr) == (count > 0));
    const char* from = query.GetFrom(name);
    CHECK((from != nullptr) == (count > 0));
    if (from) {
        std::size_t length = std::strlen(name);
        CHECK(std::strncmp(from, name, length) == 0 && from[length] == '=');
    }
}

// Probes the names of the first pieces of the raw query, and a few that may be absent.
void ProbeQuery(HTTPQuery& query, const std::string& raw)
{
    std::size_t start = 0;
    for (int piece = 0; piece < 8 && start <= raw.size(); ++piece) {
        std::size_t end = std::min(raw.find('&', start), raw.size());
        std::size_t equals = std::min(raw.find('=', start), end);
        ProbeName(query, raw.substr(start, equals - start).c_str());
        start = end + 1;
    }
    for (const char* name : {"", "w", "id", "n"})
        ProbeName(query, name);
    query.GetCount(nullptr);
    query.GetFrom(nullptr);
}

bool LinesFit(HTTPRequestHeader& header)
{
    if (header.GetFirstLine().size() > MaxHeaderLineLength) return false;
    for (const auto& [name, value] : header.Fields())
        if (name.size() + 2 + value.size() > MaxHeaderLineLength) return false;
    return true;
}

void ReadHeader(const std::string& bytes)
{
    std::istringstream in(bytes);
    HTTPRequestHeader request;
    in >> request;
    CHECK(request.Uri().find('?') == std::string::npos);
    CHECK(request.Method() >= HttpGet && request.Method() <= HttpPost);
    if (HTTPQuery* query = request.Query()) ProbeQuery(*query, "");
    // An empty path (a URI that starts with its query) is written as an empty word, which no
    // reader can take back; the server never writes the request headers it reads.
    if (in.fail() || request.Uri().empty() || !LinesFit(request)) return;

    std::stringstream written;
    written << request;
    HTTPRequestHeader again;
    written >> again;
    CHECK(!written.fail());
    CHECK(again.Uri() == request.Uri());
    CHECK(again.Method() == request.Method());
    CHECK(again.ContentLength() == request.ContentLength());
    CHECK(again.ContentType() == request.ContentType());
    CHECK(again.Fields() == request.Fields());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadHeader(bytes);
    HTTPQueryImpl query(bytes);
    ProbeQuery(query, bytes);
    return 0;
}
