// The fixture of the in-process tests of files: a scratch directory (ScratchDirectory)
// and the steps those tests share: a connected unit, the directory's names, one record
// read or written through the record layer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/file.hpp"
#include "records/record_reader.hpp"
#include "records/records.hpp"
#include "scratch_directory.hpp"

namespace textio::testing {

class Files : public ScratchDirectory {
protected:
    static connection& unit(std::int32_t u) {
        connection* c = find_unit(u);
        EXPECT_NE(c, nullptr) << "unit " << u;
        return c ? *c : entry(0);
    }

    // The names in the current directory, sorted.
    static std::vector<std::string> directory_names() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string next_record(connection& c, error& e) {
        record_buffer record;
        int length = 0;
        e = read_record(c, record, 300, length);
        return {record.data(), static_cast<std::size_t>(length)};
    }

    static void write_record(connection& c, const std::string& text) {
        ASSERT_EQ(put(c, text.data(), text.size()), error::none);
        ASSERT_EQ(end_record(c), error::none);
    }
};

} // namespace textio::testing
