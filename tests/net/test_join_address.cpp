// Addresses as players type them into "Join by address" and --join.
#include <gtest/gtest.h>

#include "net/join_address.h"

namespace {

// A null host means reading must return a non-empty reason, and port is then unchecked.
struct TAddressCase {
  const char* text;
  const char* host;  // null: refused
  int port;
};

class JoinAddress : public testing::TestWithParam<TAddressCase> {};

TEST_P(JoinAddress, ReadsOrSaysWhyNot) {
  const TAddressCase& c = GetParam();
  TJoinAddress address;
  // 28515 is the port used when the text names none, as the friend.example.org case shows.
  const std::string refused = ReadJoinAddress(c.text, 28515, address);
  if (!c.host) {
    EXPECT_NE(refused, "") << c.text;
    return;
  }
  EXPECT_EQ(refused, "") << c.text;
  EXPECT_EQ(address.host, c.host);
  EXPECT_EQ(address.port, c.port);
}

// Surrounding spaces are trimmed. An empty host or port, port 0, ports above 65535 (even ones too
// big for an int), digits mixed with letters, the text ::1 and a space inside the host are all
// refused.
INSTANTIATE_TEST_SUITE_P(Typed, JoinAddress,
                         testing::Values(TAddressCase{"192.168.1.20:4000", "192.168.1.20", 4000},
                                         TAddressCase{"  friend.example.org  ", "friend.example.org", 28515},
                                         TAddressCase{"host:65535", "host", 65535},
                                         TAddressCase{"", nullptr, 0}, TAddressCase{"   ", nullptr, 0},
                                         TAddressCase{":4000", nullptr, 0}, TAddressCase{"host:", nullptr, 0},
                                         TAddressCase{"host:0", nullptr, 0}, TAddressCase{"host:65536", nullptr, 0},
                                         TAddressCase{"host:99999999999", nullptr, 0},
                                         TAddressCase{"host:12a", nullptr, 0}, TAddressCase{"::1", nullptr, 0},
                                         TAddressCase{"my host:1", nullptr, 0}));

}  // namespace
