#pragma once
// The art files read with simdjson's DOM, seen through the few calls of nlohmann::json that the clip
// library uses (is_*, size, contains, operator[], iteration with key() and value(), get<T>, dump), so
// the same checks run over either.
//
// What it accepts reads as nlohmann reads it: a whole number without a minus sign is unsigned, one
// with a minus sign signed, anything with a fraction or an exponent a double; a missing key or index
// is null. It declines what simdjson does not parse (so also a byte-order mark, a number beyond 64 bits
// and nesting deeper than 1024, which nlohmann reads or names), an object with a key given twice and a
// whole number written "-0" (simdjson does not keep its sign); the caller reads such a file with
// nlohmann instead.
//
// simdjson stays inside the runtime's sources: its views are kept here as plain bytes.
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

class SimdJsonDoc {
public:
    class Value;

    SimdJsonDoc();
    ~SimdJsonDoc();
    SimdJsonDoc(const SimdJsonDoc&) = delete;
    SimdJsonDoc& operator=(const SimdJsonDoc&) = delete;

    // False when the text is declined (see above); the root is then null. The values live as long
    // as the document and until the next parse.
    bool parse(const std::string& text);
    Value root() const;
    // Spare room a text should have past its end (in its capacity) for the parser to read it where it
    // is rather than copy it.
    static constexpr size_t kPadding = 64;
    // Makes the parser's buffers once for texts of up to `bytes`, rather than again for each larger one.
    void reserve(size_t bytes);

    // simdjson's element, object iterator or array iterator: a document and a place on its tape.
    struct Raw {
        alignas(8) unsigned char bytes[16] = {};
    };

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Value;
        Value operator*() const;
        Value value() const;
        std::string_view key() const;  // in an object
        Iterator& operator++();
        bool operator==(const Iterator& o) const;
        bool operator!=(const Iterator& o) const { return !(*this == o); }

    private:
        friend class Value;
        enum class Over : uint8_t { Nothing, Object, Array };
        Raw raw_;
        Over over_ = Over::Nothing;
    };

    class Value {
    public:
        Value() = default;  // null
        bool is_object() const { return kind_ == Kind::Object; }
        bool is_array() const { return kind_ == Kind::Array; }
        bool is_string() const { return kind_ == Kind::String; }
        bool is_boolean() const { return kind_ == Kind::Bool; }
        bool is_number() const { return is_number_integer() || kind_ == Kind::Float; }
        bool is_number_integer() const { return kind_ == Kind::Int || kind_ == Kind::Unsigned; }
        bool is_number_unsigned() const { return kind_ == Kind::Unsigned; }
        // Members of a container; 1 for any other value, 0 for null.
        size_t size() const;
        bool contains(std::string_view key) const;
        Value operator[](std::string_view key) const;
        // The member under `key` (which may be null), or nothing when there is none: one look-up
        // where contains() and operator[] would make two.
        std::optional<Value> member(std::string_view key) const;
        Value operator[](size_t index) const;
        Iterator begin() const;
        Iterator end() const;
        // The number as nlohmann writes a whole number, for messages.
        std::string dump() const;

        // As nlohmann converts: a number to any number type, a string, a bool; a value of another
        // type gives 0, "" or false.
        template <class T>
        T get() const {
            if constexpr (std::is_same_v<T, std::string>) return std::string(text());
            else if constexpr (std::is_same_v<T, bool>) return flag();
            else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(real());
            else if constexpr (std::is_unsigned_v<T>) return static_cast<T>(natural());
            else return static_cast<T>(integer());
        }

    private:
        friend class SimdJsonDoc;
        friend class Iterator;
        enum class Kind : uint8_t { Null, Bool, Int, Unsigned, Float, String, Array, Object };
        static Value from(const Raw& element);
        Iterator edge(bool atEnd) const;  // begin() or end() of an object or array
        std::string_view text() const;
        bool flag() const;
        double real() const;
        uint64_t natural() const;
        int64_t integer() const;

        Raw raw_;
        Kind kind_ = Kind::Null;
        // In an object, a bit for each key it has (keyBit): most keys asked of an object are not
        // there, and their bit tells so without a walk through its members.
        uint64_t keys_ = 0;
    };

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
