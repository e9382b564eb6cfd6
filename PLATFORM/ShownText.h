// A value quoted in a message: a damaged or hostile value (a path of thousands of characters,
// control characters) must not push the message's reason out of the box or break its lines.
#pragma once

#include <cstddef>
#include <string>

// The text with each control character shown as '?' and, past `max_chars` bytes, its middle
// replaced by "..." so that its beginning and its end stay (a UTF-8 sequence is never cut).
std::string shown_value(const std::string &text, std::size_t max_chars = 80);
