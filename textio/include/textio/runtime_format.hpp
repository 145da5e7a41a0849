// Run-time formats: a format made from a text the program has at run time, parsed by the
// same parser as a compiled format and driving the same scanner.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "textio/format.hpp"

namespace textio {

// A format made from a text at run time, such as one the program has computed:
//
//     textio::runtime_format row(text);          // owns a copy of the text and its elements
//     if (!row) ...                              // row.error(), row.error_offset()
//     textio::WRITE(textio::CON, row).item(x).end();
//
// A malformed text is kept with its error and the offset where it was found, so that a
// program can look before it uses the format; a statement given a malformed format ends
// the run as it begins, with error 6210 whose message names the error and the offset
// (begun with IOSTAT, it writes no report and its status is 6210).
class runtime_format {
public:
    explicit runtime_format(std::string_view text);
    // A char array is its characters up to its first NUL, if it holds one: a buffer that
    // an in-memory WRITE filled is all of it, a string literal its text.
    template <std::size_t N>
    explicit runtime_format(const char (&text)[N]) : runtime_format(up_to_nul({text, N})) {}
    runtime_format(const runtime_format& other) : runtime_format(other.text()) {}
    runtime_format& operator=(const runtime_format& other) { return *this = runtime_format(other); }
    // A moved-from format is that of the empty text: malformed, unexpected_end at 0.
    runtime_format(runtime_format&& other) noexcept { swap(other); }
    runtime_format& operator=(runtime_format&& other) noexcept {
        runtime_format gone(std::move(other));
        swap(gone);
        return *this;
    }

    explicit operator bool() const { return error_ == format_error::none; }
    format_error error() const { return error_; }
    std::size_t error_offset() const { return offset_; } // in the text, 0-based
    std::string_view text() const { return {text_.get(), text_size_}; }
    // The elements, as statements take them; none for a malformed text.
    format_view view() const { return {elements_.get(), size_, text()}; }

private:
    static constexpr std::string_view up_to_nul(std::string_view s) { return s.substr(0, s.find('\0')); }
    void swap(runtime_format& other) noexcept;

    std::unique_ptr<char[]> text_;
    std::unique_ptr<element[]> elements_;
    std::size_t text_size_ = 0;
    std::size_t size_ = 0;
    format_error error_ = format_error::unexpected_end;
    std::size_t offset_ = 0;
};

// A run-time format as a statement takes it: a named one is referred to, a temporary
// one is moved into the statement, which keeps it until its end.
class runtime_format_arg {
public:
    runtime_format_arg(const runtime_format& f) : format_(&f) {}
    runtime_format_arg(runtime_format&& f) : format_(&f), temporary_(true) {}
    const runtime_format& format() const { return *format_; }
    bool temporary() const { return temporary_; }
    runtime_format& moved() const { return const_cast<runtime_format&>(*format_); }

private:
    const runtime_format* format_;
    bool temporary_ = false;
};

} // namespace textio
