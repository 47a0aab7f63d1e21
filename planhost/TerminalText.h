#pragma once
// Texts from a scenario or the plug-ins printed for a person (the readable summary, error messages): control
// characters are written as escapes ("\n", "\t", "\r", else "\x1b" and the like) so that a text can neither break
// a line nor steer the terminal. Every other byte is kept.

#include <string>
#include <string_view>

std::string EscapeControls(std::string_view text);
