// An online race's address as a player writes it: "host:port", blanks around it dropped, and
// the port left out for the game's own.
#pragma once

#include <string>

struct TJoinAddress {
  std::string host;
  int port = 0;
};

// The reason text is no address; "" when it reads, with the address in out.
std::string ReadJoinAddress(const std::string& text, int defaultPort, TJoinAddress& out);
