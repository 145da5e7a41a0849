// What every READ and WRITE statement is: a value that holds its own state.
#pragma once

#include <cstddef>
#include <utility>

#include "textio/items.hpp"

namespace textio {

class statement_begin;

// What every begun READ and WRITE holds: its whole state (its target, the place it has
// reached in the format or the list, its status), laid out in place by the library.
// A statement is a value of its own: statements on other units or other in-memory
// records may run while it is under way, in this thread or in others.
//
// It is neither copied nor moved: it stays where it was begun, a temporary of its full
// expression or a variable, until it ends. end() ends it and does the last of its
// work; a statement that goes away without end() ends the run with error 6521, and
// takes no record of the next statement with it. Item calls on a temporary that are
// not followed by end() are a compiler warning.
class statement_base {
public:
    statement_base(const statement_base&) = delete;
    statement_base& operator=(const statement_base&) = delete;

protected:
    // Begins the statement: `begin` lays out its state.
    template <class Begin>
    explicit statement_base(const Begin& begin) noexcept : under_way_(true) {
        begin(*this);
    }
    ~statement_base() {
        if (under_way_) [[unlikely]]
            not_ended();
    }

private:
    friend statement_begin;
    [[noreturn, gnu::cold]] void not_ended() noexcept;

    // The state first, at the object's own address.
    static constexpr std::size_t state_size = 512;
    alignas(8) unsigned char state_[state_size];
    bool under_way_;
};

// The item calls of every statement class: on a variable item() returns the variable,
// on a temporary the temporary, so that a statement's items chain to its end(). The
// class takes the items of `Items` and transfers each with its transfer().
template <class Statement, item_set Items>
class statement_items {
public:
    template <class T>
        requires item_of<T, Items>
    Statement& item(T&& value) & noexcept {
        auto& s = static_cast<Statement&>(*this);
        s.transfer(std::forward<T>(value));
        return s;
    }
    template <class T>
        requires item_of<T, Items>
    [[nodiscard("a statement is ended by end()")]] Statement&& item(T&& value) && noexcept {
        auto& s = static_cast<Statement&>(*this);
        s.transfer(std::forward<T>(value));
        return std::move(s);
    }
};

} // namespace textio
