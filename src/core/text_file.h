#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// Reads a text file as program text (see DecodeFileText); nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// Reads a whole stream (standard input) as program text; nothing when reading fails.
std::optional<std::string> ReadTextStream(std::istream& in);

// Writes UTF-8 text, replacing any file of that name; false when it cannot be written.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace quorvex
