// In-memory records: character storage the program owns, read and written in place.
#include "records/memory_records.hpp"

#include <climits>
#include <cstring>

namespace textio {
namespace {

// A record's data is at most this long: columns are ints.
constexpr std::size_t max_data = INT_MAX;

} // namespace

error memory_output::next_record() {
    if (left_ == 0) return overflow_;
    --left_;
    record_ += length_;
    column_ = 0;
    fill_bytes(record_, ' ', length_);
    return error::none;
}

error memory_input::next_record(const char*& data, int& length) {
    if (left_ == 0) return past_last_;
    --left_;
    data = next_;
    const void* nul = length_ > 0 ? std::memchr(next_, '\0', length_) : nullptr;
    const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - next_) : length_;
    length = static_cast<int>(std::min(n, max_data));
    next_ += length_;
    return error::none;
}

} // namespace textio
