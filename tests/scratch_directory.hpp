// A fixture for in-process tests of file statements: each test runs in an empty
// directory of its own with the console connected, as a program's is; afterwards every
// unit it left connected is closed and dropped, and every injected failure cleared.
// It works through the standard library and textio's platform layer alone, so the
// same tests run on every system.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "records/file.hpp"
#include "platform/platform.hpp"
#include "records/units.hpp"

namespace textio::testing {

class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = std::filesystem::current_path();
        // A random part keeps apart the runs of one test in other processes.
        const std::string stem =
            "textio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-";
        std::random_device random;
        do dir_ = std::filesystem::temp_directory_path() / (stem + std::to_string(random()));
        while (!std::filesystem::create_directory(dir_));
        std::filesystem::current_path(dir_);
        connect_console();
    }
    void TearDown() override {
        platform::clear_injected_failures(); // first: a failure left injected would keep a handle open
        for (int i = 1; i < table_size; ++i) {
            connection& c = entry(i);
            if (c.handle != platform::no_handle && c.kind != unit_kind::terminal) platform::close(c.handle);
            reset(c);
        }
        set_arguments(0, nullptr);
        std::filesystem::current_path(home_);
        // A file left read-only cannot be removed on every system.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
            if (!e.is_symlink())
                std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir_);
    }

    const std::filesystem::path& directory() const { return dir_; }

public:
    static void put_file(const std::filesystem::path& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string file_bytes(const std::filesystem::path& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path home_;
    std::filesystem::path dir_;
};

} // namespace textio::testing
