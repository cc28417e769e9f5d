// Fixture libraries for the loading rules: one without the registration export, one whose export
// registers nothing, two that register the same path, and one whose export throws.
#include "service/HTTPService.h"
#include "service/HTTPServiceRegistry.h"

#include <iostream>
#include <stdexcept>

namespace
{

// Accepts every request and answers with one fixed text. It stores the pointer and not the
// characters, so the text must outlive the object; the string literals passed below do.
class TextService final : public HTTPService
{
public:
    explicit TextService(const char* text) : text_(text) {}
    int Accept(HTTPServiceContextProvider*, HTTPRequestHeader*) override { return 1; }
    void Finish() override {}
    // Counts up to the terminating zero, just as WriteBody's << does, so the announced length
    // matches the body: "alpha" gives 5.
    int ContentLength() override { return static_cast<int>(std::char_traits<char>::length(text_)); }
    const char* ContentType() override { return "text/plain"; }
    void WriteBody(std::iostream* stream) override { *stream << text_; }

private:
    const char* text_;
};

} // namespace

#if defined(FIXTURE_NO_EXPORT)
extern "C" int oribast_ordinal_2()
{
    return 0;
}
#elif defined(FIXTURE_REGISTERS_NOTHING)
extern "C" void oribast_ordinal_1(HTTPServiceContextProvider*, HTTPServiceRegistry*) {}
#elif defined(FIXTURE_ALPHA)
namespace
{
// At namespace scope because Register is handed its address, which must stay valid after the
// registration function returns.
TextService alpha("alpha");
}
extern "C" void oribast_ordinal_1(HTTPServiceContextProvider*, HTTPServiceRegistry* registry)
{
    // The same object goes under "A" with both 3 and 0; "Same" is the path the beta build
    // registers too.
    registry->Register(3, "A", &alpha);
    registry->Register(0, "Same", &alpha);
    registry->Register(0, "A", &alpha);
}
#elif defined(FIXTURE_BETA)
namespace
{
TextService beta("beta");
}
extern "C" void oribast_ordinal_1(HTTPServiceContextProvider*, HTTPServiceRegistry* registry)
{
    registry->Register(0, "Same", &beta);
}
#elif defined(FIXTURE_THROWS)
namespace
{
TextService thrown("thrown");
}
extern "C" void oribast_ordinal_1(HTTPServiceContextProvider*, HTTPServiceRegistry* registry)
{
    // Registers before throwing, so the registry has already received this address when the
    // exception leaves.
    registry->Register(0, "Thrown", &thrown);
    throw std::runtime_error("broken registration");
}
#endif
