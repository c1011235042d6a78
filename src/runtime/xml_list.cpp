/*
 * Turns XML text into a flat list of the root's child elements, copying names and attributes into
 * strings so the result outlives the pugixml document. The file variant reads everything into
 * memory and passes its path along as the source named in errors. Text and deeper levels are
 * dropped.
 */
#include "runtime/xml_list.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace rt {

// Linear search in document order; if a name occurs twice, the first one wins.
std::optional<std::string> XmlElement::attribute(const std::string& key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return v;
    return std::nullopt;
}

bool readXmlList(const std::string& text, const std::string& source, std::vector<XmlElement>& out,
                 std::string& error) {
    // Cleared before parsing, so a failed call leaves an empty list and not the previous one.
    out.clear();
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
    if (!r) {
        // The line of the fault, counted up to the offset the parser reports.
        size_t upTo = std::min(text.size(), static_cast<size_t>(std::max<ptrdiff_t>(0, r.offset)));
        int line = 1;
        for (size_t i = 0; i < upTo; ++i) line += text[i] == '\n';
        error = source + ": line " + std::to_string(line) + ": " + r.description();
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        error = source + ": no root element";
        return false;
    }
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
        // Comments and text between elements are sibling nodes too and must be skipped.
        if (n.type() != pugi::node_element) continue;
        XmlElement e;
        e.name = n.name();
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            e.attributes.emplace_back(a.name(), a.value());
        out.push_back(std::move(e));
    }
    return true;
}

bool readXmlListFile(const std::filesystem::path& file, std::vector<XmlElement>& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.clear();
        error = file.string() + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return readXmlList(ss.str(), file.string(), out, error);
}

}  // namespace rt
