#pragma once
// Sets a flag for the life of a scope and puts back what it was (also when the scope is left by an
// exception).

namespace rt {

struct FlagScope {
    bool& flag;
    bool was;
    explicit FlagScope(bool& f) : flag(f), was(f) { flag = true; }
    ~FlagScope() { flag = was; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
};

}  // namespace rt
