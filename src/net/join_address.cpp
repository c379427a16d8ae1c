/*
 * Checks a player's typed address and splits it into host and port, returning a reason on the
 * first failed check and writing out only when every check passes.
 */
#include "net/join_address.h"

#include <algorithm>

std::string ReadJoinAddress(const std::string& text, int defaultPort, TJoinAddress& out) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "no address was given";
  const std::string trimmed = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (trimmed.find_first_of(" \t") != std::string::npos) return "an address holds no spaces";
  const size_t colon = trimmed.find(':');
  // find and rfind differ only with two or more colons; with none, both are npos and the whole
  // text becomes the host.
  if (colon != trimmed.rfind(':')) return "write the address as host:port";
  TJoinAddress address{trimmed.substr(0, colon), defaultPort};
  if (address.host.empty()) return "the address names no host";
  if (colon != std::string::npos) {
    const std::string digits = trimmed.substr(colon + 1);
    // The five-digit cap keeps stoi in range, and a non-number becomes 0, so "host:" and
    // "host:70000" both fail the range check.
    const bool number = !digits.empty() && digits.size() <= 5 &&
                        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    address.port = number ? std::stoi(digits) : 0;
    if (address.port < 1 || address.port > 65535) return "the port is a number from 1 to 65535";
  }
  out = address;
  return std::string();
}
