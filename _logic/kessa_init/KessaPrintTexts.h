#pragma once
// Texts and font of the plug-in's prints: the manufacturer texts of the folder "kessa-global" and the print font.

#include <string>

// The text of a key in the manufacturer's folder "kessa-global" in the current language; "" when absent.
std::string KessaGlobalText(const std::string& key);
// The font the prints write with: the host's font for "Arial".
std::string KessaPrintFont();
