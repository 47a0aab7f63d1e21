#pragma once
// The host's manufacturer initialisation, run by a plug-in when it binds to the host. The stand-in has nothing to
// set up for a manufacturer beyond making it the current one (CQxInfoCenter::GetCurrentManufacturer): the call is
// recorded as "DoAllInitStuffForManufacturer" with its three arguments.

#include <string>

void QxDoAllInitStuffForManufacturer(const std::string& manufacturer, long mode, const std::string& text);
