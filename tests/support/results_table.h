// The results table a headless race prints, read back from the program's output.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The table: its heading and the twelve lines after it; "" when none was printed.
inline std::string ResultsTable(const std::string& output) {
  const size_t start = output.find("Place ");
  if (start == std::string::npos) return std::string();
  std::istringstream in(output.substr(start));
  std::string line, table;
  for (int n = 0; n < 13 && std::getline(in, line); ++n) table += line + "\n";
  return table;
}

inline std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
