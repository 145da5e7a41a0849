// OPEN and CLOSE of numbered units, their files' names, and the connection a statement takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "textio/open.hpp"
#include "records/units.hpp"

namespace textio {

enum class statement_kind : unsigned char;

// OPEN and CLOSE without the report: the error number, or error::none.
error open_unit(std::int32_t unit, const open_options& options);
error close_unit(std::int32_t unit, std::string_view status);
// Closes one connection with its default disposition (program end).
error close_connection(connection& c, std::string_view status);

// A FILE value as a name: cut at 260 characters, blanks trimmed; "USER" and "CON" in
// any case name the console, "CON".
std::string_view file_name(std::string_view file);
// The file a name stands for: the name as spelled when it exists, else the one entry of
// its directory that matches it ignoring case, else the name as spelled.
const char* resolve(const char* name, char (&found)[path_capacity]);
// The connection of a numbered unit other than `unit` to the file `name` (full paths
// compared ignoring case), or nullptr.
connection* connected_elsewhere(std::int32_t unit, const char* name);

// Connects a numbered unit used without OPEN, for the statement `kind`, to the file
// named by the next command-line argument or by the user on the console; `must_exist`
// for a statement that reads, else a missing file is created.
error connect_unopened(std::int32_t unit, statement_kind kind, bool must_exist);

// The connection a READ or WRITE on `unit` uses. A numbered unit never opened is
// connected first, its file name taken from the command line or asked for on the console.
error connection_for_transfer(std::int32_t unit, bool for_input, connection*& out);
// The command line, whose arguments (after the program name) are the file names of
// units used without a name, in order.
void set_arguments(int argc, char** argv);

} // namespace textio
