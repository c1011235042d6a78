#pragma once
#include <string>

#include "shell/ads.h"

// The world state registry and the shell's fields as JSON.
std::string dumpState(const Ads& shell);
