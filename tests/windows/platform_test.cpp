#include <gtest/gtest.h>
TEST(WindowsPlatform, Placeholder) {}
