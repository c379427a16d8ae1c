// Another program run beside the game: its output lands in the file, its end and status are
// seen, one that will not end is ended with the object, and one that cannot start says why.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/child_process.h"

namespace {

class ChildProcess : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("qx_child_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Output() const {
    std::ifstream in(dir_ / "out.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::unique_ptr<TChildProcess> Start(const std::string& script, std::string& error) const {
    return TChildProcess::Start("/bin/sh", {"-c", script}, (dir_ / "out.txt").string(), error);
  }
  static bool EndsWithin(TChildProcess& child, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (child.Running()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  std::filesystem::path dir_;
};

TEST_F(ChildProcess, WritesItsOutputAndEndsWithItsStatus) {
  std::string error;
  auto child = Start("echo serving; echo why >&2; exit 3", error);
  ASSERT_TRUE(child) << error;
  ASSERT_TRUE(EndsWithin(*child, 5000));
  EXPECT_EQ(child->ExitStatus(), 3);
  EXPECT_EQ(Output(), "serving\nwhy\n");
}

TEST_F(ChildProcess, OneThatRunsOnIsEndedWithItsObject) {
  std::string error;
  auto child = Start("trap '' TERM; echo started; exec sleep 60", error);
  ASSERT_TRUE(child) << error;
  const auto before = std::chrono::steady_clock::now();
  child.reset();
  // Asked, then made: gone in the grace period and a little.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(4));
}

TEST_F(ChildProcess, OneThatCannotStartSaysWhy) {
  std::string error;
  EXPECT_EQ(TChildProcess::Start("/no/such/program", {}, (dir_ / "out.txt").string(), error), nullptr);
  EXPECT_NE(error.find("/no/such/program"), std::string::npos) << error;
  EXPECT_EQ(TChildProcess::Start("/bin/sh", {}, (dir_ / "missing" / "out.txt").string(), error), nullptr);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
