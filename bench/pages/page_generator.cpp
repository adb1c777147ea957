#include "page_generator.h"

#include "post_sequence.h"

namespace quorvex::bench {
namespace {

// Writes the posts as pasted pages: each block after its furniture line,
// each post a header line indented by its depth and a name line.
class TextPages : public PostVisitor {
 public:
  explicit TextPages(std::string& out) : out_(out) {}

  // A day heading whenever a new day begins, otherwise page navigation or
  // the forum's title.
  void BlockStart(std::size_t block, std::size_t pageCount) override {
    if (block % kBlocksPerDay == 0) {
      AppendDayHeading(out_, BlockDay(block));
      out_.push_back('\n');
    } else if (block % kBlocksPerPage == 1) {
      out_.append("Page ");
      AppendNumber(out_, block / kBlocksPerPage + 1);
      out_.append(" of ");
      AppendNumber(out_, pageCount);
      out_.append("   [ Next Page > ]\n");
    } else {
      out_.append(kForumTitle);
      out_.push_back('\n');
    }
  }

  void Post(const GeneratedPost& post) override {
    out_.append(post.depth * 4, ' ');
    if (post.isNew) out_.append("NEW: ");
    if (post.re) out_.append("Re: ");
    out_.append(post.subject);
    if (!post.marker.empty()) {
      out_.push_back(' ');
      out_.append(post.marker);
    }
    out_.append(" (views: ");
    AppendNumber(out_, post.views);
    out_.append(")\n");
    out_.append(post.name);
    out_.append(" - ");
    AppendPostDate(out_, post.day, post.minute);
    out_.push_back('\n');
  }

 private:
  std::string& out_;
};

}  // namespace

std::string GeneratePages(std::size_t posts, std::size_t posters, std::uint32_t seed) {
  std::string out;
  const std::size_t blocks = (posts + kPostsPerBlock - 1) / kPostsPerBlock;
  out.reserve(posts * 96 + blocks * 56);
  TextPages pages(out);
  GeneratePosts(posts, posters, seed, pages);
  return out;
}

}  // namespace quorvex::bench
