// A record source for the list-directed reader that hands out records held in memory,
// in order; the last may be marked as cut.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "textio/errors.hpp"

namespace textio::testing {

struct fake_records {
    std::vector<std::string> lines;
    bool last_cut = false;
    std::size_t taken = 0;

    error next_record(std::string_view& data, bool& cut) {
        if (taken == lines.size()) return error::end_of_file;
        data = lines[taken++];
        cut = last_cut && taken == lines.size();
        return error::none;
    }
};

} // namespace textio::testing
