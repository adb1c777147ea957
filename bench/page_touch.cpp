// page_touch FILE: maps the file and reads one byte of every page of it, the
// least any program that reads the whole file must do; bench/compare takes
// its time as the floor the parse is measured against.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: page_touch FILE\n", stderr);
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size == 0) return 0;
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) {
    std::perror("mmap");
    return 1;
  }
  const auto* bytes = static_cast<const unsigned char*>(mapped);
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  unsigned sum = 0;
  for (std::size_t at = 0; at < size; at += page) sum += bytes[at];
  // The sum is printed so that no read can be left out.
  std::printf("%u\n", sum);
  return 0;
}
