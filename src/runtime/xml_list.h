#pragma once
// Lists kept as XML: the elements directly below the root, each with its attributes, in order.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    // The attribute's value, or nothing when the element lacks it.
    std::optional<std::string> attribute(const std::string& key) const;
};

// Parses `text`; false with `error` (naming `source`, the line and the fault) when it is not XML.
bool readXmlList(const std::string& text, const std::string& source, std::vector<XmlElement>& out,
                 std::string& error);
bool readXmlListFile(const std::filesystem::path& file, std::vector<XmlElement>& out, std::string& error);

}  // namespace rt
