/*
 * Checks that ArgumentsOf drops the program name, quoted or bare, with the blanks after it, and
 * gives an empty string when nothing follows or the quote is not closed.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

TEST(CommandLine, TheArgumentsFollowTheProgramName) {
    const struct {
        const char *line, *arguments;
    } cases[] = {
        {"", ""},
        {"tacknote.exe", ""},
        {"tacknote.exe   ", ""},
        {"tacknote.exe /x", "/x"},
        {"tacknote.exe \t a b", "a b"},
        {"\"C:\\Program Files\\Tacknote\\tacknote.exe\"", ""},
        {"\"C:\\Program Files\\Tacknote\\tacknote.exe\" arg", "arg"},
        {"\"C:\\表示\\tacknote.exe\" x", "x"},
        {"\"unclosed name", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgumentsOf(c.line), c.arguments) << c.line;
}
