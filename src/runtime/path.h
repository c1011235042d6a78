#pragma once
// Dotted paths to display objects: "dor1.dor.m3", with "*" for any one child and "@Class" for the
// first child of that clip class. "root" (or an empty path) is the object the search starts from.
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

DisplayObject* findPath(DisplayObject& root, const std::string& path);
std::vector<std::string> splitPath(const std::string& path);
// The dotted path of `obj` below `root`, for messages ("" when it is not below it).
std::string pathOf(const DisplayObject& root, const DisplayObject& obj);

}  // namespace rt
