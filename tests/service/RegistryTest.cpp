/*
 * Checks the table that maps a method number and path to a service, and the loading of libraries
 * that fill it. A library has to stay in memory as long as one of its services is registered,
 * because the service's code lies inside it; it is released when its last service is replaced or
 * the registry is destroyed. The tests therefore ask the dynamic loader directly which libraries
 * are present. Failures in loading show up as log text on standard error or as missing entries.
 */
#include "service/HTTPService.h"
#include "service/HTTPServiceRegistry.h"
#include "service/NullContextProvider.h"
#include "service/RequestServiceList.h"
#include "service/ServiceLoading.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <sstream>
#include <string>

namespace
{

// Whether the library is loaded in the process right now (without loading it).
bool IsLoaded(const char* path)
{
    // With RTLD_NOLOAD a handle comes back just for a library that is already present, but it
    // counts as one more reference. Without the dlclose this check would itself keep the library
    // loaded and spoil the later ones.
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// What the service writes as its body.
std::string BodyOf(HTTPService* service)
{
    std::stringstream stream;
    service->WriteBody(&stream);
    return stream.str();
}

TEST(RegistryTest, FindsByMethodAndPathAndListsInThatOrder)
{
    HTTPServiceRegistry registry;
    RequestServiceList a, b, c;
    // Registered out of order on purpose. The list is sorted by method number and then by
    // character code, so B comes before b, and the A under method 3 comes last.
    registry.Register(3, "A", &c);
    registry.Register(0, "b", &b);
    registry.Register(0, "B", &a);
    registry.Register(0, "A", &a);
    EXPECT_EQ(registry.Find(0, "A"), &a);
    EXPECT_EQ(registry.Find(3, "A"), &c);
    EXPECT_EQ(registry.Find(2, "A"), nullptr);
    EXPECT_EQ(registry.Find(0, "a"), nullptr) << "paths are case-sensitive";
    EXPECT_EQ(registry.ListPaths("+"), "A+B+b+A");
    registry.Register(0, "A", &b);
    EXPECT_EQ(registry.Find(0, "A"), &b) << "a second registration replaces the first";
    EXPECT_EQ(registry.ListPaths("+"), "A+B+b+A");
    EXPECT_EQ(HTTPServiceRegistry().ListPaths("+"), "");
}

TEST(RegistryTest, NullPathOrServiceIsRefused)
{
    HTTPServiceRegistry registry;
    RequestServiceList a;
    // The refusals are seen in the log alone, so standard error is captured around the two calls.
    testing::internal::CaptureStderr();
    registry.Register(0, nullptr, &a);
    registry.Register(0, "A", nullptr);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(registry.ListPaths("+"), "");
    EXPECT_EQ(registry.Find(0, "A"), nullptr);
    // Method 0 is logged by its name, GET; a null path is written as empty text.
    EXPECT_NE(log.find("service \"GET A\" refused: no service"), std::string::npos) << log;
    EXPECT_NE(log.find("service \"GET \" refused: no path"), std::string::npos) << log;
}

TEST(RegistryTest, ServiceListAnswersItsText)
{
    RequestServiceList list;
    list.SetText("A+B");
    EXPECT_EQ(list.Accept(nullptr, nullptr), 1);
    EXPECT_EQ(list.Status(), 200);
    // The length is that of the text set before, three characters for A+B, and has to match the
    // body.
    EXPECT_EQ(list.ContentLength(), 3);
    EXPECT_STREQ(list.ContentType(), "text/plain");
    EXPECT_EQ(BodyOf(&list), "A+B");
}

TEST(ServiceLoadingTest, LibrariesStayLoadedExactlyWhileTheirServicesAreRegistered)
{
    NullContextProvider provider;
    {
        // The inner block ends the registry's life, and with it the hold on both libraries, before
        // they are looked up again below.
        HTTPServiceRegistry registry;
        LoadService(registry, FIXTURE_ALPHA_LIBRARY, &provider);
        LoadService(registry, FIXTURE_BETA_LIBRARY, &provider);
        // beta only replaced alpha's "Same": the entry count did not change, yet beta must stay.
        ASSERT_TRUE(IsLoaded(FIXTURE_BETA_LIBRARY));
        EXPECT_EQ(BodyOf(registry.Find(0, "Same")), "beta");
        EXPECT_EQ(BodyOf(registry.Find(0, "A")), "alpha");
        // Beta adds no path of its own. The second A is alpha's service under a higher method
        // number.
        EXPECT_EQ(registry.ListPaths("+"), "A+Same+A");
    }
    EXPECT_FALSE(IsLoaded(FIXTURE_ALPHA_LIBRARY)) << "freed with the registry";
    EXPECT_FALSE(IsLoaded(FIXTURE_BETA_LIBRARY));
    {
        HTTPServiceRegistry registry;
        LoadService(registry, FIXTURE_BETA_LIBRARY, &provider);
        // In this order alpha takes over Same, beta's sole service, so beta must be released at
        // once, while the registry still lives.
        LoadService(registry, FIXTURE_ALPHA_LIBRARY, &provider);
        EXPECT_FALSE(IsLoaded(FIXTURE_BETA_LIBRARY)) << "none of its services is left";
        EXPECT_EQ(BodyOf(registry.Find(0, "Same")), "alpha");
    }
}

TEST(ServiceLoadingTest, LibrariesThatRegisterNothingAreFreedAndBadFilesSkipped)
{
    NullContextProvider provider;
    HTTPServiceRegistry registry;
    // Four ways to add nothing: a library without the export, one that registers no service, a
    // missing file, and this source file, which is no library. None of them may stop the next from
    // being tried.
    LoadService(registry, FIXTURE_NO_EXPORT_LIBRARY, &provider);
    LoadService(registry, FIXTURE_REGISTERS_NOTHING_LIBRARY, &provider);
    LoadService(registry, "/nonexistent/library.so", &provider);
    LoadService(registry, __FILE__, &provider);
    EXPECT_FALSE(IsLoaded(FIXTURE_NO_EXPORT_LIBRARY));
    EXPECT_FALSE(IsLoaded(FIXTURE_REGISTERS_NOTHING_LIBRARY));
    EXPECT_EQ(registry.ListPaths("+"), "");
}

TEST(ServiceLoadingTest, ThrowingRegistrationIsLoggedAndKeepsWhatItRegistered)
{
    NullContextProvider provider;
    HTTPServiceRegistry registry;
    testing::internal::CaptureStderr();
    LoadService(registry, FIXTURE_THROWS_LIBRARY, &provider);
    LoadService(registry, FIXTURE_ALPHA_LIBRARY, &provider);
    std::string log = testing::internal::GetCapturedStderr();
    // The service registered before the exception remains usable, which is why the library has to
    // stay loaded although its registration failed.
    EXPECT_EQ(BodyOf(registry.Find(0, "Thrown")), "thrown");
    EXPECT_EQ(BodyOf(registry.Find(0, "A")), "alpha") << "loading goes on";
    EXPECT_TRUE(IsLoaded(FIXTURE_THROWS_LIBRARY));
    EXPECT_NE(log.find(std::string("service library \"") + FIXTURE_THROWS_LIBRARY +
                       "\" failed: broken registration"),
              std::string::npos)
        << log;
}

TEST(ServiceLoadingTest, LoadsEverySharedLibraryOfTheFolder)
{
    NullContextProvider provider;
    HTTPServiceRegistry registry;
    LoadServices(registry, &provider, std::filesystem::path(FIXTURE_ALPHA_LIBRARY).parent_path().string());
    EXPECT_EQ(BodyOf(registry.Find(0, "A")), "alpha");
    // Alpha and beta both register Same, and the later one wins. The check asks merely for its
    // presence, so it does not depend on the order in which the folder is read.
    EXPECT_NE(registry.Find(0, "Same"), nullptr);
    HTTPServiceRegistry none;
    // A missing folder is no error: the call returns and the registry stays empty.
    LoadServices(none, &provider, "/nonexistent/services");
    EXPECT_EQ(none.ListPaths("+"), "");
}

TEST(ServiceLoadingTest, DefaultFolderLiesBesideTheProgram)
{
    // The echo library's own location stands for the expected folder, so the build has to place it
    // there.
    EXPECT_EQ(std::filesystem::path(ServiceFolder()),
              std::filesystem::path(ECHO_SERVICE_LIBRARY).parent_path());
}

} // namespace
