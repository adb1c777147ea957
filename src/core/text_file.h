#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "byte_buffer.h"

namespace quorvex {

// The bytes of a file, read whole into one buffer: also a pipe, or a file that
// grows while it is read. Nothing when it cannot be read (missing, a folder).
std::optional<ByteBuffer> ReadFileBytes(const std::string& path);

// Reads a text file as program text (see DecodeFileText); nothing when it cannot be read.
std::optional<ByteBuffer> ReadTextFile(const std::string& path);

// Reads a whole stream (standard input) as program text; nothing when reading fails.
std::optional<ByteBuffer> ReadTextStream(std::istream& in);

// Writes the bytes, replacing any file of that name; false when it cannot be written.
bool WriteTextFile(const std::string& path, std::string_view text);

// Writes program text so that ReadTextFile gives it back: a text that starts
// with U+FEFF, which reading takes for a byte-order mark and drops, gets a
// mark in front. Other texts are written as they are, without a mark.
bool WriteProgramText(const std::string& path, std::string_view text);

}  // namespace quorvex
