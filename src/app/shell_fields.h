#pragma once
// The shell's fields by name, for the driver's `expect field` / `set field` and for --dump-state.
#include <string>
#include <vector>

#include "runtime/value.h"
#include "shell/ads.h"

struct ShellField {
    const char* name;
    rt::Value (*get)(const Ads&);
    bool (*set)(Ads&, const rt::Value&);  // false when the value has the wrong type
};

const std::vector<ShellField>& shellFields();
const ShellField* findShellField(const std::string& name);
