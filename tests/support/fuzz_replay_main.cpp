// A driver for fuzz targets built without libFuzzer: replays every input of the folders and
// files given, then feeds the target mutated copies of them for a bounded time. The mutations
// come from one seeded generator, so a run repeats exactly. When the target crashes, the input
// that did it is written to "fuzz-crash-input" in the working folder for replaying.
//   program [--seconds S] [--seed N] [--max-len BYTES] PATH...
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Present when the program is built with a sanitizer: called before it ends the run.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes* current = nullptr;

void SaveCurrentInput() {
  if (!current) return;
  const int fd = open("fuzz-crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  if (!current->empty() && write(fd, current->data(), current->size()) < 0) {
    // Nothing more can be done on the way down.
  }
  close(fd);
  static const char note[] = "fuzz target crashed: input saved as fuzz-crash-input\n";
  if (write(2, note, sizeof note - 1) < 0) {
  }
}

void OnFatalSignal(int signal) {
  SaveCurrentInput();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Run(const Bytes& input) {
  current = &input;
  // A copy of exactly the input's size, so that a read past its end is a read past the heap
  // block (which the sanitizer build reports).
  Bytes exact(input);
  LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
  current = nullptr;
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<Bytes> ReadInputs(const std::vector<std::string>& paths, size_t maxLen) {
  std::vector<std::filesystem::path> files;
  for (const std::string& path : paths) {
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    } else if (std::filesystem::is_regular_file(path)) {
      files.push_back(path);
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<Bytes> inputs;
  for (const auto& file : files) {
    Bytes bytes = ReadFile(file);
    if (bytes.size() > maxLen) bytes.resize(maxLen);
    inputs.push_back(std::move(bytes));
  }
  return inputs;
}

// Bytes that often mean something to a reader: limits, signs, separators, markup.
const uint8_t kInteresting[] = {0, 1, 0x7F, 0x80, 0xFF, '-', '+', '0', '9', '=', ',', '.',
                                '\n', '\r', '<', '>', '/', '"', '&', ';', ' ', 'e', 'x', 0xC3};

void Mutate(Bytes& bytes, const std::vector<Bytes>& inputs, std::mt19937& random, size_t maxLen) {
  auto pick = [&random](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(random) : 0; };
  switch (pick(8)) {
    case 0:  // flip a bit
      if (!bytes.empty()) bytes[pick(bytes.size())] ^= uint8_t(1u << pick(8));
      break;
    case 1:  // set a byte to a telling value
      if (!bytes.empty()) bytes[pick(bytes.size())] = kInteresting[pick(sizeof kInteresting)];
      break;
    case 2:  // set a byte at random
      if (!bytes.empty()) bytes[pick(bytes.size())] = uint8_t(pick(256));
      break;
    case 3:  // insert telling bytes
      bytes.insert(bytes.begin() + long(pick(bytes.size() + 1)), 1 + pick(4), kInteresting[pick(sizeof kInteresting)]);
      break;
    case 4: {  // erase a run
      if (bytes.empty()) break;
      const size_t at = pick(bytes.size());
      bytes.erase(bytes.begin() + long(at), bytes.begin() + long(std::min(bytes.size(), at + 1 + pick(16))));
      break;
    }
    case 5:  // cut the end off
      bytes.resize(pick(bytes.size() + 1));
      break;
    case 6: {  // copy a run of this input elsewhere in it
      if (bytes.empty()) break;
      const size_t from = pick(bytes.size()), length = std::min(bytes.size() - from, 1 + pick(64));
      const Bytes run(bytes.begin() + long(from), bytes.begin() + long(from + length));
      bytes.insert(bytes.begin() + long(pick(bytes.size() + 1)), run.begin(), run.end());
      break;
    }
    default: {  // splice in a run of another input
      const Bytes& other = inputs[pick(inputs.size())];
      if (other.empty()) break;
      const size_t from = pick(other.size()), length = std::min(other.size() - from, 1 + pick(256));
      bytes.insert(bytes.begin() + long(pick(bytes.size() + 1)), other.begin() + long(from),
                   other.begin() + long(from + length));
      break;
    }
  }
  if (bytes.size() > maxLen) bytes.resize(maxLen);
}

struct Options {
  double seconds = 3;
  unsigned seed = 1;
  size_t maxLen = 4096;
  std::vector<std::string> paths;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--seconds" && hasValue) {
      options.seconds = std::atof(argv[++i]);
    } else if (arg == "--seed" && hasValue) {
      options.seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--max-len" && hasValue) {
      options.maxLen = size_t(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg.starts_with("--")) {
      return false;
    } else {
      options.paths.push_back(arg);
    }
  }
  return !options.paths.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--seconds S] [--seed N] [--max-len BYTES] PATH...\n", argv[0]);
    return 2;
  }
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnFatalSignal);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveCurrentInput);

  const std::vector<Bytes> inputs = ReadInputs(options.paths, options.maxLen);
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs found in the paths given\n");
    return 1;
  }
  for (const Bytes& input : inputs) Run(input);

  std::mt19937 random(options.seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
  long runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    Bytes bytes = inputs[std::uniform_int_distribution<size_t>(0, inputs.size() - 1)(random)];
    const int mutations = 1 + int(random() % 6);
    for (int m = 0; m < mutations; ++m) Mutate(bytes, inputs, random, options.maxLen);
    Run(bytes);
    ++runs;
  }
  std::printf("replayed %zu inputs, ran %ld mutated inputs in %.1f s\n", inputs.size(), runs, options.seconds);
  return 0;
}
