// textio: record-oriented text input and output, formatted and list-directed, on units
// and in-memory records; PAUSE, STOP, run-time error reports and the numeric model.
//
// A program is a function run by textio::run(), which sets up the floating-point
// environment and the console first and runs the program-end steps after it:
//
//     int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
//
// A READ or WRITE statement is begun by READ() or WRITE(), takes its items one call
// each, and is completed by end(), which processes what is left of the format and
// ends the last record. No failure returns to the program: every error writes its
// numbered report and ends the run with exit status 1, unless the statement was given
// a place for its status (status.hpp).
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "textio/character.hpp"
#include "textio/conversions.hpp"
#include "textio/errors.hpp"
#include "textio/format.hpp"
#include "textio/inquire.hpp"
#include "textio/intrinsics.hpp"
#include "textio/items.hpp"
#include "textio/matrix.hpp"
#include "textio/memory.hpp"
#include "textio/numeric.hpp"
#include "textio/open.hpp"
#include "textio/positioning.hpp"
#include "textio/read_write.hpp"
#include "textio/real.hpp"
#include "textio/run.hpp"
#include "textio/runtime_format.hpp"
#include "textio/statement.hpp"
#include "textio/status.hpp"
#include "textio/unformatted.hpp"
#include "textio/version.hpp"
