// Formats made at run time: the text copied, counted, then parsed into exactly its room.
#include <cstdint>
#include <cstring>
#include <utility>

#include "textio/runtime_format.hpp"

namespace textio {

runtime_format::runtime_format(std::string_view text) : text_(new char[text.size()]), text_size_(text.size()) {
    std::memcpy(text_.get(), text.data(), text.size());
    // The parameter hides the member text(), so this-> is needed to parse the copy; with nullptr
    // for room, this pass only counts.
    const parse_result counted = parse_format(this->text(), nullptr, SIZE_MAX);
    error_ = counted.error;
    offset_ = counted.offset;
    // A refused text leaves here with its error and offset set and no elements allocated.
    if (!counted) return;
    elements_.reset(new element[counted.size]);
    size_ = parse_format(this->text(), elements_.get(), counted.size).size;
}

void runtime_format::swap(runtime_format& other) noexcept {
    // Only the owning pointers change hands; both buffers stay where they are.
    text_.swap(other.text_);
    elements_.swap(other.elements_);
    std::swap(text_size_, other.text_size_);
    std::swap(size_, other.size_);
    std::swap(error_, other.error_);
    std::swap(offset_, other.offset_);
}

} // namespace textio
