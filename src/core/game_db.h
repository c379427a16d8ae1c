// The game database: one connection open for the whole run, and the small queries every
// part of the game uses to read and change it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sqliter.h"

extern std::unique_ptr<TSQLiter> GameDb;

// Opens GameDb on path (closing any earlier one), loudly when the file is missing.
int OpenGameDb(const std::string& path);
// Closes and drops GameDb; the queries then return their defaults.
void CloseGameDb();

// A text value ready to go between single quotes: every quote doubled, so O'Neil stays O'Neil.
std::string SqlText(const std::string& value);

// Getters: column first. 0, 0.0 or "" when nothing is found; id < 1 sends no statement.
int DbGetInt(const std::string& column, const std::string& table, int id);
int DbGetIntWhere(const std::string& column, const std::string& table, const std::string& keyColumn,
                  const std::string& keyText);
float DbGetFloat(const std::string& column, const std::string& table, int id);
std::string DbGetString(const std::string& column, const std::string& table, int id);
std::string DbGetStringWhere(const std::string& column, const std::string& table,
                             const std::string& keyColumn, const std::string& keyText);

// DbGetInt that tells a refused read (a database held by another copy past the wait, or
// broken) from a value: nullopt then, where DbGetInt would give 0. A missing row is 0.
std::optional<int> DbTryGetInt(const std::string& column, const std::string& table, int id);
// DbGetIntWhere that tells a refused read from a value in the same way.
std::optional<int> DbTryGetIntWhere(const std::string& column, const std::string& table, const std::string& keyColumn,
                                    const std::string& keyText);

// Runs the statements as one transaction: every one of them is kept, or none is. 1 when
// committed; 0 when one failed, was refused (a locked, read-only, full or broken database)
// or nothing is open: then the database keeps what it held before, and the log says why.
int DbChange(const std::vector<std::string>& statements);

// The UPDATE statements the setters run, for changes made together through DbChange.
std::string DbSetIntStatement(const std::string& table, const std::string& column, int value, int id);
std::string DbSetFloatStatement(const std::string& table, const std::string& column, float value, int id);

// Setters: table first; each change is its own committed transaction. They return 0.
int DbSetInt(const std::string& table, const std::string& column, int value, int id);
int DbSetFloat(const std::string& table, const std::string& column, float value, int id);
int DbSetString(const std::string& table, const std::string& column, const std::string& value, int id);
