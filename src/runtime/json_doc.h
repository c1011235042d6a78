#pragma once
// A quick JSON reader for the art files: the whole text parsed once into one flat table of values that
// point into the text. It reads the plain JSON the art is written in and declines the rest (a string
// with a \u escape or a byte beyond ASCII, a key given twice in one object, a number too long to be
// exact, nesting deeper than 64, anything that is not JSON), so the caller reads such a file with the
// full parser instead, which also names the fault. What it accepts, it reads as the full parser does:
// a whole number without a sign is unsigned, one with a minus sign signed, anything with a fraction
// or an exponent a double.
//
// Values are read with the calls of nlohmann::json that the clip library uses (is_*, contains,
// operator[], size, iteration with key() and value(), get<T>), so the same checks run over either.
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt {

class JsonDoc {
    struct Node;

public:
    class Value;

    // False when the text is not JSON this reader takes (see above); the document is then empty.
    // The values point into `text`, which must outlive the document.
    bool parse(std::string_view text);
    Value root() const;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Value;
        Iterator(const JsonDoc* doc, const uint32_t* at) : doc_(doc), at_(at) {}
        Value operator*() const;
        Value value() const;
        std::string_view key() const;
        Iterator& operator++() { return ++at_, *this; }
        bool operator==(const Iterator& o) const { return at_ == o.at_; }
        bool operator!=(const Iterator& o) const { return at_ != o.at_; }

    private:
        const JsonDoc* doc_;
        const uint32_t* at_;
    };

    class Value {
    public:
        bool is_object() const { return type() == Type::Object; }
        bool is_array() const { return type() == Type::Array; }
        bool is_string() const { return type() == Type::String; }
        bool is_boolean() const { return type() == Type::Bool; }
        bool is_number() const { return is_number_integer() || type() == Type::Float; }
        bool is_number_integer() const { return type() == Type::Int || type() == Type::Unsigned; }
        bool is_number_unsigned() const { return type() == Type::Unsigned; }
        size_t size() const;
        bool contains(std::string_view key) const { return find(key) != kNone; }
        // A missing key or index gives a null value.
        Value operator[](std::string_view key) const { return {doc_, find(key)}; }
        Value operator[](size_t index) const;
        Iterator begin() const;
        Iterator end() const;
        // The number as written, for messages (only whole numbers are asked for).
        std::string dump() const;

        template <class T>
        T get() const {
            if constexpr (std::is_same_v<T, std::string>) return std::string(node().text);
            else if constexpr (std::is_same_v<T, bool>) return node().flag;
            else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(number());
            else if constexpr (std::is_unsigned_v<T>) return static_cast<T>(node().u);
            else return static_cast<T>(node().i);
        }

    private:
        friend class JsonDoc;
        friend class Iterator;
        enum class Type : uint8_t { Null, Bool, Int, Unsigned, Float, String, Array, Object };
        static constexpr uint32_t kNone = UINT32_MAX;
        Value(const JsonDoc* doc, uint32_t index) : doc_(doc), index_(index) {}
        const Node& node() const { return doc_->nodes_[index_]; }
        Type type() const { return index_ == kNone ? Type::Null : node().type; }
        double number() const;
        uint32_t find(std::string_view key) const;

        const JsonDoc* doc_;
        uint32_t index_;
    };

private:
    struct Node {
        Value::Type type = Value::Type::Null;
        bool flag = false;
        std::string_view key;   // the member's key, in an object
        uint32_t tag = 0;       // the key's length and first and last characters: most misses end here
        std::string_view text;  // a string's characters
        union {
            int64_t i;
            uint64_t u;
            double d;
        };
        uint32_t first = 0, count = 0;  // a container's members: kids_[first, first + count)
        Node() : i(0) {}
    };
    class Parser;
    static uint32_t tagOf(std::string_view key) {
        return key.empty() ? 0
                           : static_cast<uint32_t>(key.size()) << 16 | static_cast<uint32_t>(static_cast<unsigned char>(key.front())) << 8 |
                                 static_cast<unsigned char>(key.back());
    }

    std::vector<Node> nodes_;
    std::vector<uint32_t> kids_;
    std::deque<std::string> unescaped_;  // strings with escapes, decoded (a deque: they never move)
};

}  // namespace rt
