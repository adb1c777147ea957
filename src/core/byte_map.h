#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvex {

// Where the bytes that the parser looks for lie in a text: the marks, '(' and
// '\\' (the only bytes that can start a view count or an RTF mark), and the
// line breaks, CR and LF. Each block of 64 bytes is sorted once into two bit
// masks, a chunk of blocks at a time, and the last two chunks are kept, so
// that finding a mark, the line around it and the line below it costs a few
// bit operations rather than a search each.
class ByteMap {
 public:
  // Blocks sorted at once: 64 of them, 4 KiB of text, in one pass.
  static constexpr unsigned kChunkShift = 6;

  // `chunkShift` sets how many blocks are sorted at once (two to its power);
  // only tests ask for fewer.
  explicit ByteMap(std::string_view text, unsigned chunkShift = kChunkShift);

  std::string_view Text() const { return text_; }
  // The first mark at or after `from`, or the end of the text.
  std::size_t NextMark(std::size_t from) { return Next(from, &Masks::marks); }
  // The first CR or LF at or after `from`, or the end of the text.
  std::size_t NextBreak(std::size_t from) { return Next(from, &Masks::breaks); }
  // Whether a byte of 0x80 or above may lie in [from, to): false only when
  // every block over that range has been sorted without one. Walking the
  // marks from `from` up to `to` sorts them all, so a text of plain ASCII is
  // known as such with no pass of its own.
  bool MayHoldHighBytes(std::size_t from, std::size_t to) const;

 private:
  static constexpr std::size_t kBlock = 64;
  static constexpr std::size_t kKept = 2;  // chunks kept, a power of two

  struct Masks {
    std::uint64_t marks = 0;
    std::uint64_t breaks = 0;
  };

  std::size_t Next(std::size_t from, std::uint64_t Masks::*kind) {
    if (from >= text_.size()) return text_.size();
    std::size_t block = from / kBlock;
    std::uint64_t bits = BlockMasks(block).*kind & (~std::uint64_t{0} << (from % kBlock));
    while (bits == 0) {
      ++block;
      if (block * kBlock >= text_.size()) return text_.size();
      bits = BlockMasks(block).*kind;
    }
    return block * kBlock + static_cast<std::size_t>(__builtin_ctzll(bits));
  }
  // The masks of a block: those of the chunk last asked at once (a block
  // below it wraps round to a big offset), others from OtherBlockMasks.
  const Masks& BlockMasks(std::size_t block) {
    const std::size_t offset = block - currentFirst_;
    if (offset <= chunkMask_) return current_[offset];
    return OtherBlockMasks(block);
  }
  // Those of the other kept chunk, or of a chunk sorted (and kept) first;
  // that chunk is the one asked from now on.
  const Masks& OtherBlockMasks(std::size_t block);
  void Sort(std::size_t chunk);

  std::string_view text_;
  unsigned chunkShift_;
  std::size_t chunkMask_;
  std::array<std::size_t, kKept> keptChunk_;
  std::array<std::array<Masks, std::size_t{1} << kChunkShift>, kKept> kept_;
  // The chunk last asked: its first block and its masks.
  std::size_t currentFirst_;
  const Masks* current_ = nullptr;
  // The run of chunks sorted one after another from the first one sorted,
  // and whether any byte of them (or of any other chunk sorted) is 0x80 or above.
  std::size_t firstSorted_;
  std::size_t sortedEnd_ = 0;
  bool highBytes_ = false;
  // The vector level, asked once.
  bool avx2_;
};

}  // namespace quorvex
