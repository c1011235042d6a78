/*
 * Reads JSON text by recursive descent into a flat node table, then answers lookups from it. Each
 * value takes its node before its contents are read, and a container's member indices are gathered
 * on a shared stack and copied to kids_ as one run when it closes. A Value or Iterator is only a
 * reference into these tables, so another parse() invalidates it. Refusal at any depth returns
 * false up to parse(), which empties the document.
 */
#include "runtime/json_doc.h"

#include <charconv>

namespace rt {

class JsonDoc::Parser {
public:
    Parser(JsonDoc& doc, std::string_view text) : doc_(doc), p_(text.data()), end_(text.data() + text.size()) {}

    bool document() {
        skip();
        // Only an object is taken at the top level, and nothing but white space may follow it.
        if (p_ == end_ || *p_ != '{' || !value(0)) return false;
        skip();
        return p_ == end_;
    }

private:
    static constexpr int kMaxDepth = 64;

    void skip() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Returns an index, not a reference, because nodes_ may reallocate as later values are added.
    uint32_t add(Value::Type t) {
        doc_.nodes_.emplace_back().type = t;
        return static_cast<uint32_t>(doc_.nodes_.size() - 1);
    }

    // Matches a prefix only: in "truex" the word is accepted, and the container then refuses the x
    // because it is neither a comma nor a closing bracket.
    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    // A string's characters after its opening quote; plain ASCII and the short escapes only.
    bool string(std::string_view& out) {
        const char* start = p_;
        while (p_ != end_ && *p_ != '"' && *p_ != '\\') {
            auto ch = static_cast<unsigned char>(*p_);
            if (ch < 0x20 || ch >= 0x80) return false;
            ++p_;
        }
        if (p_ == end_) return false;
        // Without escapes the result is a view straight into the source text, with nothing copied.
        if (*p_ == '"') {
            out = std::string_view(start, static_cast<size_t>(p_ - start));
            ++p_;
            return true;
        }
        // The first backslash ends the shortcut: the part already scanned is copied and the rest
        // decoded onto it. For a\nb, "a" is copied, then the line feed and "b" are appended.
        std::string s(start, p_);
        while (p_ != end_ && *p_ != '"') {
            auto ch = static_cast<unsigned char>(*p_++);
            if (ch < 0x20 || ch >= 0x80) return false;
            if (ch != '\\') {
                s += static_cast<char>(ch);
                continue;
            }
            if (p_ == end_) return false;
            switch (*p_++) {
                case '"': s += '"'; break;
                case '\\': s += '\\'; break;
                case '/': s += '/'; break;
                case 'b': s += '\b'; break;
                case 'f': s += '\f'; break;
                case 'n': s += '\n'; break;
                case 'r': s += '\r'; break;
                case 't': s += '\t'; break;
                default: return false;  // \u and anything else: left to the full parser
            }
        }
        if (p_ == end_) return false;
        ++p_;
        // The view refers to the string stored in the deque, whose elements stay in place as more
        // are added; a short string held in a vector could move and leave the view dangling.
        out = doc_.unescaped_.emplace_back(std::move(s));
        return true;
    }

    // JSON's number grammar; whole numbers of up to 18 digits are exact in either integer type.
    bool number(uint32_t n) {
        const char* start = p_;
        bool minus = p_ != end_ && *p_ == '-';
        if (minus) ++p_;
        const char* digits = p_;
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
        // A leading zero ends the integer part, so 01 stops before the 1, which the enclosing
        // container then refuses.
        if (*p_ == '0') ++p_;
        else
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        const char* intEnd = p_;
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        Node& node = doc_.nodes_[n];
        if (whole) {
            // Eighteen digits stay below 2^63, so neither the sum nor the negation below can
            // overflow. Leading zeros cannot inflate the count, as the grammar has already
            // excluded them.
            if (intEnd - digits > 18) return false;
            uint64_t v = 0;
            for (const char* d = digits; d != intEnd; ++d) v = v * 10 + static_cast<uint64_t>(*d - '0');
            node.type = minus ? Value::Type::Int : Value::Type::Unsigned;
            // The digits are summed without the sign, so -12 gives 12 and is stored as the signed
            // -12, while 12 is stored as unsigned.
            if (minus) node.i = -static_cast<int64_t>(v);
            else node.u = v;
            return true;
        }
        node.type = Value::Type::Float;
        auto [ptr, ec] = std::from_chars(start, p_, node.d);
        // The conversion must consume exactly the text the grammar matched; a number out of range
        // for a double also fails here.
        return ec == std::errc() && ptr == p_;
    }

    bool value(int depth) {
        // Bounds the recursion between value() and container(), so deeply nested input is refused
        // before it can exhaust the stack.
        if (depth > kMaxDepth) return false;
        skip();
        if (p_ == end_) return false;
        const uint32_t n = add(Value::Type::Null);
        switch (*p_) {
            case '{': return container(n, depth, true);
            case '[': return container(n, depth, false);
            case '"': {
                ++p_;
                std::string_view s;
                if (!string(s)) return false;
                // The node is looked up by index at each write; no reference to it may be held
                // across a call that adds nodes.
                doc_.nodes_[n].type = Value::Type::String;
                doc_.nodes_[n].text = s;
                return true;
            }
            case 't':
            case 'f': {
                bool t = *p_ == 't';
                doc_.nodes_[n].type = Value::Type::Bool;
                doc_.nodes_[n].flag = t;
                return literal(t ? "true" : "false");
            }
            case 'n': return literal("null");
            default: return number(n);
        }
    }

    // Reads the members and stores them as one run in kids_. Nested containers finish first: for
    // {"a":[1,2],"b":3} the nodes are 0 the object, 1 the array, 2 and 3 its numbers, and 4 the
    // last number. The array closes with kids_ 2, 3; the object then adds 1, 4 and gets first 2,
    // count 2.
    bool container(uint32_t n, int depth, bool object) {
        ++p_;
        doc_.nodes_[n].type = object ? Value::Type::Object : Value::Type::Array;
        // Entries below the mark belong to enclosing containers still being read and must be left
        // alone.
        const size_t mark = pending_.size();
        skip();
        if (p_ != end_ && *p_ == (object ? '}' : ']')) {
            ++p_;
        } else {
            while (true) {
                std::string_view key;
                if (object) {
                    skip();
                    if (p_ == end_ || *p_ != '"') return false;
                    ++p_;
                    if (!string(key)) return false;
                    // A key given twice: which one counts is the full parser's business.
                    const uint32_t tag = tagOf(key);
                    // Compares with the members of this object only, so the cost grows with the
                    // square of its size; the tag spares most string comparisons.
                    for (size_t k = mark; k < pending_.size(); ++k) {
                        const Node& other = doc_.nodes_[pending_[k]];
                        if (other.tag == tag && other.key == key) return false;
                    }
                    skip();
                    if (p_ == end_ || *p_ != ':') return false;
                    ++p_;
                }
                // The next node added is the member itself, so its index is known before value()
                // runs, whatever nodes its contents add after it.
                const auto kid = static_cast<uint32_t>(doc_.nodes_.size());
                if (!value(depth + 1)) return false;
                doc_.nodes_[kid].key = key;
                doc_.nodes_[kid].tag = tagOf(key);
                pending_.push_back(kid);
                skip();
                if (p_ == end_) return false;
                if (*p_ == ',') {
                    // After a comma the loop demands another member, so a trailing comma is
                    // refused.
                    ++p_;
                    continue;
                }
                if (*p_ != (object ? '}' : ']')) return false;
                ++p_;
                break;
            }
        }
        // Fetched only now, since reading the members may have moved the table.
        Node& node = doc_.nodes_[n];
        node.first = static_cast<uint32_t>(doc_.kids_.size());
        node.count = static_cast<uint32_t>(pending_.size() - mark);
        doc_.kids_.insert(doc_.kids_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(mark), pending_.end());
        // Drops this container's members, leaving the stack as the enclosing container had it.
        pending_.resize(mark);
        return true;
    }

    JsonDoc& doc_;
    const char* p_;
    const char* end_;
    std::vector<uint32_t> pending_;  // members of the containers being read, innermost last
};

bool JsonDoc::parse(std::string_view text) {
    nodes_.clear();
    kids_.clear();
    unescaped_.clear();
    // A starting guess of one node per eight characters; denser text just makes the tables grow.
    nodes_.reserve(text.size() / 8);
    kids_.reserve(text.size() / 8);
    if (Parser(*this, text).document()) return true;
    nodes_.clear();
    kids_.clear();
    unescaped_.clear();
    return false;
}

// Node 0 is the outermost object, as it is added first; after a failed parse the root is a null
// value.
JsonDoc::Value JsonDoc::root() const { return {this, nodes_.empty() ? Value::kNone : 0}; }

JsonDoc::Value JsonDoc::Iterator::operator*() const { return {doc_, *at_}; }
JsonDoc::Value JsonDoc::Iterator::value() const { return {doc_, *at_}; }
std::string_view JsonDoc::Iterator::key() const { return doc_->nodes_[*at_].key; }

// Null, which includes a missing member, counts as 0 and any other scalar as 1.
size_t JsonDoc::Value::size() const {
    Type t = type();
    if (t == Type::Null) return 0;
    return t == Type::Array || t == Type::Object ? node().count : 1;
}

JsonDoc::Value JsonDoc::Value::operator[](size_t index) const {
    if (!is_array() || index >= node().count) return {doc_, kNone};
    return {doc_, doc_->kids_[node().first + index]};
}

// For anything but a container, begin() and end() return the same pointer, so a loop over it runs
// zero times.
JsonDoc::Iterator JsonDoc::Value::begin() const {
    const uint32_t* base = doc_->kids_.data();
    if (!is_array() && !is_object()) return {doc_, base};
    return {doc_, base + node().first};
}

JsonDoc::Iterator JsonDoc::Value::end() const {
    const uint32_t* base = doc_->kids_.data();
    if (!is_array() && !is_object()) return {doc_, base};
    return {doc_, base + node().first + node().count};
}

std::string JsonDoc::Value::dump() const {
    switch (type()) {
        case Type::Int: return std::to_string(node().i);
        case Type::Unsigned: return std::to_string(node().u);
        default: return std::to_string(number());
    }
}

double JsonDoc::Value::number() const {
    switch (type()) {
        case Type::Int: return static_cast<double>(node().i);
        case Type::Unsigned: return static_cast<double>(node().u);
        case Type::Float: return node().d;
        default: return 0;
    }
}

// Scans the members in order, comparing tags before keys. A value that is not an object, a missing
// one included, gives kNone, so chained lookups end in null.
uint32_t JsonDoc::Value::find(std::string_view key) const {
    if (!is_object()) return kNone;
    const Node& n = node();
    const uint32_t tag = tagOf(key);
    for (uint32_t k = 0; k < n.count; ++k) {
        uint32_t kid = doc_->kids_[n.first + k];
        const Node& member = doc_->nodes_[kid];
        if (member.tag == tag && member.key == key) return kid;
    }
    return kNone;
}

}  // namespace rt
