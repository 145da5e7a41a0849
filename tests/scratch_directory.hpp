// A fixture for in-process tests of file statements: each test runs in an empty
// directory of its own with the console connected, as a program's is; afterwards every
// unit it left connected is dropped and every injected failure cleared.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "files.hpp"
#include "platform.hpp"
#include "units.hpp"

namespace textio::testing {

class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("textio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
        std::filesystem::current_path(dir_);
        connect_console();
    }
    void TearDown() override {
        for (int i = 1; i < table_size; ++i)
            if (connection* c = connected_entry(i)) {
                if (c->kind != unit_kind::terminal) ::close(c->handle);
                reset(*c);
            }
        platform::clear_injected_failures();
        set_arguments(0, nullptr);
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }

    static void put_file(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string file_bytes(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path home_;
    std::filesystem::path dir_;
};

} // namespace textio::testing
