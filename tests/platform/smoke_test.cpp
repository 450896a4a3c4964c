/*
 * Checks that the application's title is exactly the string TORVALO.
 */
#include <gtest/gtest.h>

#include "platform/application.h"

TEST(Application, HasTitle) { EXPECT_EQ(Application::Title(), "TORVALO"); }
