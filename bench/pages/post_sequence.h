#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex::bench {

// One post of the generated pages: what both the text and the HTML form of
// the pages are written from, so that they hold the same posts.
struct GeneratedPost {
  std::size_t index = 0;  // 0 for the newest post
  // 0 starts a thread; a reply is at most one level deeper than the post
  // before it, so each reply stands under the last post one level up.
  std::size_t depth = 0;
  bool isNew = false;  // the forum's "NEW:" mark
  bool re = false;     // "Re: " before the subject
  std::string_view subject;
  std::string_view marker;  // "*PIC*", "*LINK*", "*NM*" or empty
  std::uint64_t views = 0;
  std::string_view name;
  std::int64_t day = 0;  // days since 1970-01-01
  unsigned minute = 0;   // of the day
};

// Receives the posts in order, each block of them announced first.
class PostVisitor {
 public:
  virtual ~PostVisitor() = default;
  // Block `block` (of kPostsPerBlock posts) begins; the pages have `pageCount` pages.
  virtual void BlockStart(std::size_t block, std::size_t pageCount) = 0;
  virtual void Post(const GeneratedPost& post) = 0;
};

inline constexpr std::size_t kPostsPerBlock = 40;  // one furniture line per block
inline constexpr std::size_t kBlocksPerDay = 2;
inline constexpr std::size_t kBlocksPerPage = 4;
inline constexpr std::size_t kPostsPerPage = kPostsPerBlock * kBlocksPerPage;
inline constexpr std::string_view kForumTitle = "Riverside Modellers' Board: General Discussion";

// The posts of `posts` generated posts by up to `posters` posters (at least
// one), the same for the same arguments on every platform and library.
void GeneratePosts(std::size_t posts, std::size_t posters, std::uint32_t seed,
                   PostVisitor& visitor);

// The day whose posts block `block` begins with.
std::int64_t BlockDay(std::size_t block);

// "Monday, 10 May 2004".
void AppendDayHeading(std::string& out, std::int64_t day);
// "05/10/2004 21:56".
void AppendPostDate(std::string& out, std::int64_t day, unsigned minute);
void AppendNumber(std::string& out, std::uint64_t n);

}  // namespace quorvex::bench
