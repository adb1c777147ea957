#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

namespace quorvex {

// The bytes [from, to) of the page editor's text as screen readers read them:
// each line break one LF, in the UTF-16 units Utf16Index counts (editor_utf16.h).
// The one allocation is as long as the stretch, which is why callers bound it.
QString EditorText(std::string_view text, std::size_t from, std::size_t to);

// Qt's offsets are ints: a text of more units is read as far as they reach.
int QtOffset(std::size_t units);

}  // namespace quorvex
