#pragma once

// The method codes of a request header.
enum HttpMethod { HttpGet = 0, HttpPut = 1, HttpHead = 2, HttpPost = 3 };

// "GET", "PUT", "HEAD", "POST", or "UNKNOWN" for any other code.
const char* HttpMethodName(int code);
