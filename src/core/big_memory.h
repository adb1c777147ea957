#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace quorvex {

// Memory for the big buffers of a big paste: the text and its line index. A
// block of a megabyte or more comes straight from the kernel, in 2 MiB-aligned
// runs advised to be backed by huge pages, so that filling it takes a handful of
// page faults instead of one per 4 KiB (on a virtual machine each fault and
// each missed page translation is dear: reading 15 MB that way took 90 ms
// instead of 5). Smaller blocks come from the usual allocator. Nothing is
// zero-filled beyond what the kernel does.
inline constexpr std::size_t kBigBlockThreshold = std::size_t{1} << 20;

// `size` bytes, rounded up where the kernel serves them; MappedSize tells how many.
void* AllocateBig(std::size_t size);
void FreeBig(void* block, std::size_t size);
// A big block of `newSize` bytes (above `size`) that holds what `block` held:
// the kernel moves its pages into the bigger block instead of copying them, so
// growing a buffer of any size costs neither the copy nor memory for two
// copies at once. `block` is gone afterwards.
void* GrowBig(void* block, std::size_t size, std::size_t newSize);
// The bytes a block of `size` really has (a big block is rounded up to 2 MiB).
std::size_t MappedSize(std::size_t size);

// A block of bytes, left uninitialised.
class ByteBlock {
 public:
  ByteBlock() = default;
  // At least `size` bytes; size() tells how many there are.
  explicit ByteBlock(std::size_t size);
  // The first `size` bytes of an open file, mapped where a huge page begins
  // (the kernel then maps the file's cached pages in big runs), private: a
  // write changes this copy only. Empty when the file cannot be mapped. The
  // block keeps the file open (a descriptor of its own) while it lives.
  static ByteBlock MapFile(int fd, std::size_t size);
  // At least `size` bytes (more than now), the first `keep` bytes kept: a big
  // block grows in place of itself with GrowBig, others by a copy of `keep`.
  void Grow(std::size_t size, std::size_t keep);
  ~ByteBlock();
  ByteBlock(ByteBlock&& other) noexcept;
  ByteBlock& operator=(ByteBlock&& other) noexcept;
  ByteBlock(const ByteBlock&) = delete;
  ByteBlock& operator=(const ByteBlock&) = delete;

  char* data() const { return data_; }
  std::size_t size() const { return size_; }
  // The open file a mapped block shows, or -1.
  int MappedFile() const { return file_; }

 private:
  void Release();

  char* data_ = nullptr;
  std::size_t size_ = 0;
  bool fileMapped_ = false;
  int file_ = -1;
};

// A standard allocator that serves big requests as AllocateBig does, for the
// vectors that grow with the number of lines.
template <typename T>
struct BigAllocator {
  using value_type = T;

  BigAllocator() = default;
  template <typename U>
  explicit BigAllocator(const BigAllocator<U>& /*other*/) {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kBigBlockThreshold) return std::allocator<T>().allocate(n);
    return static_cast<T*>(AllocateBig(bytes));
  }

  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kBigBlockThreshold) {
      std::allocator<T>().deallocate(p, n);
    } else {
      FreeBig(p, bytes);
    }
  }

  template <typename U>
  bool operator==(const BigAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace quorvex
