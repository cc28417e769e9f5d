/*
 * Checks how request and response headers are read from a stream, kept and written back. Reading
 * takes the first line, then fields up to the empty line, and leaves the stream at the body; the
 * stream's fail state tells whether the header could be read. A request's first line is split into
 * method, path and query. The content type and length are parsed from their fields as well.
 */
#include "service/HTTPRequestHeader.h"
#include "service/HTTPResponseHeader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

// Reads a request header from the bytes; the stream is left for the body.
struct Parsed {
    // Reading has to wait for the constructor body, when both members exist.
    explicit Parsed(const std::string& bytes) : stream(bytes) { stream >> request; }
    std::istringstream stream;
    HTTPRequestHeader request;
};

TEST(RequestHeaderTest, RequestLineGivesMethodPathAndQuery)
{
    Parsed p("GET /a?x=1+2&y=3&x=4 HTTP/1.0\r\n\r\n");
    EXPECT_EQ(p.request.Method(), HttpGet);
    EXPECT_EQ(p.request.Uri(), "/a");
    HTTPQuery* q = p.request.Query();
    ASSERT_NE(q, nullptr);
    // A plus sign separates values and a repeated name adds to them: x=1+2 gives two values and
    // the later x=4 a third. An index outside 0 to 2 gives null.
    EXPECT_EQ(q->GetCount("x"), 3);
    EXPECT_STREQ(q->GetValue("x", 0), "1");
    EXPECT_STREQ(q->GetValue("x", 1), "2");
    EXPECT_STREQ(q->GetValue("x", 2), "4");
    EXPECT_EQ(q->GetValue("x", 3), nullptr);
    EXPECT_EQ(q->GetValue("x", -1), nullptr);
    EXPECT_STREQ(q->GetFirstValue("y"), "3");
    // GetFrom returns the rest of the query from the last occurrence of the name: x starts at its
    // second appearance, while y runs on to the end and takes x=4 with it.
    EXPECT_STREQ(q->GetFrom("x"), "x=4");
    EXPECT_STREQ(q->GetFrom("y"), "y=3&x=4");
    EXPECT_EQ(q->GetCount("z"), 0);
    EXPECT_EQ(q->GetFirstValue("z"), nullptr);
    EXPECT_EQ(q->GetFrom("z"), nullptr);
    // Names come from service libraries: a null one is an unknown name.
    EXPECT_EQ(q->GetCount(nullptr), 0);
    EXPECT_EQ(q->GetValue(nullptr, 0), nullptr);
    EXPECT_EQ(q->GetFirstValue(nullptr), nullptr);
    EXPECT_EQ(q->GetFrom(nullptr), nullptr);
}

TEST(RequestHeaderTest, QueryKeepsEmptyWordsAndSkipsPiecesWithoutEquals)
{
    HTTPRequestHeader r;
    r.SetFirstLine("GET /p?x=&y&&z=a++b%20 HTTP/1.0");
    HTTPQuery* q = r.Query();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetCount("x"), 1);
    EXPECT_STREQ(q->GetValue("x", 0), "");
    EXPECT_EQ(q->GetCount("y"), 0);
    // The empty piece between the two ampersands has no equals sign, so it does not count as a
    // parameter with an empty name.
    EXPECT_EQ(q->GetCount(""), 0);
    // The text a++b%20 splits at each plus into a, an empty word and b%20, so two plus signs in a
    // row still give a value.
    ASSERT_EQ(q->GetCount("z"), 3);
    EXPECT_STREQ(q->GetValue("z", 1), "");
    EXPECT_STREQ(q->GetValue("z", 2), "b%20") << "no percent-decoding";
}

TEST(RequestHeaderTest, MethodWordsAndMissingWords)
{
    // Method words must match exactly; DELETE and the lower-case post both fall back to GET. A
    // missing path becomes a single slash, and without a question mark there is no query object at
    // all.
    struct Case {
        const char* line;
        int method;
        const char* uri;
    } cases[] = {
        {"GET /a HTTP/1.0", HttpGet, "/a"},
        {"HEAD /a HTTP/1.0", HttpHead, "/a"},
        {"PUT /a HTTP/1.0", HttpPut, "/a"},
        {"POST /a HTTP/1.0", HttpPost, "/a"},
        {"DELETE /a HTTP/1.0", HttpGet, "/a"},
        {"post /a HTTP/1.0", HttpGet, "/a"},
        {"POST", HttpPost, "/"},
        {"", HttpGet, "/"},
    };
    for (const Case& c : cases) {
        HTTPRequestHeader r;
        r.SetFirstLine(c.line);
        EXPECT_EQ(r.Method(), c.method) << c.line;
        EXPECT_EQ(r.Uri(), c.uri) << c.line;
        EXPECT_EQ(r.Query(), nullptr) << c.line;
    }
}

TEST(RequestHeaderTest, FieldsAreStoredAndTheContentFieldsParsed)
{
    Parsed p("POST /a HTTP/1.0\r\n"
             "content-length: 5\r\n"
             "Content-Type:   text/html; charset=x\r\n"
             "X-A: b\r\n"
             "no colon here\r\n"
             "X-A: c \r\n"
             "\r\n"
             "BODY");
    EXPECT_EQ(p.request.ContentLength(), 0) << "the name is case-sensitive";
    EXPECT_EQ(p.request.GetField("content-length"), "5");
    // The parsed content type ends at the first blank and so keeps the semicolon, while the stored
    // field holds the whole value.
    EXPECT_EQ(p.request.ContentType(), "text/html;");
    EXPECT_EQ(p.request.GetField("Content-Type"), "text/html; charset=x");
    EXPECT_EQ(p.request.GetField("X-A"), "c ") << "last value, trailing blank kept";
    EXPECT_EQ(p.request.HasField("no colon here"), 0);
    EXPECT_EQ(p.request.GetField("Missing"), "");
    // Three names remain: content-length, Content-Type and X-A. The repeated X-A shares one entry
    // and the line without a colon is dropped.
    EXPECT_EQ(p.request.Fields().size(), 3u);
    std::string body;
    std::getline(p.stream, body);
    EXPECT_EQ(body, "BODY") << "the stream stands at the first byte of the body";
}

TEST(RequestHeaderTest, ContentLengthNeedsANumber)
{
    // Leading blanks are skipped and reading stops at the first character that is no digit, so
    // 9abc gives 9. Without a leading number the length is 0.
    struct Case {
        const char* value;
        int length;
    } cases[] = {{"12", 12}, {"  7", 7}, {"9abc", 9}, {"abc", 0}, {"", 0}};
    for (const Case& c : cases) {
        HTTPRequestHeader r;
        r.ParseField(std::string("Content-Length: ") + c.value);
        EXPECT_EQ(r.ContentLength(), c.length) << c.value;
    }
}

TEST(RequestHeaderTest, ReadingEndsAsTheConnectionEnds)
{
    // Lines end with carriage return and line feed. If the bytes run out inside a started line,
    // the stream does not fail, but an unfinished first line is ignored and the path stays a
    // slash. If they run out where another line or its line feed is due, the stream fails. The
    // length limit is 1023 characters: GET, a blank and a slash make 5, so 1018 more just fit and
    // 1019 do not.
    struct Case {
        const char* name;
        std::string bytes;
        bool failed;
        const char* uri;
    } cases[] = {
        {"complete", "GET /a HTTP/1.0\r\n\r\n", false, "/a"},
        {"end inside the first line", "GET /a HTTP/1.0", false, "/"},
        {"bare line feeds", "GET /a HTTP/1.0\n\n", false, "/"},
        {"end inside a field line", "GET /a HTTP/1.0\r\nX-A: b", false, "/a"},
        {"end after a complete line", "GET /a HTTP/1.0\r\n", true, "/a"},
        {"end before the last line feed", "GET /a HTTP/1.0\r\n\r", true, "/a"},
        {"nothing", "", true, "/"},
        {"line of 1023 characters", "GET /" + std::string(1018, 'a') + "\r\n\r\n", false, nullptr},
        {"line of 1024 characters", "GET /" + std::string(1019, 'a') + "\r\n\r\n", true, nullptr},
    };
    for (const Case& c : cases) {
        Parsed p(c.bytes);
        EXPECT_EQ(p.stream.fail(), c.failed) << c.name;
        // The two length cases leave the path unchecked and look at the stream alone.
        if (c.uri) {
            EXPECT_EQ(p.request.Uri(), c.uri) << c.name;
        }
    }
}

TEST(RequestHeaderTest, HeaderBeyondItsBoundFailsTheStream)
{
    std::string fields;
    // The growing size goes into each field name to keep the names distinct. Equal names would
    // share one entry, and the count of fields below would then prove nothing.
    while (fields.size() <= MaxHeaderBytes)
        fields += "X-" + std::to_string(fields.size()) + ": " + std::string(100, 'v') + "\r\n";
    Parsed big("GET /a HTTP/1.0\r\n" + fields + "\r\n");
    EXPECT_TRUE(big.stream.fail());
    // Each field line is longer than 100 bytes, so fewer than MaxHeaderBytes / 100 of them fit
    // within the bound. A larger count would mean that reading went on past it.
    EXPECT_LT(big.request.Fields().size(), MaxHeaderBytes / 100);

    // Staying 2048 bytes below the bound leaves room for the request line and the closing empty
    // line. The cut may fall inside a field, so the text is then shortened to its last complete
    // line.
    std::string justFits = fields.substr(0, MaxHeaderBytes - 2048);
    justFits.resize(justFits.rfind("\r\n") + 2);
    Parsed fits("GET /a HTTP/1.0\r\n" + justFits + "\r\n");
    EXPECT_FALSE(fits.stream.fail());
}

TEST(RequestHeaderTest, WrittenFromItsMembers)
{
    // Nothing but method and path is set, so the output shows the defaults: length 0 and a binary
    // content type.
    HTTPRequestHeader r(HttpPost, "/x");
    std::ostringstream out;
    out << r;
    EXPECT_EQ(out.str(),
              "POST /x HTTP/1.0\r\nContent-Length: 0\r\nContent-Type: application/octet-stream\r\n\r\n");
    HTTPRequestHeader unknown(7, "/y");
    EXPECT_EQ(unknown.GetFirstLine(), "UNKNOWN /y HTTP/1.0");
}

TEST(ResponseHeaderTest, WrittenByteForByte)
{
    HTTPResponseHeader r;
    r.SetHttpStatus(200);
    r.SetContentLength(5);
    r.SetContentType("text/plain");
    // Additional fields follow the two content fields, and an empty line closes the header.
    r.SetField("X-Extra", "1");
    std::ostringstream out;
    out << r;
    EXPECT_EQ(out.str(),
              "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Type: text/plain\r\nX-Extra: 1\r\n\r\n");
}

TEST(ResponseHeaderTest, StatusReasons)
{
    // 301 has no reason of its own here, so a fresh header ends its line with the blank after the
    // code.
    struct Case {
        int code;
        const char* line;
    } cases[] = {
        {200, "HTTP/1.0 200 OK"},
        {202, "HTTP/1.0 202 Accepted"},
        {204, "HTTP/1.0 204 No Content"},
        {404, "HTTP/1.0 404 Not found"},
        {502, "HTTP/1.0 502 Bad Gateway"},
        {501, "HTTP/1.0 501 Not Implemented"},
        {503, "HTTP/1.0 503 Service Unavailable"},
        {301, "HTTP/1.0 301 "},
    };
    for (const Case& c : cases) {
        HTTPResponseHeader r;
        r.SetHttpStatus(c.code);
        EXPECT_EQ(r.GetFirstLine(), c.line);
    }
    HTTPResponseHeader kept;
    kept.SetHttpStatus(404);
    kept.SetHttpStatus(418);
    EXPECT_EQ(kept.GetFirstLine(), "HTTP/1.0 418 Not found") << "an unknown code keeps the reason";
}

TEST(ResponseHeaderTest, ReadFromAStatusLine)
{
    std::istringstream in(
        "HTTP/1.0 404 Not  found \r\nContent-Type:  text/html; q=1\r\nContent-Length: 3\r\n\r\n");
    HTTPResponseHeader r;
    in >> r;
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(r.Status(), 404);
    EXPECT_EQ(r.Reason(), "Not found ") << "words joined by one blank, one after the last before white space";
    // Unlike a request, a response keeps the content type with its parameters; just the leading
    // blanks are dropped.
    EXPECT_EQ(r.ContentType(), "text/html; q=1");
    EXPECT_EQ(r.ContentLength(), 3);
}

TEST(HttpMethodTest, Names)
{
    // These numbers are also the keys under which services are registered, so changing them would
    // change which requests a service answers. Numbers outside 0 to 3 give UNKNOWN.
    EXPECT_STREQ(HttpMethodName(0), "GET");
    EXPECT_STREQ(HttpMethodName(1), "PUT");
    EXPECT_STREQ(HttpMethodName(2), "HEAD");
    EXPECT_STREQ(HttpMethodName(3), "POST");
    EXPECT_STREQ(HttpMethodName(4), "UNKNOWN");
    EXPECT_STREQ(HttpMethodName(-1), "UNKNOWN");
}

} // namespace
